/*
 * Orders a triangle's three corners so the apex comes first and the base follows. Each builder
 * then either gives a reference direction from the base or names the edge the polygon builder
 * measures. General and equilateral triangles take as base the edge found by an axis-parallel
 * search. Isosceles and right triangles use fixed positions from their layout.
 */
#include "shapepath/TrianglePathBuilders.h"

#include <algorithm>

#include "shapepath/PathPointOrder.h"

namespace Vek {
namespace Recognition {

namespace O = PathPointOrder;

namespace {

const size_t TRIANGLE_CORNERS = 3;
// The apex sits two places after the first corner of the chosen base.
const size_t APEX_OFFSET = 2;

// The corners are turned clockwise, and the list restarts two places after the chosen edge's first
// corner, so that edge becomes P1 → P2. For example, edge.first = 0 gives the start (0 + 2) % 3 =
// 2, so old P0 and P1 become the new P1 and P2.
void baseFromEdgeSearch(PointFVector& points, bool horizontalOnly)
{
    O::turnClockwise(points);
    const O::EdgeChoice edge = O::mostAxisParallelEdge(points, TRIANGLE_CORNERS - 1, true, horizontalOnly);
    O::startAt(points, (edge.first + APEX_OFFSET) % TRIANGLE_CORNERS);
}

} // namespace

void EquilateralTrianglePathBuilder::normalizePoints(PointFVector& points) const
{
    baseFromEdgeSearch(points, true);
}

float EquilateralTrianglePathBuilder::referenceDirection(const PointFVector& points) const
{
    // The reference direction comes from the base taken as P2 → P1.
    return foldedEdgeDirection(points[1] - points[2], true);
}

void IsoscelesTrianglePathBuilder::normalizePoints(PointFVector& points) const
{
    // The layout's apex, P2, becomes P0.
    O::startAt(points, 2);
    // A negative turn swaps the base corners so every isosceles triangle is wound the same way.
    if (O::turn(points[0], points[1], points[2]) < 0)
        std::swap(points[1], points[2]);
}

// The base edge is measured from P2 to P1.
std::pair<size_t, size_t> IsoscelesTrianglePathBuilder::referenceEdge(const PointFVector&) const { return {2, 1}; }

void RightTrianglePathBuilder::normalizePoints(PointFVector& points) const
{
    // Rotating so that P1 comes first puts the right angle's corner at P0. A negative turn then
    // swaps P0 and P2 to fix the winding.
    O::startAt(points, 1);
    if (O::turn(points[0], points[1], points[2]) < 0)
        std::swap(points[0], points[2]);
}

// The base edge runs from the right angle's corner P0 to the far corner P2.
std::pair<size_t, size_t> RightTrianglePathBuilder::referenceEdge(const PointFVector&) const { return {0, 2}; }

void TrianglePathBuilder::normalizePoints(PointFVector& points) const { baseFromEdgeSearch(points, false); }

float TrianglePathBuilder::referenceDirection(const PointFVector& points) const
{
    return foldedEdgeDirection(points[1] - points[2], false);
}

} // namespace Recognition
} // namespace Vek
