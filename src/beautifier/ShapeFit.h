#ifndef VEK_BEAUTIFIER_SHAPEFIT_H
#define VEK_BEAUTIFIER_SHAPEFIT_H

#include <cstddef>

#include "beautifier/FitResources.h"
#include "beautifier/SceneBeautifierSettings.h"
#include "geometry/ShapeInfo.h"

namespace Vek {
namespace Beautifier {

// How well, and by which move, `fitted` fits to `reference` (drawn inside or around it);
// `reference` does not move. The fits are tried by the fitted shape's type first (a
// Circle into a shape, an Ellipse into a rectangle, diamond or trapezium, a triangle into
// its own kind as the medial triangle), and only when that gives none by the reference's
// type (a shape into a Circle or an Ellipse, a star into its polygon). Empty for any
// other pair, and for a shape lacking the points its type's layout reads or with a point
// that is not finite (a Hexagram has no properties, so never fits).
FitResourcesPtr fitShapeTo(const Recognition::ShapeInfo& fitted, const Recognition::ShapeInfo& reference,
                           const SceneCircumscriberSettings& settings);

// The fewest recognized points the fits read for a type (0 for a type they never read).
size_t fitPointCount(Recognition::ShapeType type);

} // namespace Beautifier
} // namespace Vek

#endif
