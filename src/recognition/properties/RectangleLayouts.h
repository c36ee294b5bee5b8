#ifndef VEK_RECOGNITION_PROPERTIES_RECTANGLELAYOUTS_H
#define VEK_RECOGNITION_PROPERTIES_RECTANGLELAYOUTS_H

#include "geometry/Point.h"
#include "geometry/Rect.h"

namespace Vek {
namespace Recognition {

// The ideal points of a shape type placed in a rectangle, in the order the
// type's properties expect them.
namespace RectangleLayouts {

PointFVector corners(const RectF& r);
PointFVector bracket(const RectF& r);
PointFVector line(const RectF& r);
PointFVector angle(const RectF& r);
PointFVector tick(const RectF& r);
PointFVector triangle(const RectF& r);
PointFVector rightTriangle(const RectF& r);
PointFVector diamond(const RectF& r);
PointFVector parallelogram(const RectF& r);
PointFVector trapezium(const RectF& r);
PointFVector isoscelesTrapezium(const RectF& r);
PointFVector rightTrapezium(const RectF& r);
PointFVector lShape(const RectF& r);
PointFVector chevron(const RectF& r);
PointFVector hexagon(const RectF& r);
PointFVector star4(const RectF& r);
PointFVector cross(const RectF& r);

} // namespace RectangleLayouts

} // namespace Recognition
} // namespace Vek

#endif
