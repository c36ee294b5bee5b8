/*
 * Builds the solid figures (cube, cylinder), the wave and the upside-down cylinder variant. Each
 * builder first puts its raw points into a fixed order. It then derives a four-corner quad
 * bounding the figure and turns the ordered points into path commands. The figure's rotation comes
 * from the quad's P3 → P2 side.
 */
#include "shapepath/SolidPathBuilders.h"

#include <algorithm>
#include <cmath>

#include "geometry/Constants.h"
#include "shapepath/CubicTangentPoints.h"
#include "shapepath/PathPointOrder.h"

namespace Vek {
namespace Recognition {

namespace O = PathPointOrder;
typedef PathSegment S;
using O::lineTo;
using O::moveTo;

// The direction is shifted into [0, 2π): a direction of −0.1 becomes about 6.183.
float quadBaseDirection(const PointFVector& quad)
{
    const PointF v = quad[2] - quad[3];
    if (v.x == 0 && v.y == 0)
        return 0;
    float a = O::direction(v);
    if (a < 0)
        a += TWO_PI_F;
    // Adding 2π to a tiny negative angle can round up to exactly 2π, which is folded back to 0 to
    // keep the range half-open.
    return a >= TWO_PI_F ? 0.0f : a;
}

void CubePathBuilder::normalizePoints(PointFVector& p) const
{
    // A positive cross product of P0→P1 and P0→P4 means the back corner lies on the other side.
    // Swapping P0 and P2 mirrors the front face so that later steps see one handedness.
    if ((p[1] - p[0]).cross(p[4] - p[0]) > 0)
        std::swap(p[0], p[2]);
}

PointFVector CubePathBuilder::boundingQuad(const PointFVector& p) const
{
    // These are unit vectors along the front face's sides from P3. Coincident points fall back to
    // the x axis so the projections below stay finite.
    const PointF u = O::unitOr(p[0] - p[3], PointF(1, 0)), v = O::unitOr(p[2] - p[3], PointF(1, 0));
    const PointF depth = p[4] - p[1];
    // The depth offset P1→P4 is projected onto each side and used to extend P0 and P2 along their
    // sides. The quad's corners are therefore extended P0, P4, extended P2 and P3.
    return {p[0] + u * depth.dot(u), p[4], p[2] + v * depth.dot(v), p[3]};
}

float CubePathBuilder::shapeAngle(const PointFVector& quad) const { return quadBaseDirection(quad); }

PathSegmentVector CubePathBuilder::buildSegments(const PointFVector& p) const
{
    // A front face without its two sides at P3 has no depth to draw.
    if (p[0] == p[3] || p[2] == p[3])
        return {};
    const PointF depth = p[4] - p[1];
    // x and y are the back corners above P0 and P2, shifted by the same depth as P1 → P4.
    const PointF x = p[0] + depth, y = p[2] + depth;
    // The outline runs around the front face, then along the top face P0 → x → P4 → P1. A second
    // subpath draws the right face's edges P4 → y → P2.
    return {moveTo(p[0]), lineTo(p[1]), lineTo(p[2]), lineTo(p[3]), lineTo(p[0]), lineTo(x),
            lineTo(p[4]), lineTo(p[1]), moveTo(p[4]), lineTo(y), lineTo(p[2])};
}

void CylinderPathBuilder::normalizePoints(PointFVector& p) const
{
    // The negated test also catches a zero cross product, treating a degenerate layout as the
    // wrong winding. Both swaps mirror the figure left to right.
    if (!((p[1] - p[0]).cross(p[2] - p[0]) > 0)) {
        std::swap(p[0], p[3]);
        std::swap(p[1], p[2]);
    }
}

PointFVector CylinderPathBuilder::boundingQuad(const PointFVector& p) const
{
    // d is the offset from the midpoint of the top side P1–P2 to the rim point P4, half the
    // ellipse's height. The top corners move out by d and the bottom corners by −d.
    const PointF d = p[4] - (p[1] + p[2]) / 2;
    return {p[1] + d, p[2] + d, p[3] - d, p[0] - d};
}

float CylinderPathBuilder::shapeAngle(const PointFVector& quad) const { return quadBaseDirection(quad); }

PathSegmentVector CylinderPathBuilder::buildSegments(const PointFVector& p) const
{
    const PointF d = p[4] - (p[1] + p[2]) / 2;
    // The top side's length gives the ellipse width, and twice |d| gives its full height. For
    // example, d = (0, −3) gives h = 6.
    const float w = p[1].distanceTo(p[2]), h = 2 * std::hypot(d.x, d.y);
    const PointF top = p[1] + d, bottom = p[0] + d;
    return {S(S::TYPE_ARCTO, top.x, top.y, w, h, 0, ARC_FULL_SWEEP), lineTo(p[3]),
            S(S::TYPE_ARCTO, bottom.x, bottom.y, w, h, 0, ARC_HALF_SWEEP), lineTo(p[1])};
}

void CylinderFusionPathBuilder::normalizePoints(PointFVector& p) const
{
    // When P0's y is smaller than P1's y, the figure is treated as upside down. The rim point is
    // mirrored onto the other end, beside the midpoint of P0–P3, using the old indices. Only after
    // that are the top and bottom pairs swapped. After the flip, the normal cylinder ordering is
    // applied.
    if (p[0].y < p[1].y) {
        p[4] = (p[0] + p[3]) / 2 - (p[4] - (p[1] + p[2]) / 2);
        std::swap(p[0], p[1]);
        std::swap(p[2], p[3]);
    }
    CylinderPathBuilder::normalizePoints(p);
}

void WavePathBuilder::normalizePoints(PointFVector& p) const
{
    // Only the first eight points are kept.
    p.resize(8);
    // A negative turn at P0, P3, P4 means the outline winds the other way, so the whole list is
    // reversed.
    if (O::turn(p[0], p[3], p[4]) < 0)
        std::reverse(p.begin(), p.end());
    // The list starts from whichever of the two curve starts, P0 or P4, is leftmost.
    O::startAt(p, O::leftmostVertex(p, {0, 4}));
    // If the first curve still bends the wrong way, the list restarts at index 3 and reorders its
    // tail.
    if (O::turn(p[0], p[1], p[2]) < 0) {
        O::startAt(p, 3);
        O::reverseTail(p);
    }
}

PointFVector WavePathBuilder::boundingQuad(const PointFVector& p) const
{
    const bool hangs = O::turn(p[0], p[1], p[2]) < 0;
    // When the first curve hangs, the chord is taken reversed. This turns the box's direction by π
    // so the wave is not read as upside down.
    const float alpha = O::direction(hangs ? p[0] - p[3] : p[3] - p[0]);
    return turnedCurveBox({p[0], p[3], p[4], p[7]}, PointFVector(p.begin(), p.begin() + 8), alpha,
                          (p[0] + p[4]) / 2, true, PointF());
}

PathSegmentVector WavePathBuilder::buildSegments(const PointFVector& p) const
{
    // Two cubic curves are joined by straight sides, and the path is closed back to P0.
    return {moveTo(p[0]), S(S::TYPE_CUBICTO, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y), lineTo(p[4]),
            S(S::TYPE_CUBICTO, p[5].x, p[5].y, p[6].x, p[6].y, p[7].x, p[7].y), S(S::TYPE_CLOSE, 0, 0)};
}

} // namespace Recognition
} // namespace Vek
