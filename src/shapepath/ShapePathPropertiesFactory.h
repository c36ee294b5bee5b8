#ifndef VEK_SHAPEPATH_SHAPEPATHPROPERTIESFACTORY_H
#define VEK_SHAPEPATH_SHAPEPATHPROPERTIESFACTORY_H

#include "shapepath/ShapePathProperties.h"

namespace Vek {
namespace Recognition {

// Tolerances of the tidying every new path gets.
const float PATH_AXIS_TOLERANCE_DEGREES = 15.0f;   // angles this close to an axis snap onto it
const float PATH_RECTIFY_TOLERANCE = 0.125f;       // coordinates this close are merged
const float PATH_ANGLE_ROUNDING_TOLERANCE = 0.125f;  // angles this close to a whole degree are rounded

// The properties of a new path of `type` (0 … 40; connectors have no entry): the type's
// class made with the values, then snapped to the axes, rectified and its angle rounded,
// in this order. Empty for a type without an entry.
ShapePathPropertiesPtr makeShapePathProperties(int type, const PathSegmentVector& segments, float angleDegrees);

} // namespace Recognition
} // namespace Vek

#endif
