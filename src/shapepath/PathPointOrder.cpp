/*
 * Small geometric helpers shared by the path builders: turn signs, rotating or reversing point
 * lists, and picking a vertex or an axis-parallel edge. They also build MOVETO, LINETO and CLOSE
 * commands. The vertex searches share one tie tolerance, so coordinates that differ by a fraction
 * of a pixel compare as equal.
 */
#include "shapepath/PathPointOrder.h"

#include <algorithm>
#include <cmath>

#include "recognition/analysis/sshape/PolygonGeometry.h"


namespace Vek {
namespace Recognition {
namespace PathPointOrder {

namespace {

// Coordinates closer than this count as equal when a vertex is searched.
const float VERTEX_TIE_TOLERANCE = 0.125f;

} // namespace

// Example: a (0,0), b (1,0), c (1,1) gives (1,0) × (1,1) = 1, a positive turn.
float turn(const PointF& a, const PointF& b, const PointF& c) { return (b - a).cross(c - a); }

void startAt(PointFVector& points, size_t k)
{
    if (points.empty())
        return;
    // Taking k modulo the size makes any k valid; the empty check above avoids a modulo by zero.
    // Example: startAt({a, b, c}, 4) gives {b, c, a}.
    std::rotate(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(k % points.size()), points.end());
}

void reverseTail(PointFVector& points)
{
    if (points.size() > 2)
        std::reverse(points.begin() + 1, points.end());
}

void turnClockwise(PointFVector& points, size_t a, size_t b, size_t c)
{
    // Any index beyond the list leaves the points unchanged.
    if (std::max(a, std::max(b, c)) < points.size() && turn(points[a], points[b], points[c]) < 0)
        reverseTail(points);
}

float signedArea(const PointFVector& points)
{
    // Summed in double to limit cancellation; (i + 1) % size closes the polygon. Example: (0,0),
    // (1,0), (1,1), (0,1) sums to 2, an area of 1.
    double sum = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const PointF& a = points[i];
        const PointF& b = points[(i + 1) % points.size()];
        sum += double(a.x) * b.y - double(b.x) * a.y;
    }
    return float(sum / 2);
}

size_t topVertex(const PointFVector& points, size_t first, size_t last, size_t step)
{
    size_t best = first;
    for (size_t i = first + step; i <= last && i < points.size(); i += step) {
        const PointF& p = points[i];
        const PointF& b = points[best];
        // Example: y 5.0 against 5.1 falls inside the 0.125 tolerance, so the smaller x decides.
        if (p.y < b.y - VERTEX_TIE_TOLERANCE || (std::fabs(p.y - b.y) <= VERTEX_TIE_TOLERANCE && p.x < b.x))
            best = i;
    }
    return best;
}

size_t leftVertexFirstByX(const PointFVector& points, size_t first, size_t last)
{
    size_t best = first;
    for (size_t i = first + 1; i <= last && i < points.size(); ++i) {
        const PointF& p = points[i];
        const PointF& b = points[best];
        if (p.x < b.x - VERTEX_TIE_TOLERANCE || (std::fabs(p.x - b.x) <= VERTEX_TIE_TOLERANCE && p.y < b.y))
            best = i;
    }
    return best;
}

size_t leftmostVertex(const PointFVector& points, std::initializer_list<size_t> candidates)
{
    // candidates must not be empty. A point equal to the best never replaces it, so ties keep the
    // earlier candidate. Example: (0,0) against (0.1,−1): x differs by under 0.125 and y is
    // smaller by 1, so the second wins.
    size_t best = *candidates.begin();
    for (size_t i : candidates) {
        const PointF& p = points[i];
        const PointF& b = points[best];
        if (p.x <= b.x - VERTEX_TIE_TOLERANCE ||
            (std::fabs(p.x - b.x) < VERTEX_TIE_TOLERANCE && p.y <= b.y - VERTEX_TIE_TOLERANCE))
            best = i;
    }
    return best;
}

EdgeChoice mostAxisParallelEdge(const PointFVector& points, size_t last, bool withClosing, bool horizontalOnly)
{
    EdgeChoice choice;
    // Starting at −1 lets the first edge always win. The strict > keeps the earlier edge on a tie,
    // so the closing edge, tested first, wins ties. Example: the edge (0,0) → (3,4) scores 0.6
    // horizontally and 0.8 vertically. A zero-length edge scores 0.
    double bestCosine = -1;
    auto consider = [&](size_t from, size_t to) {
        const PointF u = unitOr(points[to] - points[from], PointF());
        const double horizontal = std::fabs(u.x), vertical = std::fabs(u.y);
        if (horizontal > bestCosine) {
            bestCosine = horizontal;
            choice.first = from;
            choice.horizontal = true;
        }
        if (!horizontalOnly && vertical > bestCosine) {
            bestCosine = vertical;
            choice.first = from;
            choice.horizontal = false;
        }
    };
    if (withClosing)
        consider(last, 0);
    for (size_t i = 0; i < last; ++i)
        consider(i, i + 1);
    return choice;
}

PointF unitOr(const PointF& v, const PointF& fallback)
{
    const PointF u = SShape::unitVector(v);
    // The fallback replaces a zero result of SShape::unitVector.
    return u.x == 0 && u.y == 0 ? fallback : u;
}

// atan2 gives an angle in (−π, π], and 0 for a zero vector.
float direction(const PointF& v) { return std::atan2(v.y, v.x); }

PathSegment moveTo(const PointF& p) { return PathSegment(PathSegment::TYPE_MOVETO, p.x, p.y); }

PathSegment lineTo(const PointF& p) { return PathSegment(PathSegment::TYPE_LINETO, p.x, p.y); }

PathSegmentVector polylineSegments(const PointFVector& points, bool closed)
{
    PathSegmentVector segments;
    for (size_t i = 0; i < points.size(); ++i)
        segments.push_back(PathSegment(i == 0 ? PathSegment::TYPE_MOVETO : PathSegment::TYPE_LINETO, points[i].x,
                                       points[i].y));
    // No points give no commands at all, not even a CLOSE.
    if (closed && !points.empty())
        segments.push_back(PathSegment(PathSegment::TYPE_CLOSE, 0, 0));
    return segments;
}

} // namespace PathPointOrder
} // namespace Recognition
} // namespace Vek
