/*
 * Recognises closed round strokes as Circle or Ellipse. analyze sets the two relevance factors
 * from the mix of straight and curved primitives and picks a residual limit and a circle ratio
 * from the drawing's size in inches. It then calls fitEllipse, which trims the stroke's overlap,
 * maps it into the unit box, fits a conic and tests sector coverage, mean residual and whether a
 * polygon explains the points better. Each straight primitive is then checked against the
 * ellipse's extent. fitEllipse's helpers and analyze scale m_circleFactor and m_otherFactor, so
 * relevanceFactor reflects the latest analysis on this instance.
 */
#include "recognition/analysis/linefamily/EllipseAnalyzer.h"

#include <algorithm>
#include <cmath>

#include "geometry/Constants.h"
#include "recognition/algorithms/Conic.h"
#include "recognition/algorithms/ConicFit.h"
#include "recognition/algorithms/Convexity.h"
#include "recognition/algorithms/Resampling.h"
#include "recognition/algorithms/Residuals.h"
#include "recognition/algorithms/Simplification.h"
#include "recognition/properties/FinitePoints.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

using RecognitionAlgorithms::Conic;
using RecognitionAlgorithms::Primitive;

namespace {

const int RESAMPLE_STEPS = 30;
const double MIN_WINDING = 4.712389;  // 270°
const double MAX_WINDING = 9.424778;  // 540°
// At least 0.9 × 30 = 27 of the resampled steps must turn the same way as the whole winding.
const double MIN_AGREEING_SHARE = 0.9;
// The limit is 0.2 × 31 = 6.2, so no more than six leading samples may be dropped.
const double MAX_OVERLAP_SHARE = 0.2;

const int SECTORS = 16;
// Ten of the sixteen 22.5° sectors, that is 225° of directions round the centre.
const int MIN_SECTORS = 10;
const float SIMPLIFY_TOLERANCE = 0.05f;
const float CONVEX_TOLERANCE = 0.017453292f;  // 1°

const float RESIDUAL_LIMIT = 0.034f;
const float SMALL_RESIDUAL_LIMIT = 0.036f;
const float SMALL_INCHES = 0.5f;
const float MAX_CIRCLE_RATIO = 0.9f;

// Mean radial distance (unit box) of a clean fit: worse fits lower both relevance factors.
const double GOOD_MEAN_RESIDUAL = 0.025;
// Above this mean distance a figure with a few corners is only loosely an ellipse...
const double LOOSE_MEAN_RESIDUAL = 1.5;
// ...and both relevance factors drop by this much.
const float LOOSE_FIT_PENALTY = 0.8f;

// Drops the start of a stroke that runs on past its own beginning, keeping one turn
// of 31 samples; false when the points do not wind once round, smoothly one way.
bool cutClosingOverlap(const PointFVector& points, PointFVector& kept)
{
    if (points.size() < 2)
        return false;
    // A fixed sample count makes the share limits below independent of how densely the stroke was
    // sampled.
    const PointFVector samples = RecognitionAlgorithms::resamplePolyline(points, RESAMPLE_STEPS);
    const size_t n = samples.size();
    if (n < 2)
        return false;
    double gx = 0;
    double gy = 0;
    for (const PointF& p : samples) {
        gx += p.x;
        gy += p.y;
    }
    gx /= double(n);
    gy /= double(n);
    std::vector<double> angles(n);
    double previous = std::atan2(samples[0].y - gy, samples[0].x - gx);
    angles[0] = previous;
    for (size_t i = 1; i < n; ++i) {
        const double current = std::atan2(samples[i].y - gy, samples[i].x - gx);
        // Each step is folded into (−π, π] so the angle accumulates: going from 170° to −170°
        // counts as +20°, not −340°.
        double step = current - previous;
        while (step > PI)
            step -= TWO_PI;
        while (step <= -PI)
            step += TWO_PI;
        angles[i] = angles[i - 1] + step;
        previous = current;
    }
    const double winding = angles[n - 1] - angles[0];
    // The stroke must wind 270° to 540° in either direction; the negated test also refuses NaN.
    if (!(std::fabs(winding) > MIN_WINDING && std::fabs(winding) < MAX_WINDING))
        return false;
    size_t agreeing = 0;
    for (size_t i = 1; i < n; ++i) {
        const double step = angles[i] - angles[i - 1];
        // A step of zero counts as agreeing with the winding.
        if (step == 0 || (step > 0) == (winding > 0))
            ++agreeing;
    }
    if (double(agreeing) < MIN_AGREEING_SHARE * RESAMPLE_STEPS)
        return false;
    size_t cut = 0;
    for (size_t i = 0; i < n; ++i) {
        // cut ends as the last sample lying more than a full turn behind the end. For a 400°
        // winding spread evenly over 30 steps, samples 0 to 2 are over 360° behind, so cut is 2
        // and samples 2 to 30 are kept.
        if (std::fabs(angles[n - 1] - angles[i]) > TWO_PI)
            cut = i;
    }
    if (double(cut) > MAX_OVERLAP_SHARE * double(RESAMPLE_STEPS + 1))
        return false;
    kept.assign(samples.begin() + static_cast<std::ptrdiff_t>(cut), samples.end());
    return !kept.empty();
}

// The points moved and scaled so that the box's top left is 0 and its larger side 1.
PointFVector inUnitBox(const PointFVector& points, const RectF& box, float scale)
{
    PointFVector unit;
    unit.reserve(points.size());
    for (const PointF& p : points)
        unit.push_back(PointF((p.x - box.left) / scale, (p.y - box.top) / scale));
    return unit;
}

// Needs at least one point; fitEllipse calls it only after cutClosingOverlap has returned a
// non-empty set.
RectF pointBounds(const PointFVector& points)
{
    float left = points.front().x;
    float right = left;
    float top = points.front().y;
    float bottom = top;
    for (const PointF& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    RectF box;
    box.left = left;
    box.top = top;
    box.right = right;
    box.bottom = bottom;
    return box;
}

int occupiedSectors(const PointFVector& points, const PointF& centre)
{
    bool occupied[SECTORS] = {};
    for (const PointF& p : points) {
        double a = std::atan2(p.y - centre.y, p.x - centre.x);
        if (a < 0)
            a += TWO_PI;
        int sector = static_cast<int>(a / (TWO_PI / SECTORS));
        // The clamp catches an angle that rounds to exactly 2π, which would otherwise give sector
        // 16.
        sector = std::min(std::max(sector, 0), SECTORS - 1);
        occupied[sector] = true;
    }
    return static_cast<int>(std::count(occupied, occupied + SECTORS, true));
}

} // namespace

// The relevance factors start at 1 and 0.9 and are changed by each analysis.
EllipseAnalyzer::EllipseAnalyzer(float residualFactor, float smallCountResidualFactor, float coverageGapFactor,
                                 bool flag)
    : AnalyzerBase(true), m_residualFactor(residualFactor), m_smallCountResidualFactor(smallCountResidualFactor),
      m_coverageGapFactor(coverageGapFactor), m_flag(flag), m_circleFactor(1.0f), m_otherFactor(0.9f)
{
}

float EllipseAnalyzer::relevanceFactor(ShapeType type) const
{
    // Circle and Ellipse read m_circleFactor and any other type reads m_otherFactor.
    return type == Circle || type == Ellipse ? m_circleFactor : m_otherFactor;
}

float EllipseAnalyzer::minRelevance(ShapeType type) const { return type == Circle || type == Ellipse ? 0.4f : 0.5f; }

bool EllipseAnalyzer::fitEllipse(const PointFVector& points, float residualLimit, FittedEllipse& ellipse)
{
    if (!allPointsFinite(points))
        return false;
    PointFVector kept;
    if (!cutClosingOverlap(points, kept))
        return false;

    // The fit runs in the unit box, so its tolerances do not depend on the drawing's size.
    const RectF box = pointBounds(kept);
    const float scale = std::max(box.getWidth(), box.getHeight());
    // The scale is zero when every kept point coincides; the negated test also refuses NaN.
    if (!(scale > 0) || !std::isfinite(scale))
        return false;
    const PointFVector unit = inUnitBox(kept, box, scale);

    Conic conic;
    // The fit is refused unless the conic's discriminant is positive.
    if (!RecognitionAlgorithms::fitConic(unit, conic) || !(conic.discriminant() > 0))
        return false;
    const PointF centre = conic.centre();
    const std::pair<PointF, PointF> axes = conic.semiAxes();
    const float a = std::sqrt(axes.first.dot(axes.first));
    const float b = std::sqrt(axes.second.dot(axes.second));
    if (!(a > 0) || !(b > 0) || !std::isfinite(a) || !std::isfinite(b))
        return false;
    // Coverage is counted round the conic's centre in unit-box coordinates, with the larger
    // semi-axis as the scale of the allowed gap.
    if (!coversTheEllipse(unit, centre, std::max(a, b)))
        return false;

    const size_t count = unit.size();
    double sum = 0;
    for (float d : conic.radialDistances(unit))
        sum += d;
    // The mean radial distance must not exceed residualLimit: with 29 points and a limit of 0.034,
    // the sum may be at most 0.986.
    if (!(sum <= double(residualLimit) * double(count)))
        return false;
    scaleFactorsByResidual(sum, count);
    if (polygonBeatsEllipse(unit, sum))
        return false;

    const PointF& major = a >= b ? axes.first : axes.second;
    // The centre and axes go back from the unit box to drawing coordinates by the same scale and
    // offset.
    ellipse.centre = PointF(centre.x * scale + box.left, centre.y * scale + box.top);
    ellipse.major = std::max(a, b) * scale;
    ellipse.minor = std::min(a, b) * scale;
    ellipse.angle = std::atan2(major.y, major.x);
    return std::isfinite(ellipse.centre.x) && std::isfinite(ellipse.centre.y);
}

bool EllipseAnalyzer::coversTheEllipse(const PointFVector& unit, const PointF& centre, float semiMajor) const
{
    const int sectors = occupiedSectors(unit, centre);
    if (sectors < MIN_SECTORS)
        return false;
    // Short of a full turn, the ends must nearly meet.
    return sectors >= SECTORS || unit.front().distanceTo(unit.back()) <= 2 * m_coverageGapFactor * semiMajor;
}

void EllipseAnalyzer::scaleFactorsByResidual(double sum, size_t count)
{
    // q is the good mean 0.025 divided by the actual mean; a zero sum leaves the factors alone. A
    // mean of 0.0263 gives q ≈ 0.95, so the circle factor is multiplied by 0.85 and the other by
    // 0.75. A mean of 0.05 gives q = 0.5, which hits the floors of 0.8 and 0.7.
    const double q = sum > 0 ? GOOD_MEAN_RESIDUAL * double(count) / sum : HUGE_VAL;
    if (q < 1) {
        m_circleFactor *= static_cast<float>(std::max(q - 0.1, 0.8));
        m_otherFactor *= static_cast<float>(std::max(q - 0.2, 0.7));
    }
}

bool EllipseAnalyzer::polygonBeatsEllipse(const PointFVector& unit, double sum)
{
    const SizeTVector vertices = RecognitionAlgorithms::simplifyIndexes(unit, SIMPLIFY_TOLERANCE);
    // Four or more corners that do not form a convex polygon make the figure a polygon rather than
    // an ellipse.
    if (vertices.size() >= 4 && !RecognitionAlgorithms::isConvexPolygon(unit, vertices, CONVEX_TOLERANCE, false))
        return true;
    if (vertices.size() >= 2 && vertices.size() <= 4) {
        const double k = RecognitionAlgorithms::polylineResidual(unit, vertices);
        const double factor = vertices.size() == 2 ? 1.0 : double(m_smallCountResidualFactor);
        // The conic's residual sum must stay within m_residualFactor times the polyline's
        // residual, which is further scaled by m_smallCountResidualFactor for three or four
        // vertices.
        if (sum > double(m_residualFactor) * k * factor)
            return true;
        if (sum > LOOSE_MEAN_RESIDUAL * double(unit.size())) {
            m_circleFactor *= LOOSE_FIT_PENALTY;
            m_otherFactor *= LOOSE_FIT_PENALTY;
        }
    }
    return false;
}

RecognitionItemPtr EllipseAnalyzer::analyze(const ShapePartsInfo& parts, const RecognitionContext& context)
{
    const PointFVector& points = parts.getPoints();
    if (points.empty())
        return RecognitionItemPtr();
    float straightLength = 0;
    float arcLength = 0;
    size_t straightCount = 0;
    for (size_t i = 0; i < parts.getPrimitiveCount(); ++i) {
        const Primitive& primitive = parts.getPrimitives()[i];
        if (primitive.hasLine()) {
            straightLength += parts.getPrimitiveLength(i);
            ++straightCount;
        } else if (primitive.hasArc()) {
            arcLength += parts.getPrimitiveLength(i);
        }
    }
    // Strokes whose straight parts are more than twice as long as their arcs get 0.8 instead of 1.
    const float d = straightLength > 2 * arcLength ? 0.8f : 1.0f;
    // m_circleFactor is set afresh here, while m_otherFactor is only multiplied, in the else
    // branch and by the later steps.
    if (straightCount < 9 && parts.getArcCount() >= 1) {
        m_circleFactor = d;
    } else {
        m_circleFactor = 0.75f * d;
        m_otherFactor *= 0.75f;
    }

    const float ppi = context.getPPI();
    const RectF bounds = parts.getBounds();
    const float size = std::max(bounds.getWidth(), bounds.getHeight());
    // Drawings under half an inch get the looser limit of 0.036; with no density the size is not
    // tested.
    const float residualLimit = ppi != 0 && size / ppi < SMALL_INCHES ? SMALL_RESIDUAL_LIMIT : RESIDUAL_LIMIT;
    // Without a density the limit is its cap, where the size term would take it anyway.
    const float circleRatio = ppi != 0 ? std::min(0.7f + 0.03f * size / ppi, MAX_CIRCLE_RATIO) : MAX_CIRCLE_RATIO;

    FittedEllipse ellipse;
    if (!fitEllipse(points, residualLimit, ellipse))
        return RecognitionItemPtr();

    const PointF axis(std::cos(ellipse.angle), std::sin(ellipse.angle));
    float penalty = 1.0f;
    for (const Primitive& primitive : parts.getPrimitives()) {
        if (!primitive.hasLine())
            continue;
        const LineF& line = primitive.fittedLine;
        const float length = line.getLength();
        if (!(length > 0))
            continue;
        const PointF direction = (line.getEndPoint() - line.getStartPoint()) / length;
        const float cu = std::fabs(direction.dot(axis));
        const float su = std::fabs(direction.cross(axis));
        // reach is a·|cos| + b·|sin| of the line's angle to the major axis, and allowed doubles
        // and scales it. A line along the major axis may be 2.06a long, and a line across it
        // 1.26b.
        const float reach = ellipse.major * cu + ellipse.minor * su;
        const float allowed = 2 * reach * (0.4f * cu + 0.63f);
        if (length > allowed)
            return RecognitionItemPtr();
        // Each straight part lying almost across the major axis and longer than reach·su lowers
        // both factors by a factor of 0.85.
        if (su > 0.9f && length > reach * su)
            penalty *= 0.85f;
    }
    m_circleFactor *= penalty;
    m_otherFactor *= penalty;

    // With semi-axes 10 and 8, the ratio 0.8 beats a limit of 0.76, giving Circle.
    const bool circle = ellipse.minor / ellipse.major > circleRatio;
    const ShapeType type = circle ? Circle : Ellipse;
    // A circle is reported as an upright square and an ellipse as its turned axis rectangle.
    return wrapResult(parts, type, circle ? ellipse.circleSquare() : ellipse.corners());
}

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek
