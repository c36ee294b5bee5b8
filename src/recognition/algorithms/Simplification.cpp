/*
 * Simplifies point sequences: drops repeated points, picks corner indexes by Ramer–Douglas–Peucker
 * and slides breakpoints onto the farthest points. DistanceToSegment measures points against one
 * segment. farthestFromSegment uses it to find the split point of an index range. simplifyIndexes
 * and moveBreakpoints both build on farthestFromSegment.
 */
#include "recognition/algorithms/Simplification.h"

#include <cmath>
#include <utility>

namespace Vek {
namespace RecognitionAlgorithms {

namespace {

// Distance of points from the segment a–b: perpendicular where the foot falls on it, else
// to the nearer end; to a when the ends coincide. What depends on the segment alone is
// worked out once for the many points measured against it.
class DistanceToSegment {
public:
    DistanceToSegment(const PointF& a, const PointF& b)
        : m_a(a), m_b(b), m_point(a.compare(b)), m_dx(double(b.x) - a.x), m_dy(double(b.y) - a.y),
          m_length2(m_dx * m_dx + m_dy * m_dy), m_length(std::sqrt(m_length2))
    {
    }

    double operator()(const PointF& p) const
    {
        const double px = double(p.x) - m_a.x, py = double(p.y) - m_a.y;
        if (m_point)
            return std::sqrt(px * px + py * py);
        // t is the foot's position along a→b: 0 at a, 1 at b. For a = (0,0), b = (2,0) and p =
        // (3,1), t = 1.5, so the distance falls back to the nearer end b, giving √2.
        const double t = m_length2 > 0 ? (px * m_dx + py * m_dy) / m_length2 : 0.0;
        // |cross product| / length is the perpendicular distance from p to the line through a and
        // b.
        if (t >= 0 && t <= 1)
            return std::fabs(px * m_dy - py * m_dx) / m_length;
        const double qx = double(p.x) - m_b.x, qy = double(p.y) - m_b.y;
        return std::sqrt(std::min(px * px + py * py, qx * qx + qy * qy));
    }

private:
    PointF m_a, m_b;
    bool m_point;
    double m_dx, m_dy, m_length2, m_length;
};

} // namespace

PointFVector removeConsecutiveDuplicates(const PointFVector& points)
{
    PointFVector kept;
    kept.reserve(points.size());
    for (const PointF& p : points) {
        // Only the last kept point is checked, so equal points that are not adjacent all survive.
        if (kept.empty() || !p.compare(kept.back()))
            kept.push_back(p);
    }
    return kept;
}

size_t farthestFromSegment(const PointFVector& points, float tolerance, size_t first, size_t last)
{
    // Written as !(tolerance >= 0) so that a NaN tolerance is rejected along with negative ones.
    if (!(tolerance >= 0) || last >= points.size() || last <= first + 1)
        return NO_INDEX;
    const DistanceToSegment distance(points[first], points[last]);
    size_t best = NO_INDEX;
    // Starting below any real distance makes the first interior point the initial candidate. The
    // strict > below keeps the earliest index on ties.
    double bestDistance = -1;
    for (size_t i = first + 1; i < last; ++i) {
        const double d = distance(points[i]);
        if (d > bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    // A distance exactly equal to the tolerance still splits. With tolerance 0, every range that
    // has an interior point returns an index.
    if (best == NO_INDEX || bestDistance < double(tolerance))
        return NO_INDEX;
    return best;
}

SizeTVector simplifyIndexes(const PointFVector& points, float tolerance)
{
    const size_t n = points.size();
    SizeTVector result;
    // With 0 or 1 points there is nothing to simplify: the result is empty or {0}.
    if (n < 2) {
        for (size_t i = 0; i < n; ++i)
            result.push_back(i);
        return result;
    }
    std::vector<bool> kept(n, false);
    kept[0] = kept[n - 1] = true;
    std::vector<std::pair<size_t, size_t>> stack;
    // Neighbouring ranges share their split index as an endpoint. For (0,0), (1,1), (2,0) with
    // tolerance 0.5, point 1 lies 1 from the chord and is kept. The ranges (0,1) and (1,2) have no
    // interior point, so the result is {0,1,2}.
    stack.emplace_back(0, n - 1);
    while (!stack.empty()) {
        const std::pair<size_t, size_t> range = stack.back();
        stack.pop_back();
        const size_t split = farthestFromSegment(points, tolerance, range.first, range.second);
        if (split == NO_INDEX)
            continue;
        // Every split lies strictly inside its range, so the ranges shrink and the loop ends.
        kept[split] = true;
        stack.emplace_back(range.first, split);
        stack.emplace_back(split, range.second);
    }
    for (size_t i = 0; i < n; ++i) {
        if (kept[i])
            result.push_back(i);
    }
    return result;
}

SizeTVector moveBreakpoints(const PointFVector& points, SizeTVector indexes)
{
    // The endpoints never move. Each interior index is recomputed from the already-updated left
    // neighbour, so the order is left to right. A breakpoint stays put when its neighbours are
    // adjacent or out of order.
    for (size_t k = 1; k + 1 < indexes.size(); ++k) {
        const size_t moved = farthestFromSegment(points, 0.0f, indexes[k - 1], indexes[k + 1]);
        if (moved != NO_INDEX)
            indexes[k] = moved;
    }
    return indexes;
}

} // namespace RecognitionAlgorithms
} // namespace Vek
