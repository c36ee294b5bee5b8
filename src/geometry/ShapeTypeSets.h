#ifndef VEK_GEOMETRY_SHAPETYPESETS_H
#define VEK_GEOMETRY_SHAPETYPESETS_H

#include <set>

#include "geometry/ShapeType.h"

namespace Vek {
namespace Recognition {

typedef std::set<ShapeType> ShapeTypeSet;

// Every value 0 .. 108.
const ShapeTypeSet& allShapeTypes();
// The types recognition may report.
const ShapeTypeSet& availableShapeTypes();
// What a context made from a density alone leaves out.
const ShapeTypeSet& defaultDisabledShapeTypes();

} // namespace Recognition
} // namespace Vek

#endif
