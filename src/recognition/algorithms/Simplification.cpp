#include "recognition/algorithms/Simplification.h"

#include <cmath>
#include <utility>

namespace Vek {
namespace RecognitionAlgorithms {

namespace {

double distanceToSegment(const PointF& p, const PointF& a, const PointF& b)
{
    const double px = double(p.x) - a.x, py = double(p.y) - a.y;
    if (a.compare(b))
        return std::sqrt(px * px + py * py);
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    const double len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? (px * dx + py * dy) / len2 : 0.0;
    if (t >= 0 && t <= 1)
        return std::fabs(px * dy - py * dx) / std::sqrt(len2);
    const double qx = double(p.x) - b.x, qy = double(p.y) - b.y;
    return std::sqrt(std::min(px * px + py * py, qx * qx + qy * qy));
}

} // namespace

PointFVector removeConsecutiveDuplicates(const PointFVector& points)
{
    PointFVector kept;
    kept.reserve(points.size());
    for (const PointF& p : points) {
        if (kept.empty() || !p.compare(kept.back()))
            kept.push_back(p);
    }
    return kept;
}

size_t farthestFromSegment(const PointFVector& points, float tolerance, size_t first, size_t last)
{
    if (!(tolerance >= 0) || last >= points.size() || last <= first + 1)
        return NO_INDEX;
    const PointF& a = points[first];
    const PointF& b = points[last];
    size_t best = NO_INDEX;
    double bestDistance = -1;
    for (size_t i = first + 1; i < last; ++i) {
        const double d = distanceToSegment(points[i], a, b);
        if (d > bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    if (best == NO_INDEX || bestDistance < double(tolerance))
        return NO_INDEX;
    return best;
}

SizeTVector simplifyIndexes(const PointFVector& points, float tolerance)
{
    const size_t n = points.size();
    SizeTVector result;
    if (n < 2) {
        for (size_t i = 0; i < n; ++i)
            result.push_back(i);
        return result;
    }
    std::vector<bool> kept(n, false);
    kept[0] = kept[n - 1] = true;
    std::vector<std::pair<size_t, size_t>> stack;
    stack.emplace_back(0, n - 1);
    while (!stack.empty()) {
        const std::pair<size_t, size_t> range = stack.back();
        stack.pop_back();
        const size_t split = farthestFromSegment(points, tolerance, range.first, range.second);
        if (split == NO_INDEX)
            continue;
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
    for (size_t k = 1; k + 1 < indexes.size(); ++k) {
        const size_t moved = farthestFromSegment(points, 0.0f, indexes[k - 1], indexes[k + 1]);
        if (moved != NO_INDEX)
            indexes[k] = moved;
    }
    return indexes;
}

} // namespace RecognitionAlgorithms
} // namespace Vek
