/*
 * Puts each polygon family's corners into its canonical order in place, on the copy that
 * ShapePathBuilder::build makes: clockwise, and starting at a fixed corner. Families that resize
 * drop any points past their layout's count. Because build has already rejected inputs shorter
 * than minimumPoints, resize never pads. The start chosen here and the pair a referenceEdge
 * override returns must agree, since that edge is taken as horizontal in the canonical pose.
 */
#include "shapepath/PolygonPathBuilders.h"

#include <algorithm>
#include <cmath>

#include "shapepath/PathPointOrder.h"

namespace Vek {
namespace Recognition {

namespace O = PathPointOrder;

namespace {

void reverseWhenAnticlockwise(PointFVector& points)
{
    // A negative signed area marks the anticlockwise order that the callers flip.
    if (O::signedArea(points) < 0)
        O::reverseTail(points);
}

// 1 for a horizontal edge and 0 for a vertical one, so a larger value means a more horizontal
// edge.
float absCosine(const PointF& v) { return std::fabs(O::unitOr(v, PointF()).x); }

} // namespace

void RegularPentagonPathBuilder::normalizePoints(PointFVector& points) const
{
    const size_t n = 5;
    points.resize(n);
    O::turnClockwise(points);
    const O::EdgeChoice edge = O::mostAxisParallelEdge(points, n - 1, true, true);
    // Starting three corners after the chosen edge makes that edge 2 → 3 of the new order. With
    // the edge at 1 → 2, corner 4 comes first.
    O::startAt(points, (edge.first + 3) % n);
}

void RegularHexagonPathBuilder::normalizePoints(PointFVector& points) const
{
    const size_t n = 6;
    points.resize(n);
    O::turnClockwise(points);
    const O::EdgeChoice edge = O::mostAxisParallelEdge(points, 3, false, false);
    const size_t first = edge.first, opposite = (first + 3) % n;
    // A regular hexagon's side three corners on is parallel to the chosen one. Of the two, the
    // side with the smaller y (or x, for a vertical pair) starts the outline. For example, sides
    // at y 10 and y 50 start at the first.
    const bool fartherSide = edge.horizontal ? points[first].y > points[opposite].y
                                             : points[first].x > points[opposite].x;
    O::startAt(points, fartherSide ? opposite : first);
}

float RegularHexagonPathBuilder::referenceDirection(const PointFVector& points) const
{
    // After normalizePoints, side 0 → 1 is that chosen side.
    return foldedEdgeDirection(points[1] - points[0], false);
}

void LShapePathBuilder::normalizePoints(PointFVector& points) const { reverseWhenAnticlockwise(points); }

void CrossPathBuilder::normalizePoints(PointFVector& points) const
{
    const size_t n = 12;
    points.resize(n);
    O::turnClockwise(points);
    const size_t top = O::topVertex(points, 0, 9, 3);
    const size_t other = (top + 3) % n;
    // The edges leaving the top corner and the corner three later are compared, and the more
    // horizontal one wins. Ties keep the top corner.
    const float fromTop = absCosine(points[(top + 1) % n] - points[top]);
    const float fromOther = absCosine(points[(other + 1) % n] - points[other]);
    O::startAt(points, fromOther > fromTop ? other : top);
}

void ChevronPathBuilder::normalizePoints(PointFVector& points) const { reverseWhenAnticlockwise(points); }

std::pair<size_t, size_t> ChevronPathBuilder::referenceEdge(const PointFVector&) const { return {1, 2}; }

void ElongatedHexagonPathBuilder::normalizePoints(PointFVector& points) const
{
    O::turnClockwise(points);
    // Of corners 1 and 4, the one with the smaller x becomes the start. Ties give 1.
    O::startAt(points, points[1].x > points[4].x ? 4 : 1);
}

std::pair<size_t, size_t> ElongatedHexagonPathBuilder::referenceEdge(const PointFVector&) const { return {0, 1}; }

void RightPentagonPathBuilder::normalizePoints(PointFVector& points) const
{
    if (O::turn(points[0], points[1], points[2]) < 0) {
        // Swapping 0↔3 and 1↔2 turns 0,1,2,3,4 into 3,2,1,0,4, which is the same cycle reversed,
        // with only four points moved.
        std::swap(points[0], points[3]);
        std::swap(points[1], points[2]);
    }
    O::startAt(points, 3);
}

void BlockArrowPathBuilder::normalizePoints(PointFVector& points) const
{
    O::turnClockwise(points);
    O::startAt(points, 2);
}

std::pair<size_t, size_t> BlockArrowPathBuilder::referenceEdge(const PointFVector&) const { return {0, 1}; }

void BlockDoubleArrowPathBuilder::normalizePoints(PointFVector& points) const
{
    O::turnClockwise(points);
    // The other candidate, 7, lies five corners on in the ten-corner outline.
    O::startAt(points, O::leftVertexFirstByX(points, 2, 3) == 2 ? 2 : 7);
}

std::pair<size_t, size_t> BlockDoubleArrowPathBuilder::referenceEdge(const PointFVector&) const { return {0, 1}; }

void NotchedArrowPathBuilder::normalizePoints(PointFVector& points) const
{
    O::turnClockwise(points);
    O::startAt(points, 6);
}

namespace {

// Six corners: the box's four, then the tail's tip and notch in either order, the tail's
// other foot being the box corner beside it. That foot is written out again, so the tail
// has its three points and the box its corners at 0 … 3 as with seven.
void completeCornerTail(PointFVector& points)
{
    const PointF &sideStart = points[3], &sideEnd = points[0];
    // The same side 3 → 0 serves for both points, so |turn| ranks 4 and 5 by how far they stand
    // out from it. The farther one counts as the tip, and a tie counts as 4.
    const float out4 = std::fabs(O::turn(sideStart, sideEnd, points[4]));
    const float out5 = std::fabs(O::turn(sideStart, sideEnd, points[5]));
    if (out4 >= out5)
        points.insert(points.begin() + 4, sideStart);  // corner, tip, notch
    else
        points.push_back(sideEnd);  // notch, tip, corner
}

} // namespace

void RectCalloutPathBuilder::normalizePoints(PointFVector& points) const
{
    // Completion must come first, because the swap below reads points[6].
    if (points.size() == 6)
        completeCornerTail(points);
    if (O::turn(points[0], points[1], points[2]) < 0) {
        std::swap(points[0], points[3]);
        std::swap(points[1], points[2]);
        // The first two swaps reverse the body's four corners and this one reverses the tail's
        // three points, so both run the other way.
        std::swap(points[4], points[6]);
    }
    O::startAt(points, 1);
}

void FlowchartCardPathBuilder::normalizePoints(PointFVector& points) const
{
    const bool anticlockwise = O::turn(points[0], points[1], points[2]) < 0;
    if (anticlockwise)
        O::reverseTail(points);
    // Reversing moves the corners' indices, so the start index differs with the direction found.
    O::startAt(points, anticlockwise ? 1 : 3);
}

} // namespace Recognition
} // namespace Vek
