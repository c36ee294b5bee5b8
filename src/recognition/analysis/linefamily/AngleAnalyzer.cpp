/*
 * Recognizes an angle drawn as exactly two nearly straight primitives. It takes each arm's fitted
 * line, or its chord, and intersects the two to find the vertex. It then checks that the arms are
 * balanced in length and open to a real angle, and that the drawn run spanning both primitives
 * fits an angle. The proposal p, x, q is always graded by polyline similarity, scaled by 0.75 and
 * kept from 0.3 up, replacing the base's defaults.
 */
#include "recognition/analysis/linefamily/AngleAnalyzer.h"

#include <cmath>

#include "recognition/algorithms/AngleFit.h"
#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/analysis/relevance/PolylineSimilarity.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

using RecognitionAlgorithms::Primitive;
using RecognitionAlgorithms::PrimitiveVector;

namespace {

// Relative deviation each primitive may show and still count as straight.
const float MAX_RELATIVE_DEVIATION = 0.15f;
// The shorter arm must be at least this share of the longer one.
const float MIN_ARM_RATIO = 0.22f;
// Arms nearly opening into a straight line (about 160°) or folded onto each other (3°) are no angle.
const double MIN_COS = -0.94;
const double MAX_COS = 0.99863;

// The fitted line is preferred when the primitive has one, otherwise its chord.
LineF armLine(const Primitive& primitive) { return primitive.hasLine() ? primitive.fittedLine : primitive.chord; }

} // namespace

AngleAnalyzer::AngleAnalyzer() : AnalyzerBase(false) {}

float AngleAnalyzer::relevanceFactor(ShapeType) const { return 0.75f; }

float AngleAnalyzer::minRelevance(ShapeType) const { return 0.3f; }

RecognitionItemPtr AngleAnalyzer::analyze(const ShapePartsInfo& parts, const RecognitionContext& context)
{
    if (refusedByMode(parts, context))
        return RecognitionItemPtr();
    const PrimitiveVector& primitives = parts.getPrimitives();
    const PointFVector& points = parts.getPoints();
    if (primitives.size() != 2 || parts.getLineCount() < 1)
        return RecognitionItemPtr();
    for (const Primitive& primitive : primitives) {
        if (!primitive.isNearlyStraight(MAX_RELATIVE_DEVIATION))
            return RecognitionItemPtr();
    }
    const LineF first = armLine(primitives[0]);
    const LineF second = armLine(primitives[1]);
    if (!first.isValid() || !second.isValid())
        return RecognitionItemPtr();
    // The vertex is where the two lines cross, which may lie beyond the drawn ends of the arms.
    const PointF x = first.getCrossPoint(second);
    if (!x.isValid())
        return RecognitionItemPtr();
    const PointF p = first.getStartPoint();
    const PointF q = second.getEndPoint();
    const float px = p.squareDistance(x);
    const float qx = q.squareDistance(x);
    const float ratio2 = MIN_ARM_RATIO * MIN_ARM_RATIO;
    // Squared lengths are compared with the squared ratio 0.0484. Example: arms of length 1 and 5
    // give px = 1 and qx = 25; since 1 < 0.0484 × 25 = 1.21, the figure is refused (1/5 = 0.2 <
    // 0.22).
    if (!std::isfinite(px) || !std::isfinite(qx) || px < ratio2 * qx || qx < ratio2 * px)
        return RecognitionItemPtr();
    const double cosine = RecognitionAlgorithms::vectorCos(p - x, q - x, 1.0);
    if (cosine < MIN_COS || cosine > MAX_COS)
        return RecognitionItemPtr();

    const size_t begin = primitives.front().first;
    const size_t end = primitives.back().last;
    // Both indexes must lie within the points before the run is cut out.
    if (begin >= points.size() || end >= points.size())
        return RecognitionItemPtr();
    const PointFVector run = RecognitionAlgorithms::cyclicRun(points, begin, end);
    // A run of fewer than three points cannot hold a corner.
    if (run.size() < 3 || !RecognitionAlgorithms::fitAngle(run, 0, run.size() - 1).isValid())
        return RecognitionItemPtr();
    return wrapResult(parts, Angle, PointFVector{p, x, q});
}

// Ignores useRegionOverlap and always compares polylines.
ShapeInfo AngleAnalyzer::makeShapeInfo(const ShapePartsInfo& parts, ShapeType type, const PointFVector& points) const
{
    const PointFVector& drawn = parts.getPoints();
    const PointFVector ideal = idealPolyline(type, points, drawn.size());
    if (drawn.empty() || ideal.empty())
        return ShapeInfo();
    return gradedShapeInfo(type, points, polylineSimilarity(drawn, ideal));
}

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek
