#ifndef VEK_BEAUTIFIER_POLYGONFITS_H
#define VEK_BEAUTIFIER_POLYGONFITS_H

#include "beautifier/FitResources.h"
#include "beautifier/SceneBeautifierSettings.h"
#include "geometry/Point.h"

namespace Vek {
namespace Beautifier {

// The fits of polygons into polygons of their own family. Each returns an empty pointer
// when the pair does not fit; the caller has checked the types and that each shape has
// the points its type's layout reads, all finite.

// A Triangle_Equilateral drawn inside another at about half its side becomes its medial
// triangle: side halved, centred, the side facing Q0Q2 parallel to it.
FitResourcesPtr fitMedialEquilateralTriangle(const PointFVector& inner, const PointFVector& outer,
                                             const SceneCircumscriberSettings& settings);

// A Triangle_Isosceles drawn inside another becomes the medial triangle
// mid(Q0, Q2), mid(Q1, Q2), mid(Q0, Q1): base and height each within a fifth of it.
FitResourcesPtr fitMedialIsoscelesTriangle(const PointFVector& inner, const PointFVector& outer,
                                           const SceneCircumscriberSettings& settings);

// A star fitted into a regular polygon (a Star5 or Pentagram in a Pentagon_Equilateral,
// ρ = 0.618034; a Star6 or Hexagram in a Hexagon, ρ = 0.57735027): `tips` are the star's
// points compared (its outer corners, or its points as recognized), scaled so that
// |tips[0] − tips[last]| is ρ times |Q0 − Q[last]|, one of its edges parallel to the
// polygon's diagonal Q0Q2 and near it. `star` is every recognized point, for its centre.
FitResourcesPtr fitStarInPolygon(const PointFVector& star, const PointFVector& tips, const PointFVector& polygon,
                                 double expectedRatio, const SceneCircumscriberSettings& settings);

} // namespace Beautifier
} // namespace Vek

#endif
