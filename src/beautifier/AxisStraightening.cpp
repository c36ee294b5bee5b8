#include "beautifier/AxisStraightening.h"

#include <algorithm>
#include <cmath>
#include <vector>


namespace Vek {
namespace Beautifier {

namespace {

enum Axis { HORIZONTAL, VERTICAL };

struct Candidate {
    size_t edge;
    double cosine;  // |cos| of the edge against its axis
};

bool isFinite(const PointF& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// |cos| of the edge a→b against the x axis (HORIZONTAL) or the y axis (VERTICAL); 1 for
// an edge of no length, 0 for one with a point that is not finite.
double axisCosine(const PointF& a, const PointF& b, Axis axis)
{
    if (!isFinite(a) || !isFinite(b))
        return 0;
    const double dx = double(b.x) - double(a.x);
    const double dy = double(b.y) - double(a.y);
    const double length = std::hypot(dx, dy);
    if (!(length > 0))
        return 1;
    return std::fabs(axis == HORIZONTAL ? dx : dy) / length;
}

// The edges within the tolerance of the axis, the closest first (equal ones: the higher
// edge index first).
std::vector<Candidate> collectCandidates(const PointFVector& p, double cosTolerance, Axis axis)
{
    const size_t n = p.size();
    std::vector<Candidate> candidates;
    for (size_t i = 0; i < n; ++i) {
        const double c = axisCosine(p[i], p[(i + 1) % n], axis);
        if (c > cosTolerance)
            candidates.push_back({i, c});
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.cosine != b.cosine ? a.cosine > b.cosine : a.edge > b.edge;
    });
    return candidates;
}

// `p` with its coordinate across the axis replaced by `value` (y for HORIZONTAL).
PointF movedAcross(const PointF& p, float value, Axis axis)
{
    return axis == HORIZONTAL ? PointF(p.x, value) : PointF(value, p.y);
}

float across(const PointF& p, Axis axis) { return axis == HORIZONTAL ? p.y : p.x; }

// Moving `from` to `to` turns the edge seen from `pivot` by no more than the tolerance
// (an edge of no length turns by nothing). In double, so that points near the float
// range give finite differences.
bool turnsLittle(const PointF& pivot, const PointF& from, const PointF& to, double cosTolerance)
{
    const double ux = double(from.x) - pivot.x, uy = double(from.y) - pivot.y;
    const double vx = double(to.x) - pivot.x, vy = double(to.y) - pivot.y;
    const double lengths = std::hypot(ux, uy) * std::hypot(vx, vy);
    if (lengths == 0)
        return true;
    return (ux * vx + uy * vy) / lengths >= cosTolerance;
}

// One pass over one axis: each candidate edge not locked by an earlier snap of this pass
// gets both points onto their mean coordinate when its neighbours allow it.
void snapPass(PointFVector& p, const std::vector<Candidate>& candidates, double cosTolerance, Axis axis)
{
    const size_t n = p.size();
    std::vector<bool> locked(n, false);
    for (const Candidate& candidate : candidates) {
        const size_t i = candidate.edge;
        if (locked[i])
            continue;
        const size_t j = (i + 1) % n;
        // The mean is formed in double so that points near the float range stay finite.
        const float value = float((double(across(p[i], axis)) + double(across(p[j], axis))) / 2);
        if (!std::isfinite(value))
            continue;
        const PointF movedI = movedAcross(p[i], value, axis);
        const PointF movedJ = movedAcross(p[j], value, axis);
        const PointF& previous = p[(i + n - 1) % n];
        const PointF& next = p[(i + 2) % n];
        if (!turnsLittle(previous, p[i], movedI, cosTolerance) || !turnsLittle(next, p[j], movedJ, cosTolerance))
            continue;
        p[i] = movedI;
        p[j] = movedJ;
        locked[(i + n - 1) % n] = true;
        locked[(i + 1) % n] = true;
    }
}

// 2·end − neighbour: the end edge doubled past the end, so that the mean coordinate of
// the lengthened edge is the end's own.
PointF extended(const PointF& end, const PointF& neighbour)
{
    return PointF(float(2.0 * end.x - neighbour.x), float(2.0 * end.y - neighbour.y));
}

} // namespace

bool straightenToAxes(PointFVector& points, float tolerance, EndExtension extension)
{
    const size_t n = points.size();
    if (n < 2)
        return false;
    const PointF first = points.front();
    const PointF last = points.back();
    const PointF second = points[1];
    const PointF secondLast = points[n - 2];
    if (extension.first)
        points.front() = extended(first, second);
    if (extension.last)
        points.back() = extended(last, secondLast);

    const double cosTolerance = std::cos(double(tolerance));
    const std::vector<Candidate> horizontal = collectCandidates(points, cosTolerance, HORIZONTAL);
    const std::vector<Candidate> vertical = collectCandidates(points, cosTolerance, VERTICAL);
    snapPass(points, horizontal, cosTolerance, HORIZONTAL);
    snapPass(points, vertical, cosTolerance, VERTICAL);

    if (extension.first)
        points.front() = first;
    if (extension.last)
        points.back() = last;
    return true;
}

} // namespace Beautifier
} // namespace Vek
