#ifndef VEK_RECOGNITION_ANALYSIS_RELEVANCE_SHAPEOUTLINE_H
#define VEK_RECOGNITION_ANALYSIS_RELEVANCE_SHAPEOUTLINE_H

#include "geometry/Point.h"
#include "geometry/Rect.h"
#include "geometry/ShapeType.h"

namespace Vek {
namespace Recognition {

// Whether the ideal points of the type are themselves its outline polygon.
bool isOutlinePolygonType(ShapeType type);

// The closed outline of a proposed shape: the ideal points for polygon types; the
// sampled curves of Moon, Heart and OvalCallout, which also replace `bounds` by the
// outline's box; empty for Circle and Ellipse (graded analytically) and every other type.
PointFVector shapeOutline(const PointFVector& points, ShapeType type, RectF& bounds);

} // namespace Recognition
} // namespace Vek

#endif
