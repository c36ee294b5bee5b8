/*
 * Geometric predicates on segments: crossing, axis alignment, parallelism and closeness of a
 * stroke's ends. Each works in double from the segment ends. The sign of sideOf, a cross product,
 * drives the crossing test, while the angle tests compare cosines against cos(tolerance).
 */
#include "recognition/algorithms/SegmentTests.h"

#include <algorithm>
#include <cmath>

namespace Vek {
namespace RecognitionAlgorithms {

namespace {

double sideOf(const LineF& s, const PointF& p)
{
    const PointF& a = s.getStartPoint();
    const PointF& b = s.getEndPoint();
    // Positive on one side of the line a→b, negative on the other and zero when p is collinear;
    // the magnitude is twice the triangle's area.
    return (double(b.x) - a.x) * (double(p.y) - a.y) - (double(b.y) - a.y) * (double(p.x) - a.x);
}

} // namespace

int segmentCrossing(const LineF& s1, const LineF& s2)
{
    const double d1 = sideOf(s1, s2.getStartPoint());
    const double d2 = sideOf(s1, s2.getEndPoint());
    const double d3 = sideOf(s2, s1.getStartPoint());
    const double d4 = sideOf(s2, s1.getEndPoint());
    // An end lying anywhere on the other's infinite line gives 0 before the sign test, even when
    // that end lies outside the other segment.
    if (d1 == 0 || d2 == 0 || d3 == 0 || d4 == 0)
        return 0;
    // A proper crossing: each segment's ends straddle the other's line.
    if ((d1 > 0) != (d2 > 0) && (d3 > 0) != (d4 > 0))
        return 1;
    return -1;
}

int axisClass(const LineF& segment, float tolerance)
{
    const double dx = double(segment.getEndPoint().x) - segment.getStartPoint().x;
    const double dy = double(segment.getEndPoint().y) - segment.getStartPoint().y;
    const double len = std::hypot(dx, dy);
    // Zero, NaN or infinite lengths fall into class 2 instead of being divided by.
    if (!(len > 0) || !std::isfinite(len))
        return 2;
    const double limit = std::cos(double(tolerance));
    // The tolerance is in radians: with 0.1 the limit is about 0.995, so the direction must lie
    // within 0.1 rad of the x axis, either way along it.
    if (std::fabs(dx / len) >= limit)
        return 0;
    if (std::fabs(dy / len) >= limit)
        return 1;
    return 2;
}

bool areParallel(const LineF& line1, const LineF& line2, float tolerance)
{
    if (!line1.isValid() || !line2.isValid())
        return false;
    const PointF u = line1.getEndPoint() - line1.getStartPoint();
    const PointF v = line2.getEndPoint() - line2.getStartPoint();
    const double lu = std::hypot(double(u.x), double(u.y));
    const double lv = std::hypot(double(v.x), double(v.y));
    if (!(lu > 0) || !(lv > 0))
        return false;
    const double c = (double(u.x) * v.x + double(u.y) * v.y) / (lu * lv);
    // fabs also accepts opposite directions, so anti-parallel lines count as parallel.
    return std::fabs(c) >= std::cos(double(tolerance));
}

bool endsClose(const PointFVector& points, const RectF& bounds, float ratio)
{
    if (points.empty())
        return false;
    const double d = std::hypot(double(points.front().x) - points.back().x, double(points.front().y) - points.back().y);
    // With a ratio of 0.1 and 200 × 50 bounds, ends within 20 units count as close.
    return d <= double(ratio) * std::max(bounds.getWidth(), bounds.getHeight());
}

} // namespace RecognitionAlgorithms
} // namespace Vek
