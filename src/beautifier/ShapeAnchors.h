#ifndef VEK_BEAUTIFIER_SHAPEANCHORS_H
#define VEK_BEAUTIFIER_SHAPEANCHORS_H

#include <cstddef>

#include "geometry/Point.h"
#include "geometry/ShapeType.h"

namespace Vek {
namespace Beautifier {

// The anchor points of a shape, by type, from its recognized points P: vertices (corners
// and axis ends that other objects may attach to) and middle points (points half-way
// along its sides or arcs). A shape whose points do not fit its type's layout
// (fitsShapeLayout) has none.

// Number of vertices; 0 when the points do not fit the type.
size_t shapeVertexCount(Recognition::ShapeType type, const PointFVector& points);
// Vertex `index`; the infinite point at or beyond the count, and for a Pentagram corner
// whose two lines are parallel.
PointF shapeVertex(Recognition::ShapeType type, const PointFVector& points, size_t index);

// Number of middle points; 0 when the points do not fit the type.
size_t shapeMiddlePointCount(Recognition::ShapeType type, const PointFVector& points);
// Middle point `index`; the infinite point at or beyond the count.
PointF shapeMiddlePoint(Recognition::ShapeType type, const PointFVector& points, size_t index);

} // namespace Beautifier
} // namespace Vek

#endif
