#ifndef VEK_BEAUTIFIER_SHAPEOUTLINES_H
#define VEK_BEAUTIFIER_SHAPEOUTLINES_H

#include "beautifier/OutlinePrimitive.h"
#include "geometry/ShapeType.h"

namespace Vek {
namespace Beautifier {

// The drawn outline of a shape, by type, from its recognized points P, in drawing order:
// segments, elliptic arcs and cubic curves. Empty for the types without an outline rule
// (Arrow, DoubleArrow, the braces, Tick, ...) and for points that do not fit the type's
// layout (fitsShapeLayout). A circular arc through three
// points without a usable circle (collinear or coincident points) is drawn as the
// segment from its first point to its last.
OutlinePrimitiveVector shapeOutline(Recognition::ShapeType type, const PointFVector& points);

} // namespace Beautifier
} // namespace Vek

#endif
