/*
 * Gives open figures a plain straight path. A line uses its own two points; the single and double
 * arrows use the shaft from P0 to P3. Every angle here is 0.
 */
#include "shapepath/LinePathBuilders.h"

#include "shapepath/CubicTangentPoints.h"
#include "shapepath/PathPointOrder.h"

namespace Vek {
namespace Recognition {

namespace {

PathSegmentVector shaft(const PointF& from, const PointF& to)
{
    // Two commands: a MOVETO to `from` and a LINETO to `to`.
    return {PathPointOrder::moveTo(from), PathPointOrder::lineTo(to)};
}

} // namespace

float UnknownPathBuilder::shapeAngle(const PointFVector&) const { return 0; }

PointFVector LinePathBuilder::boundingQuad(const PointFVector& points) const
{
    // A quad with no width: the segment P0–P1 traced out and back.
    return {points[0], points[1], points[1], points[0]};
}

float LinePathBuilder::shapeAngle(const PointFVector&) const { return 0; }

PathSegmentVector LinePathBuilder::buildSegments(const PointFVector& points) const
{
    return shaft(points[0], points[1]);
}

PointFVector ArrowPathBuilder::boundingQuad(const PointFVector& points) const
{
    // The box is turned to the direction from the tip P0 to the tail P3 and anchored at P0.
    return turnedBox(points, PathPointOrder::direction(points[3] - points[0]), points[0]);
}

float ArrowPathBuilder::shapeAngle(const PointFVector&) const { return 0; }

PathSegmentVector ArrowPathBuilder::buildSegments(const PointFVector& points) const
{
    // Only the shaft from tip to tail; the barbs P1 and P2 are not in the path.
    return shaft(points[0], points[3]);
}

float DoubleArrowPathBuilder::shapeAngle(const PointFVector&) const { return 0; }

PathSegmentVector DoubleArrowPathBuilder::buildSegments(const PointFVector& points) const
{
    return shaft(points[0], points[3]);
}

} // namespace Recognition
} // namespace Vek
