/*
 * Path builders for round shapes. Each builder puts the recognised points into a fixed order in
 * normalizePoints, may give a boundingQuad, and turns the points into arc or cubic segments in
 * buildSegments. An arc segment carries the left-top corner, width and height of its box, followed
 * by a start angle and sweep in degrees. Each builder indexes its points directly: the moon
 * resizes its points to six, the donut reads eight, and the oval callout reads seven. The moon
 * marks an undrawable shape with NaN coordinates instead of returning early.
 */
#include "shapepath/CurvedPathBuilders.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/CircularArc.h"
#include "geometry/Constants.h"
#include "geometry/FuzzyCompare.h"
#include "recognition/analysis/sshape/PolygonGeometry.h"
#include "shapepath/CubicTangentPoints.h"
#include "shapepath/PathPointOrder.h"
#include "shapepath/QuadrilateralPathBuilders.h"

namespace Vek {
namespace Recognition {

namespace O = PathPointOrder;
typedef PathSegment S;

namespace {

// Coordinate used to mark a point that cannot be computed.
const float NAN_F = std::numeric_limits<float>::quiet_NaN();

// Degrees of a direction, made non-negative.
float positiveDegrees(float degrees) { return degrees < 0 ? degrees + ARC_FULL_SWEEP : degrees; }

float directionDegrees(const PointF& v) { return std::atan2(v.y, v.x) * PATH_DEGREES_PER_RADIAN; }

// An ellipse filling the box, drawn as one whole turn starting at angle 0.
S wholeArc(const RectF& box) { return S(S::TYPE_ARCTO, box.left, box.top, box.getWidth(), box.getHeight(), 0, ARC_FULL_SWEEP); }

// Perpendicular distance from p to the infinite line through a and b.
float distanceToLine(const PointF& p, const PointF& a, const PointF& b)
{
    return p.distanceTo(SShape::footOnLine(p, a, b));
}

} // namespace

// If the first three points turn negatively, swapping points 1 and 3 reverses the order of the
// four, so every circle ends up with the same orientation. The list is then rotated so that its
// top vertex comes first.
void CirclePathBuilder::normalizePoints(PointFVector& points) const
{
    if (O::turn(points[0], points[1], points[2]) < 0)
        std::swap(points[1], points[3]);
    O::startAt(points, O::topVertex(points, 0, 3));
}

// Circles are built unturned whatever their points.
float CirclePathBuilder::shapeAngle(const PointFVector&) const { return 0; }

PathSegmentVector CirclePathBuilder::buildSegments(const PointFVector& p) const
{
    // Points 0 and 2 are opposite corners, so their difference gives the box's width and height.
    return {S(S::TYPE_ARCTO, p[0].x, p[0].y, p[2].x - p[0].x, p[2].y - p[0].y, 0, ARC_FULL_SWEEP)};
}

void EllipsePathBuilder::normalizePoints(PointFVector& points) const { startRectangleAtTop(points); }

PointFVector EllipsePathBuilder::boundingQuad(const PointFVector& points) const
{
    // The box is aligned with the first edge and turned about point 0.
    return turnedBox(points, O::direction(points[1] - points[0]), points[0]);
}

PathSegmentVector EllipsePathBuilder::buildSegments(const PointFVector& p) const
{
    // Width and height are the lengths of the two edges leaving point 0, so the ellipse keeps its
    // proportions when turned.
    return {S(S::TYPE_ARCTO, p[0].x, p[0].y, p[0].distanceTo(p[1]), p[0].distanceTo(p[3]), 0, ARC_FULL_SWEEP)};
}

void MoonPathBuilder::normalizePoints(PointFVector& p) const
{
    // Extra points are dropped and missing ones are default-constructed before any index is read.
    p.resize(6);
    // Makes the arc through point 1 the longer, outer arc. Points 4 and 5 are swapped with it so
    // each stays with its own arc.
    if (arcLength(p[0], p[1], p[2]) < arcLength(p[0], p[3], p[2])) {
        std::swap(p[1], p[3]);
        std::swap(p[4], p[5]);
    }
    if (O::turn(p[0], p[1], p[2]) < 0)
        std::swap(p[0], p[2]);
    // s1 and s2 are how far each arc's apex stands off the chord between the tips.
    const PointF a1 = CircularArc(p[0], p[1], p[2]).apex;
    const PointF a2 = CircularArc(p[0], p[3], p[2]).apex;
    const float s1 = distanceToLine(a1, p[0], p[2]);
    const float s2 = distanceToLine(a2, p[0], p[2]);
    // w runs from the outer centre to the outer apex. The tips are placed at the centre plus w
    // turned a quarter either way, which puts them on the outer circle across from the apex.
    const PointF w = a1 - p[4];
    const PointF centre = p[4];
    p[0] = centre + PointF(w.y, -w.x);
    p[2] = centre + PointF(-w.y, w.x);
    // A flat outer arc gives no ratio: the moon is not drawn (build() refuses non-finite commands).
    p[3] = fuzzyIsNull(s1) ? PointF(NAN_F, NAN_F) : centre + w * (s2 / s1);
    const CircularArc inner(p[0], p[3], p[2]);
    // The inner circle passes through both tips and the inner apex. Collinear points have no
    // centre, and NaN then marks the moon as undrawable.
    p[5] = inner.hasCentre() ? inner.centre : PointF(NAN_F, NAN_F);
}

PointFVector MoonPathBuilder::boundingQuad(const PointFVector& p) const
{
    // Point 1 (the outer apex) shifted half the chord each way, together with the two tips, gives
    // the quad around the outer half circle.
    return {p[1] + (p[2] - p[0]) / 2, p[2], p[0], p[1] + (p[0] - p[2]) / 2};
}

PathSegmentVector MoonPathBuilder::buildSegments(const PointFVector& p) const
{
    // r1 is the outer radius about point 4. r2 is the inner radius about the inner centre, point
    // 5.
    const float r1 = p[0].distanceTo(p[4]), r2 = p[0].distanceTo(p[5]);
    const float start = positiveDegrees(directionDegrees(p[0] - p[5]));
    // Sweep from tip 0 to tip 2 about the inner centre, brought to a non-negative angle.
    const float sweep = positiveDegrees(directionDegrees(p[2] - p[5]) - directionDegrees(p[0] - p[5]));
    // The outer half circle runs from the bottom round the left to the top.
    const float OUTER_START = 90.0f;
    return {S(S::TYPE_ARCTO, p[4].x - r1, p[4].y - r1, 2 * r1, 2 * r1, OUTER_START, ARC_HALF_SWEEP),
            S(S::TYPE_ARCTO, p[5].x - r2, p[5].y - r2, 2 * r2, 2 * r2, start, sweep)};
}

float DonutPathBuilder::shapeAngle(const PointFVector&) const { return 0; }

PathSegmentVector DonutPathBuilder::buildSegments(const PointFVector& p) const
{
    // Two full ellipses: the box of points 0–3 and the box of points 4–7. At least eight points
    // are required.
    return {wholeArc(boundsOf(PointFVector(p.begin(), p.begin() + 4))),
            wholeArc(boundsOf(PointFVector(p.begin() + 4, p.begin() + 8)))};
}

PointFVector HeartPathBuilder::boundingQuad(const PointFVector& points) const
{
    return PointFVector(points.begin(), points.begin() + 4);
}

PathSegmentVector HeartPathBuilder::buildSegments(const PointFVector& points) const
{
    const RectF box = boundsOf(PointFVector(points.begin(), points.begin() + 4));
    const float L = box.left, T = box.top, W = box.getWidth(), H = box.getHeight();
    // at maps fractions of the box to points. The outline starts at the top notch (0.5, 0.15),
    // runs over the right lobe down to the tip (0.5, 1), then over the left lobe and back. The
    // control fractions mirror each other about x = 0.5.
    auto at = [&](float fx, float fy) { return PointF(L + fx * W, T + fy * H); };
    auto cubic = [](const PointF& a, const PointF& b, const PointF& c) {
        return S(S::TYPE_CUBICTO, a.x, a.y, b.x, b.y, c.x, c.y);
    };
    const PointF start = at(0.5f, 0.15f);
    return {S(S::TYPE_MOVETO, start.x, start.y),
            cubic(at(0.5f, 0.12f), at(0.6f, 0), at(0.75f, 0)),
            cubic(at(1, 0), at(1, 0.3f), at(1, 0.3f)),
            cubic(at(1, 0.55f), at(0.85f, 0.77f), at(0.5f, 1)),
            cubic(at(0.15f, 0.77f), at(0, 0.55f), at(0, 0.3f)),
            cubic(at(0, 0.3f), at(0, 0), at(0.25f, 0)),
            cubic(at(0.4f, 0), at(0.5f, 0.12f), at(0.5f, 0.15f))};
}

void OvalCalloutPathBuilder::normalizePoints(PointFVector& p) const
{
    // Only the four box points are reordered. The tail points, from point 4 onward, keep their
    // places.
    PointFVector box(p.begin(), p.begin() + 4);
    startRectangleAtTop(box);
    std::copy(box.begin(), box.end(), p.begin());
    // Orders the two base points by their turn toward the tip, point 6, so the tail is always
    // traced in the same sense.
    if (O::turn(p[4], p[5], p[6]) < 0)
        std::swap(p[4], p[5]);
}

PointFVector OvalCalloutPathBuilder::boundingQuad(const PointFVector& p) const
{
    return PointFVector(p.begin(), p.begin() + 4);
}

PathSegmentVector OvalCalloutPathBuilder::buildSegments(const PointFVector& p) const
{
    const float w = p[0].distanceTo(p[1]), h = p[0].distanceTo(p[3]);
    // A box without width or height has no ellipse to leave the tail from.
    if (fuzzyIsNull(w) || fuzzyIsNull(h))
        return {};
    auto theta = [&](const PointF& q) {
        // Dividing by the box size on each axis makes this the ellipse's parameter angle rather
        // than the point's plain direction from the centre.
        return std::atan2((q.y - p[0].y - h / 2) / h, (q.x - p[0].x - w / 2) / w);
    };
    // The outline leaves the tail's first base point P4 and runs clockwise (screen angles,
    // as the arc command reads them) the long way round to P5, then out to the tip and back.
    const float t4 = theta(p[4]), t5 = theta(p[5]);
    const float start = positiveDegrees(t4 * PATH_DEGREES_PER_RADIAN);
    // The sweep goes from P4 to P5 the long way round. For example, with t4 = 0.5 and t5 = 0.3
    // radians the sweep is 2π − 0.2 radians, leaving the 0.2-radian gap for the tail. A result
    // over a full turn is reduced once.
    float sweep = positiveDegrees((TWO_PI_F - t4 + t5) * PATH_DEGREES_PER_RADIAN);
    if (sweep > ARC_FULL_SWEEP)
        sweep -= ARC_FULL_SWEEP;
    // After the arc ends at P5, the path runs a line to the tip and closes back to P4, the start
    // of the arc.
    return {S(S::TYPE_ARCTO, p[0].x, p[0].y, w, h, start, sweep), S(S::TYPE_LINETO, p[6].x, p[6].y),
            S(S::TYPE_CLOSE, 0, 0)};
}

} // namespace Recognition
} // namespace Vek
