#include "recognition/algorithms/ConvexHull.h"

#include <cmath>
#include <vector>

#include "recognition/algorithms/Convexity.h"

namespace Vek {
namespace RecognitionAlgorithms {

namespace {

// > 0 when p lies left of a→b.
double side(const PointF& a, const PointF& b, const PointF& p)
{
    return (double(b.x) - a.x) * (double(p.y) - a.y) - (double(b.y) - a.y) * (double(p.x) - a.x);
}

// The hull chain strictly between a and b still to be found, from the candidates in
// pool[begin, end): the points strictly right of a→b.
struct Task {
    size_t a;
    size_t b;
    size_t begin;
    size_t end;
};

// Appends the hull chain strictly between a and b (points right of a→b), then b.
// The tasks' candidate ranges lie in the pool in stack order, so the task popped owns
// the pool's tail: its two halves replace it there. One pool, never longer than the
// first candidates, serves every split instead of two new lists per split.
void chain(const PointFVector& points, size_t from, size_t to, std::vector<size_t> pool, SizeTVector& out)
{
    std::vector<size_t> left, right;
    left.reserve(pool.size());
    right.reserve(pool.size());
    std::vector<Task> stack;
    stack.push_back(Task{from, to, 0, pool.size()});
    while (!stack.empty()) {
        const Task task = stack.back();
        stack.pop_back();
        size_t far = task.a;
        double best = 0;
        for (size_t k = task.begin; k < task.end; ++k) {
            const size_t i = pool[k];
            const double d = -side(points[task.a], points[task.b], points[i]);
            if (d > best) {
                best = d;
                far = i;
            }
        }
        if (far == task.a) {
            pool.resize(task.begin);
            out.push_back(task.b);
            continue;
        }
        left.clear();
        right.clear();
        for (size_t k = task.begin; k < task.end; ++k) {
            const size_t i = pool[k];
            if (i == far)
                continue;
            if (-side(points[task.a], points[far], points[i]) > 0)
                left.push_back(i);
            else if (-side(points[far], points[task.b], points[i]) > 0)
                right.push_back(i);
        }
        // In order: chain a→far, then chain far→b (which ends by emitting b); the
        // left half, popped first, goes last in the pool.
        pool.resize(task.begin);
        pool.insert(pool.end(), right.begin(), right.end());
        pool.insert(pool.end(), left.begin(), left.end());
        stack.push_back(Task{far, task.b, task.begin, task.begin + right.size()});
        stack.push_back(Task{task.a, far, task.begin + right.size(), pool.size()});
    }
}

} // namespace

SizeTVector convexHull(const PointFVector& points)
{
    const size_t n = points.size();
    SizeTVector hull;
    if (n < 3) {
        for (size_t i = 0; i < n; ++i)
            hull.push_back(i);
        return hull;
    }
    size_t low = 0, high = 0;
    for (size_t i = 1; i < n; ++i) {
        if (points[i].y < points[low].y)
            low = i;
        if (points[i].y > points[high].y)
            high = i;
    }
    if (!(points[high].y > points[low].y)) {
        // A horizontal run: use the horizontal extremes instead.
        for (size_t i = 1; i < n; ++i) {
            if (points[i].x < points[low].x)
                low = i;
            if (points[i].x > points[high].x)
                high = i;
        }
    }
    if (low == high || points[low].compare(points[high])) {
        hull.push_back(low);
        return hull;
    }
    std::vector<size_t> right, left;
    for (size_t i = 0; i < n; ++i) {
        const double s = side(points[low], points[high], points[i]);
        if (s < 0)
            right.push_back(i);
        else if (s > 0)
            left.push_back(i);
    }
    hull.push_back(low);
    chain(points, low, high, std::move(right), hull);
    chain(points, high, low, std::move(left), hull);
    hull.pop_back();  // the chain back ends on the start vertex
    return hull;
}

std::pair<size_t, size_t> longestHullEdge(const PointFVector& points)
{
    const SizeTVector hull = convexHull(points);
    if (hull.empty())
        return std::make_pair(size_t(0), size_t(0));
    const size_t m = hull.size();
    std::pair<size_t, size_t> best(hull[0], hull[m > 1 ? 1 : 0]);
    double bestDistance = -1;
    for (size_t k = 0; k < m; ++k) {
        const size_t i = hull[k], j = hull[(k + 1) % m];
        const double dx = double(points[j].x) - points[i].x, dy = double(points[j].y) - points[i].y;
        const double d = dx * dx + dy * dy;
        if (d > bestDistance) {
            bestDistance = d;
            best = std::make_pair(i, j);
        }
    }
    if (!isCounterClockwise(points))
        std::swap(best.first, best.second);
    return best;
}

} // namespace RecognitionAlgorithms
} // namespace Vek
