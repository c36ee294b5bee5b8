#ifndef VEK_BEAUTIFIER_CIRCLEFITS_H
#define VEK_BEAUTIFIER_CIRCLEFITS_H

#include "beautifier/FitResources.h"
#include "beautifier/SceneBeautifierSettings.h"
#include "geometry/Point.h"
#include "geometry/ShapeType.h"

namespace Vek {
namespace Beautifier {

// The fits in which one of the two shapes is a Circle (its points the corners of its box:
// centre the middle of P0 and P2, radius a quarter of |P0P1| + |P0P3|). Each returns an
// empty pointer when the pair does not fit; the caller has checked the types and that
// each shape has the points its type's layout reads, all finite.

// The circle fitted inside the reference (an Ellipse, Star4, Star5, Star6, Cross,
// Hexagon, Square, Pentagon_Equilateral, Triangle_Equilateral, Pentagram or Hexagram):
// centred on its points' mean, its radius the distance from there to the reference's
// inner point (the end of an ellipse's minor axis, a star's first inner corner, a
// cross's P0, otherwise the middle of P0P1).
FitResourcesPtr fitCircleInShape(const PointFVector& circle, Recognition::ShapeType referenceType,
                                 const PointFVector& reference, const SceneCircumscriberSettings& settings);

// The circle fitted as the incircle of a Triangle_Isosceles (base Q0Q1, apex Q2) or of a
// right triangle (right angle at Q2).
FitResourcesPtr fitCircleInTriangle(const PointFVector& circle, Recognition::ShapeType triangleType,
                                    const PointFVector& triangle, const SceneCircumscriberSettings& settings);

// The shape fitted inside the circle: its centre (the mean of its points, or for a
// trapezium and the isosceles and right triangles the centre of the circle through P0,
// P1 and P2) moved onto the circle's and its radius (to an ellipse's major axis end, a
// cross's P1, otherwise P0) scaled to the circle's, without turning it.
FitResourcesPtr fitShapeInCircle(Recognition::ShapeType shapeType, const PointFVector& shape,
                                 const PointFVector& circle, const SceneCircumscriberSettings& settings);

} // namespace Beautifier
} // namespace Vek

#endif
