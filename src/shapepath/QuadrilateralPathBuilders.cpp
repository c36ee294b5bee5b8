/*
 * Puts four-cornered figures into canonical clockwise order and, for some, names the edge or
 * direction that ShapePathBuilder turns to horizontal. Swapping points 1 and 3 (or reversing the
 * order) is how an anticlockwise quad is flipped while point 0 stays put. The start corner chosen
 * decides which side becomes the base that the rotation is measured from.
 */
#include "shapepath/QuadrilateralPathBuilders.h"

#include <algorithm>
#include <cmath>

#include "geometry/Constants.h"
#include "recognition/analysis/sshape/PolygonGeometry.h"
#include "shapepath/PathPointOrder.h"

namespace Vek {
namespace Recognition {

namespace O = PathPointOrder;

namespace {

const size_t CORNERS = 4;
// The parallelogram's reference slant: its sides are told apart by how far from 45° they run.
const float PARALLELOGRAM_SLANT = 0.7853982f;

float absCosine(const PointF& v)
{
    return std::fabs(O::unitOr(v, PointF()).x);
}

float angleBetween(const PointF& a, const PointF& b)
{
    // acos gives the unsigned angle between a and b, in [0, π].
    return std::acos(SShape::clampCos(SShape::cosBetween(a, b)));
}

} // namespace

void startRectangleAtTop(PointFVector& points)
{
    // Swapping 1 and 3 turns 0,1,2,3 into 0,3,2,1, the same cycle in the other direction.
    if (O::turn(points[0], points[1], points[2]) < 0)
        std::swap(points[1], points[3]);
    const size_t top = O::topVertex(points, 0, CORNERS - 1);
    const size_t before = (top + CORNERS - 1) % CORNERS;
    const float fromTop = absCosine(points[(top + 1) % CORNERS] - points[top]);
    const float fromBefore = absCosine(points[top] - points[before]);
    // If the edge arriving at the top corner is the more horizontal one, its first corner starts.
    // For example, with the top at 2 and edge 1 → 2 nearly level, corner 1 comes first.
    O::startAt(points, fromBefore > fromTop ? before : top);
}

void RectanglePathBuilder::normalizePoints(PointFVector& points) const { startRectangleAtTop(points); }

void ParallelogramPathBuilder::normalizePoints(PointFVector& points) const
{
    O::turnClockwise(points);
    // An obtuse corner at P1 makes P1 the start.
    if ((points[0] - points[1]).dot(points[2] - points[1]) < 0)
        O::startAt(points, 1);
    const float withP3 = std::fabs(angleBetween(points[3] - points[0], PointF(1, 0)) - PARALLELOGRAM_SLANT);
    const float withP1 = std::fabs(angleBetween(points[1] - points[0], PointF(1, 0)) - PARALLELOGRAM_SLANT);
    // After the swap, side 0 → 3 is the one whose angle with the x axis lies nearer 45°. Ties keep
    // the order.
    if (withP3 > withP1)
        std::swap(points[1], points[3]);
    // Moving the start two corners on is a half turn of the labels: the order stays clockwise and
    // side 0 → 1 gets the smaller mean y.
    if ((points[0].y + points[1].y) / 2 > (points[2].y + points[3].y) / 2)
        O::startAt(points, 2);
}

std::pair<size_t, size_t> ParallelogramPathBuilder::referenceEdge(const PointFVector&) const { return {0, 3}; }

void IsoscelesTrapezoidPathBuilder::normalizePoints(PointFVector& points) const
{
    if (O::turn(points[0], points[1], points[2]) < 0) {
        std::swap(points[0], points[3]);
        std::swap(points[1], points[2]);
    }
    O::startAt(points, 2);
}

std::pair<size_t, size_t> IsoscelesTrapezoidPathBuilder::referenceEdge(const PointFVector&) const { return {1, 0}; }

void DiamondPathBuilder::normalizePoints(PointFVector& points) const { O::turnClockwise(points); }

float DiamondPathBuilder::shapeAngle(const PointFVector&) const { return 0; }

void RightTrapezoidPathBuilder::normalizePoints(PointFVector& points) const
{
    // Both reorderings make 0 → 3 the shorter of the two sides 0–3 and 1–2, and 1 → 2 the longer.
    const float a = points[0].squareDistance(points[3]), b = points[1].squareDistance(points[2]);
    if (a < b)
        points = {points[3], points[2], points[1], points[0]};
    else
        points = {points[2], points[3], points[0], points[1]};
    // A short side under half the long one is widened to half of it.
    const float shorter = points[0].squareDistance(points[3]), longer = points[1].squareDistance(points[2]);
    const float WIDENING_RATIO = 0.25f;  // of the squared lengths: half the length
    if (shorter < WIDENING_RATIO * longer)
        points[0] = points[3] + (points[1] - points[2]) / 2;
}

PointFVector RightTrapezoidPathBuilder::boundingQuad(const PointFVector& points) const
{
    // P1 + P3 − P2 is the fourth corner of the parallelogram on P1, P2, P3, and it replaces P0.
    return {points[1] + points[3] - points[2], points[1], points[2], points[3]};
}

void QuadrilateralPathBuilder::normalizePoints(PointFVector& points) const
{
    O::turnClockwise(points);
    const O::EdgeChoice edge = O::mostAxisParallelEdge(points, CORNERS - 1, true, false);
    // Starting two corners after the chosen edge makes it edge 2 → 3, the side referenceDirection
    // reads.
    O::startAt(points, (edge.first + 2) % CORNERS);
}

float QuadrilateralPathBuilder::referenceDirection(const PointFVector& points) const
{
    return foldedEdgeDirection(points[3] - points[2], false);
}

} // namespace Recognition
} // namespace Vek
