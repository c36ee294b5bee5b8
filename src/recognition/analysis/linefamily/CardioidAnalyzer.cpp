/*
 * Recognises a heart-shaped stroke. analyze first requires 2 to 13 primitives, 2 to 5 arcs, at
 * least four finite points, a total turning of 1.3 to 4.3 turns and ends that nearly meet. It then
 * rotates the points about their centroid by each of sixteen multiples of 22.5° and asks fitHeart
 * for an upright heart's box. Each accepted box is turned back and wrapped as Heart, and the item
 * whose first shape info has the highest relevance is kept.
 */
#include "recognition/analysis/linefamily/CardioidAnalyzer.h"

#include <cmath>

#include "geometry/Constants.h"
#include "geometry/FuzzyCompare.h"
#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/analysis/linefamily/HeartFit.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

namespace {

const size_t MIN_PRIMITIVES = 2;
const size_t MAX_PRIMITIVES = 13;
const size_t MIN_ARCS = 2;
const size_t MAX_ARCS = 5;
const size_t MIN_POINTS = 4;
const double MIN_TURNS = 1.3;
const double MAX_TURNS = 4.3;
// The squared gap between the ends may be at most 0.1225 times the box area: for a 100 by 100 box
// the ends may be 35 apart.
const float CLOSURE = 0.1225f;  // 0.35²
const int ORIENTATIONS = 16;

// Turning at a point: π minus the angle between its neighbours (0 when a neighbour coincides with it).
double turningAt(const PointF& before, const PointF& p, const PointF& after)
{
    const double cosine = RecognitionAlgorithms::vectorCos(before - p, after - p, -1.0);
    // The clamp keeps rounding outside [−1, 1] from giving acos a NaN.
    return PI - std::acos(std::max(-1.0, std::min(1.0, cosine)));
}

double totalTurns(const PointFVector& points)
{
    const size_t n = points.size();
    // The first point's turning wraps round to the last point, while the last point's own turning
    // is not added.
    double sum = turningAt(points[n - 1], points[0], points[1]);
    for (size_t i = 1; i + 1 < n; ++i)
        sum += turningAt(points[i - 1], points[i], points[i + 1]);
    return sum / (2 * PI);
}

// The upright orientations first, then the other multiples of 22.5°.
double orientation(int k)
{
    // Indices 0, 4, 8 and 12 give 0°, 90°, 180° and 270°. Because equal relevance keeps the
    // earlier orientation, these win over the oblique ones.
    static const int ORDER[ORIENTATIONS] = {0, 4, 8, 12, 1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15};
    return ORDER[k] * PI / 8;
}

PointFVector rotated(const PointFVector& points, const PointF& centre, double angle)
{
    if (fuzzyIsNull(float(angle)))
        return points;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    PointFVector result;
    result.reserve(points.size());
    for (const PointF& p : points) {
        const double dx = p.x - centre.x;
        const double dy = p.y - centre.y;
        result.push_back(PointF(static_cast<float>(centre.x + dx * c - dy * s),
                                static_cast<float>(centre.y + dx * s + dy * c)));
    }
    return result;
}

} // namespace

CardioidAnalyzer::CardioidAnalyzer(bool regionOverlap) : AnalyzerBase(regionOverlap) {}

float CardioidAnalyzer::minRelevance(ShapeType) const { return 0.5f; }

RecognitionItemPtr CardioidAnalyzer::analyze(const ShapePartsInfo& parts, const RecognitionContext&)
{
    const PointFVector& points = parts.getPoints();
    const size_t primitives = parts.getPrimitiveCount();
    const size_t arcs = parts.getArcCount();
    if (primitives < MIN_PRIMITIVES || primitives > MAX_PRIMITIVES || arcs < MIN_ARCS || arcs > MAX_ARCS ||
        points.size() < MIN_POINTS)
        return RecognitionItemPtr();
    for (const PointF& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return RecognitionItemPtr();
    }
    const double turns = totalTurns(points);
    if (!(turns >= MIN_TURNS && turns <= MAX_TURNS))
        return RecognitionItemPtr();
    const RectF bounds = parts.getBounds();
    // Written negated so that a NaN product also refuses; a box of zero area requires the ends to
    // coincide exactly.
    if (!(points.front().squareDistance(points.back()) <= CLOSURE * bounds.getWidth() * bounds.getHeight()))
        return RecognitionItemPtr();

    PointF centroid;
    for (const PointF& p : points)
        centroid += p;
    centroid /= static_cast<float>(points.size());

    RecognitionItemPtr best;
    for (int k = 0; k < ORIENTATIONS; ++k) {
        const double angle = orientation(k);
        const PointFVector box = fitHeart(rotated(points, centroid, angle));
        if (box.empty())
            continue;
        const RecognitionItemPtr item = wrapResult(parts, Heart, rotated(box, centroid, -angle));
        if (!item || item->shapeInfos.empty())
            continue;
        // The strict comparison keeps the earlier orientation when relevance is equal.
        if (!best || item->shapeInfos.front().getRelevance() > best->shapeInfos.front().getRelevance())
            best = item;
    }
    return best;
}

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek
