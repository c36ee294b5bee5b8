#ifndef VEK_SHAPEPATH_SHAPEPATHBUILDERREGISTRY_H
#define VEK_SHAPEPATH_SHAPEPATHBUILDERREGISTRY_H

#include "geometry/ShapeInfo.h"
#include "geometry/ShapeType.h"
#include "shapepath/ShapePath.h"
#include "shapepath/ShapePathBuilder.h"

namespace Vek {
namespace Recognition {

// The fixed table of path builders by shape type, built once and read-only afterwards.

// The builder of a shape type; empty for a type without one (Tick, Arc, …).
ShapePathBuilderPtr shapePathBuilderFor(ShapeType type);
// The path type a shape type is drawn as; 0 for a type without a builder or outside 1 … 105.
int shapePathTypeFor(ShapeType type);
// The path of a recognized shape: its type's builder on its recognized points; a default
// path for a type without a builder.
ShapePath buildShapePath(const ShapeInfo& shape);

} // namespace Recognition
} // namespace Vek

#endif
