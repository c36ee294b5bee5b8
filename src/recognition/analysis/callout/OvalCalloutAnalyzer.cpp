#include "recognition/analysis/callout/OvalCalloutAnalyzer.h"

#include <algorithm>
#include <cmath>

#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/analysis/callout/OvalCalloutTail.h"
#include "recognition/analysis/complex/OvalCalloutGeometry.h"
#include "recognition/analysis/linefamily/EllipseAnalyzer.h"
#include "recognition/properties/FinitePoints.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

using RecognitionAlgorithms::Conic;
using ShapeAnalysis::BodyEllipse;

namespace {

const float RELEVANCE_FACTOR = 1.04f;

// The ellipse fit of the outline without its tail: the ellipse analyzer's conic fit with a
// loose residual against coarse polylines (1.5, 1.18), a full gap allowance between the
// ends (the tail's gap) and a residual limit of 0.027.
const float FIT_RESIDUAL_FACTOR = 1.5f;
const float FIT_SMALL_COUNT_FACTOR = 1.18f;
const float FIT_COVERAGE_GAP = 1.0f;
const float FIT_RESIDUAL_LIMIT = 0.027f;

// The stroke's ends lie within (major + minor) / 8 of the ellipse, or of each other.
const float END_TOLERANCE_SHARE = 0.125f;
// The tail reaches out at least this far (inches), counting its farthest point and its
// farther base end.
const float MIN_TAIL_REACH_INCHES = 0.098f;
// The base may be at most 1.4 radii of the ellipse in its direction wide, 0.4 of that
// when the tail is narrow.
const float MAX_BASE_TO_RADIUS = 1.4f;
const float NARROW_BASE_SHARE = 0.4f;
// A tip within 1.2 of the ellipse must have a base end inside 0.9 of it.
const float NEAR_TIP_SCALE = 1.2f;
const float INNER_BASE_SCALE = 0.9f;

// The stroke's points from after the tail's end round to its start, cyclic.
PointFVector pointsOffTheTail(const PointFVector& points, const OvalCalloutTail& tail)
{
    const size_t n = points.size();
    const size_t last = n - 1;
    const size_t begin = tail.last == 0 || tail.last == last ? tail.last : tail.last + 1;
    const size_t end = tail.first == 0 ? 0 : (tail.first == last ? last : tail.first + 1);
    PointFVector kept;
    for (size_t i = begin, count = 0; i != end && count < n; i = (i + 1) % n, ++count)
        kept.push_back(points[i]);
    return kept;
}

// The rectangle corners of the ellipse fitted to the points; empty when none fits.
PointFVector fittedCorners(const PointFVector& points)
{
    // A fresh analyzer each time: the fit rescales the analyzer's own factors.
    EllipseAnalyzer fitter(FIT_RESIDUAL_FACTOR, FIT_SMALL_COUNT_FACTOR, FIT_COVERAGE_GAP, false);
    FittedEllipse ellipse;
    if (!fitter.fitEllipse(points, FIT_RESIDUAL_LIMIT, ellipse))
        return PointFVector();
    return ellipse.corners();
}

float radialDistance(const Conic& e, const PointF& p) { return e.radialDistances(PointFVector(1, p)).front(); }

// The stroke closes on the ellipse, or at least on itself.
bool endsClose(const BodyEllipse& e, const PointFVector& points)
{
    const float tolerance = END_TOLERANCE_SHARE * (e.major.distanceTo(PointF()) + e.minor);
    const PointF& first = points.front();
    const PointF& last = points.back();
    return (radialDistance(e.conic, first) <= tolerance && radialDistance(e.conic, last) <= tolerance) ||
           first.distanceTo(last) <= tolerance;
}

// The tail's point farthest from the ellipse (the first of equally far ones),
// which must lie outside it and, with the farther base end, reach far enough.
bool farthestTailPoint(const BodyEllipse& e, const PointFVector& points, const OvalCalloutTail& tail, float ppi,
                       PointF& tip)
{
    const PointFVector run = RecognitionAlgorithms::cyclicRun(points, tail.first, tail.last);
    if (run.empty())
        return false;
    const std::vector<float> d = e.conic.radialDistances(run);
    const size_t far = static_cast<size_t>(std::max_element(d.begin(), d.end()) - d.begin());
    tip = run[far];
    if (e.conic.contains(tip))
        return false;
    return d[far] + std::max(d.front(), d.back()) >= MIN_TAIL_REACH_INCHES * ppi;
}

// The base is no wider than the ellipse's radius in the base's direction allows.
bool baseNarrowEnough(const BodyEllipse& e, const PointF& first, const PointF& last, bool narrow)
{
    const PointF w = last - first;
    // A base of no width gives no direction to measure the ellipse in.
    const PointF x = e.conic.rayPoint(e.centre + w);
    if (!x.isValid())
        return false;
    const float limit = MAX_BASE_TO_RADIUS * x.distanceTo(e.centre) * (narrow ? NARROW_BASE_SHARE : 1.0f);
    return w.distanceTo(PointF()) <= limit;
}

// A tip hardly off the ellipse needs a base end well inside it.
bool tipOffTheOutline(const BodyEllipse& e, const PointF& tip, const PointF& first, const PointF& last)
{
    if (!e.conic.scaled(NEAR_TIP_SCALE).contains(tip))
        return true;
    const Conic inner = e.conic.scaled(INNER_BASE_SCALE);
    return inner.contains(first) || inner.contains(last);
}

} // namespace

OvalCalloutAnalyzer::OvalCalloutAnalyzer(bool useRegionOverlap) : AnalyzerBase(useRegionOverlap) {}

OvalCalloutAnalyzer::~OvalCalloutAnalyzer() = default;

float OvalCalloutAnalyzer::relevanceFactor(ShapeType) const { return RELEVANCE_FACTOR; }

RecognitionItemPtr OvalCalloutAnalyzer::analyze(const ShapePartsInfo& parts, const RecognitionContext& context)
{
    OvalCalloutTail tail;
    // A NaN would pass every "farther than" test below.
    if (!allPointsFinite(parts.getPoints()) || !findOvalCalloutTail(parts, tail))
        return RecognitionItemPtr();
    const PointFVector& points = parts.getPoints();

    const PointFVector corners = fittedCorners(pointsOffTheTail(points, tail));
    BodyEllipse ellipse;
    if (!ShapeAnalysis::bodyEllipse(corners, ellipse) || !endsClose(ellipse, points))
        return RecognitionItemPtr();

    PointF tip;
    const PointF& first = points[tail.first];
    const PointF& last = points[tail.last];
    if (!farthestTailPoint(ellipse, points, tail, context.getPPI(), tip) ||
        !baseNarrowEnough(ellipse, first, last, tail.narrow) || !tipOffTheOutline(ellipse, tip, first, last))
        return RecognitionItemPtr();

    const PointFVector callout = ShapeAnalysis::ovalCalloutPoints(corners, tip);
    if (callout.empty())
        return RecognitionItemPtr();
    return wrapResult(parts, OvalCallout, callout);
}

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek
