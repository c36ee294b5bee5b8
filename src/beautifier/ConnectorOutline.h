#ifndef VEK_BEAUTIFIER_CONNECTOROUTLINE_H
#define VEK_BEAUTIFIER_CONNECTOROUTLINE_H

#include "beautifier/OutlinePrimitive.h"
#include "geometry/ConnectorInfo.h"

namespace Vek {
namespace Beautifier {

// Length of an arrow head along the body and half its width, in input units: fixed,
// whatever the density or the beautifier's arrow size.
const float ARROW_HEAD_LENGTH = 25.0f;
const float ARROW_HEAD_HALF_WIDTH = 12.5f;

// The begin point, the bend points in order, then the end point.
PointFVector connectorVertices(const Recognition::ConnectorInfo& connector);

// Bend count + 1 midpoints of consecutive vertices; none for a curved connector.
size_t connectorMiddlePointCount(const Recognition::ConnectorInfo& connector);

// The body (one curve for a curved connector, else one segment per pair of consecutive
// vertices), then the head at the begin end, then the head at the end end. A curved
// connector without bend points has no control points: its body is the segment from
// begin to end.
OutlinePrimitiveVector connectorOutline(const Recognition::ConnectorInfo& connector);

// Appends the arrow head of point type `endType` at `tip`, opening towards `neighbour`:
// an open head (type 1) adds two segments A–T, T–B; a closed head (type 2) the triangle
// A–B, B–T, T–A; any other type, or a neighbour equal to the tip, adds nothing.
void appendArrowHead(const PointF& tip, const PointF& neighbour, int endType, OutlinePrimitiveVector& outline);

} // namespace Beautifier
} // namespace Vek

#endif
