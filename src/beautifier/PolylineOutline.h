#ifndef VEK_BEAUTIFIER_POLYLINEOUTLINE_H
#define VEK_BEAUTIFIER_POLYLINEOUTLINE_H

#include <cstddef>

#include "beautifier/OutlinePrimitive.h"
#include "geometry/Point.h"

namespace Vek {
namespace Beautifier {

// Anchors and outline of a list of points drawn open (a polyline) or closed (a polygon,
// whose closing side runs from the last point back to the first).

// The point at `index`; the infinite point beyond the end.
PointF pointOrMissing(const PointFVector& points, size_t index);

// Open: n − 1 sides for n points (0 for none); closed: n.
size_t sideCount(size_t pointCount, bool closed);

// Midpoint of side `index` (points index and index + 1, the closing side last); the
// infinite point beyond the last side.
PointF sideMidpoint(const PointFVector& points, size_t index, bool closed);

// Appends one segment per side, in order; equal consecutive points give a segment of
// no length, which stays.
void appendSides(const PointFVector& points, bool closed, OutlinePrimitiveVector& outline);

} // namespace Beautifier
} // namespace Vek

#endif
