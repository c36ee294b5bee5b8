/*
 * Shared pieces of the shape analyzers: the split of corners by turning direction, angle and
 * half-plane tests, size and regularity measures, the final adjust-then-check step, and AxisFrame.
 * AxisFrame stores a point as unsigned distances across an axis and along it from a cross point,
 * together with their signs. An adjuster can then overwrite magnitudes and signs separately and
 * rebuild the points.
 */
#include "recognition/analysis/sshape/PolygonTerms.h"

#include <algorithm>
#include <cmath>

#include "recognition/analysis/sshape/PolygonGeometry.h"
#include "recognition/analysis/sshape/SingleVertexAnalyzer.h"
#include "recognition/properties/FinitePoints.h"

namespace Vek {
namespace Recognition {
namespace SShape {

namespace {

// Deviations this small are rounding, not a drawing's irregularity.
const float RADIAL_NEGLIGIBLE = 1e-4f;

float boundsSize(const PointFVector& points)
{
    if (points.empty())
        return 0;
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const PointF& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return std::max(maxX - minX, maxY - minY);
}

} // namespace

IndexVector minorityCorners(const SShapeContext& context)
{
    IndexVector negative;
    IndexVector other;
    const int n = static_cast<int>(context.vertexCount());
    for (int i = 0; i < n; ++i) {
        const PointF in = context.vertex(i) - context.vertex(i - 1);
        const PointF out = context.vertex(i + 1) - context.vertex(i);
        (in.cross(out) < 0 ? negative : other).push_back(i);
    }
    // Ties return the non-negative group. A convex figure gives an empty list in either winding:
    // counter-clockwise leaves negative empty, and clockwise leaves other empty, which is then the
    // smaller list.
    return negative.size() < other.size() ? negative : other;
}

float threePointCos(const PointF& a, const PointF& b, const PointF& c)
{
    // Coinciding points give cosine 1, a closed angle.
    if (a.compare(b) || b.compare(c))
        return 1.0f;
    const double ux = double(a.x) - b.x, uy = double(a.y) - b.y;
    const double vx = double(c.x) - b.x, vy = double(c.y) - b.y;
    const double norm = std::sqrt(ux * ux + uy * uy) * std::sqrt(vx * vx + vy * vy);
    if (!(norm > 0))
        return 1.0f;
    return static_cast<float>((ux * vx + uy * vy) / norm);
}

bool separates(const PointF& from, const PointF& to, const PointFVector& p, const PointFVector& q)
{
    const LineF line(from, to);
    auto sideOf = [&line](const PointFVector& points) {
        // sideOf gives 0 for an empty list, 2 for a mixed one, and otherwise the shared half-plane
        // index.
        if (points.empty())
            return 0;
        const int side = line.getHalfPlaneIndex(points.front());
        for (const PointF& x : points) {
            if (line.getHalfPlaneIndex(x) != side)
                return 2;  // mixed: no common side
        }
        return side;
    };
    const int sp = sideOf(p);
    const int sq = sideOf(q);
    // Each non-empty list wholly and strictly on one side, the two not on the same one.
    if (sp == 2 || sq == 2 || (!p.empty() && sp == 0) || (!q.empty() && sq == 0))
        return false;
    // Both sides are non-zero by this point, so a negative product means opposite sides. An empty
    // list makes the product 0, so the test passes whenever the other list lies on one side, and
    // two empty lists pass too.
    return sp * sq <= 0;
}

bool cornersNearSquare(SShapeContext& context, float maxCos, float looseCos, int maxLoose)
{
    int loose = 0;
    for (size_t k = 0; k < context.vertexCount(); ++k) {
        const float cosine = std::fabs(context.angleCos(context.nextIndex()));
        // A NaN cosine fails the negated test and refuses the figure.
        if (!(cosine <= maxCos))
            return false;
        if (cosine > looseCos)
            ++loose;
    }
    return loose <= maxLoose;
}

float figureSize(const SShapeContext& context)
{
    const PointFVector& points = context.getPoints();
    return boundsSize(points.empty() ? context.getVertices() : points);
}

bool radiallyRegular(const PointFVector& corners, float limit, int* closest)
{
    if (corners.empty() || !allPointsFinite(corners))
        return false;
    const PointF c = meanPoint(corners);
    double mean = 0;
    for (const PointF& p : corners)
        mean += p.distanceTo(c);
    mean /= double(corners.size());
    int best = 0;
    bool regular = true;
    for (size_t i = 0; i < corners.size(); ++i) {
        const double deviation = std::fabs(corners[i].distanceTo(c) - mean);
        // Ties keep the earlier corner, starting from corner 0.
        if (deviation < std::fabs(corners[size_t(best)].distanceTo(c) - mean))
            best = int(i);
        // Deviations under RADIAL_NEGLIGIBLE never fail, even against a zero limit. The loop
        // continues after a failure, so closest is still written.
        if (deviation >= RADIAL_NEGLIGIBLE && deviation > limit)
            regular = false;
    }
    if (closest)
        *closest = best;
    return regular;
}

bool sideSpread(const PointFVector& corners, float& variation, float& shortestToLongest)
{
    const size_t n = corners.size();
    if (n == 0)
        return false;
    double sum = 0, sumSquares = 0;
    float shortest = corners[0].distanceTo(corners[1 % n]), longest = shortest;
    for (size_t i = 0; i < n; ++i) {
        const float s = corners[i].distanceTo(corners[(i + 1) % n]);
        sum += s;
        sumSquares += double(s) * s;
        shortest = std::min(shortest, s);
        longest = std::max(longest, s);
    }
    const double mean = sum / double(n);
    // This test comes before the division by longest, which is therefore non-zero.
    if (!(mean > 0) || !std::isfinite(mean))
        return false;
    // Population standard deviation, with max guarding against a variance pushed negative by
    // rounding. Sides 1, 1, 1, 1, 1, 3 give mean 1.333, spread 0.745, variation 0.559 and shortest
    // to longest 0.333.
    const double spread = std::sqrt(std::max(0.0, sumSquares / double(n) - mean * mean));
    variation = static_cast<float>(spread / mean);
    shortestToLongest = shortest / longest;
    return true;
}

bool adjustOrRefuse(SShapeContext& context, const SmartLines::IVertexesAdjuster& adjuster, bool align)
{
    applyAdjuster(context, adjuster, align);
    // Accepts only when the context then holds at least one corner and all of them are finite.
    return context.vertexCount() > 0 && allPointsFinite(context.getVertices());
}

PointFVector finiteOrNothing(const PointFVector& corners)
{
    return allPointsFinite(corners) ? corners : PointFVector();
}

AxisFrame::AxisFrame(const PointF& a, const PointF& b, const PointF& cross) : m_cross(cross)
{
    // The axis through a and b as ca·x + cb·y + cc = 0, computed in double.
    const double ca = double(a.y) - b.y;
    const double cb = double(b.x) - a.x;
    const double cc = double(a.x) * b.y - double(b.x) * a.y;
    const double m = std::sqrt(ca * ca + cb * cb);
    // Two coinciding points give no axis: every distance would be a division by zero.
    m_valid = m > 0 && std::isfinite(m) && std::isfinite(cc) && std::isfinite(cross.x) && std::isfinite(cross.y);
    if (!m_valid)
        return;
    // m_normal is the unit normal and m_along the unit direction from b toward a. m_axisOffset
    // turns the normal's dot product into a signed distance from the axis.
    m_normal = PointF(float(ca / m), float(cb / m));
    m_along = PointF(float(-cb / m), float(ca / m));
    m_axisOffset = cc / m;
}

FrameCorner AxisFrame::describe(const PointF& p) const
{
    FrameCorner corner;
    if (!m_valid)
        return corner;
    const double dw = double(m_normal.x) * p.x + double(m_normal.y) * p.y + m_axisOffset;
    const double dl = double(m_along.x) * (double(p.x) - m_cross.x) + double(m_along.y) * (double(p.y) - m_cross.y);
    corner.w = static_cast<float>(std::fabs(dw));
    corner.l = static_cast<float>(std::fabs(dl));
    // A point exactly on the axis or on the cross line gets sign −1 with distance 0.
    corner.sideW = dw > 0 ? 1 : -1;
    corner.sideL = dl > 0 ? 1 : -1;
    return corner;
}

PointF AxisFrame::rebuild(const FrameCorner& corner) const
{
    if (!m_valid)
        return PointF::infinitePoint();
    const double crossOffset = double(m_normal.x) * m_cross.x + double(m_normal.y) * m_cross.y + m_axisOffset;
    // alpha moves the cross point along the normal until its signed distance is sideW·w, and beta
    // moves it along the axis. With the axis from (0,0) to (0,1) and cross (0,0), the point (2,3)
    // is described as w 2, sideW −1, l 3, sideL −1, and rebuilds to (2,3).
    const double alpha = double(corner.sideW) * corner.w - crossOffset;
    const double beta = double(corner.sideL) * corner.l;
    return PointF(static_cast<float>(m_cross.x + alpha * m_normal.x + beta * m_along.x),
                  static_cast<float>(m_cross.y + alpha * m_normal.y + beta * m_along.y));
}

} // namespace SShape
} // namespace Recognition
} // namespace Vek
