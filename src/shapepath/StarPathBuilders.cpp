/*
 * Orders the corners of stars and pentagrams for their polygon builders. A star's given corners
 * are ordered clockwise and rotated so that its top tip comes last. Its reference direction then
 * runs from the centre to that last point. A pentagram given as five tips is expanded into the ten
 * corners of its outline, which are ordered the same way.
 */
#include "shapepath/StarPathBuilders.h"

#include "geometry/Constants.h"
#include "recognition/analysis/sshape/PolygonGeometry.h"
#include "shapepath/PathPointOrder.h"

namespace Vek {
namespace Recognition {

namespace O = PathPointOrder;

namespace {

// The pentagram's inner corners sit this share of the way along each tip-to-tip line:
// (3 − √5) / 2.
const float PENTAGRAM_INNER = 0.763932f * 0.5f;
// A pentagram is drawn from five tips, and its outline has ten corners.
const size_t PENTAGRAM_TIPS = 5;
const size_t PENTAGRAM_CORNERS = 10;

} // namespace

void StarPathBuilder::normalizePoints(PointFVector& points) const
{
    // Only m_corners points are kept.
    points.resize(m_corners);
    O::turnClockwise(points, 1, 2, 3);
    // The list starts one after the top vertex, so the top tip ends up as the last point, which is
    // where referenceDirection reads it.
    O::startAt(points, (O::topVertex(points, 0, m_corners - 1) + 1) % m_corners);
}

float StarPathBuilder::referenceDirection(const PointFVector& points) const
{
    // Upwards (−y) from the centre to the top tip is the canonical pose.
    const PointF up = points.back() - SShape::meanPoint(points);
    // The quarter turn changes the tip axis into the direction of the box's base.
    return O::direction(up) + HALF_PI_F;
}

void PentagramPathBuilder::normalizePoints(PointFVector& tips) const
{
    tips.resize(PENTAGRAM_TIPS);
    O::turnClockwise(tips);
    const PointF* t = tips.data();
    const float k = PENTAGRAM_INNER;
    // Inner corners, each a fraction k of the way along a line between two tips, alternate with
    // the tips. The tips are visited in the order 3, 1, 4, 2, 0.
    PointFVector corners = {t[0] + (t[1] - t[0]) * k, t[3], t[3] + (t[4] - t[3]) * k, t[1],
                            t[1] + (t[2] - t[1]) * k, t[4], t[4] + (t[0] - t[4]) * k, t[2],
                            t[2] + (t[3] - t[2]) * k, t[0]};
    // The same rotation as for stars puts the top vertex last in the ten-corner list.
    O::startAt(corners, (O::topVertex(corners, 0, PENTAGRAM_CORNERS - 1) + 1) % PENTAGRAM_CORNERS);
    tips = corners;
}

PointFVector PentagramPathBuilder::boundingQuad(const PointFVector& p) const
{
    // The box runs along the direction P5 → P3. Its corners come from projecting P7 and P1 onto
    // lines through P9 and through P3 along that direction.
    const PointF u = O::unitOr(p[3] - p[5], PointF(1, 0));
    return {p[9] + u * (p[7] - p[9]).dot(u), p[9] + u * (p[1] - p[9]).dot(u), p[3] + u * (p[1] - p[3]).dot(u),
            p[3] + u * (p[7] - p[3]).dot(u)};
}

} // namespace Recognition
} // namespace Vek
