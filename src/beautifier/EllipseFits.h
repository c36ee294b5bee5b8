#ifndef VEK_BEAUTIFIER_ELLIPSEFITS_H
#define VEK_BEAUTIFIER_ELLIPSEFITS_H

#include "beautifier/FitResources.h"
#include "beautifier/SceneBeautifierSettings.h"
#include "geometry/Point.h"
#include "geometry/ShapeType.h"

namespace Vek {
namespace Beautifier {

// The fits in which one of the two shapes is an Ellipse (its points the corners of its
// box, P0P1 one side and P0P3 the other). Directions count as aligned when the sine of
// the angle between them is below sin(maxAxesAngle). Each returns an empty pointer when
// the pair does not fit; the caller has checked the types and that each shape has the
// points its type's layout reads, all finite.

// The ellipse's box becomes the Rect: long sides aligned, sides within the radius ratios.
FitResourcesPtr fitEllipseInRectangle(const PointFVector& ellipse, const PointFVector& rectangle,
                                      const SceneCircumscriberSettings& settings);

// An Ellipse fitted inside a Diamond (touching its sides), or a Diamond fitted inside an
// Ellipse (its corners on the axes' ends): the long diagonal along the long side.
FitResourcesPtr fitEllipseInDiamond(const PointFVector& ellipse, const PointFVector& diamond,
                                    const SceneCircumscriberSettings& settings);
FitResourcesPtr fitDiamondInEllipse(const PointFVector& diamond, const PointFVector& ellipse,
                                    const SceneCircumscriberSettings& settings);

// An Ellipse fitted inside an Isosceles_Trapezium, or inside an Elongated_Hexagon taken as
// the trapezium whose legs run through its tips: one box side parallel to the base Q0Q1,
// the ellipse as tall as the trapezium and through the point of the leg Q1Q2 that divides
// it as the two bases do.
FitResourcesPtr fitEllipseInQuadrilateral(const PointFVector& ellipse, Recognition::ShapeType quadrilateralType,
                                          const PointFVector& quadrilateral,
                                          const SceneCircumscriberSettings& settings);

// A Rect or Square fitted inside the Ellipse, its corners moved onto it.
FitResourcesPtr fitRectangleInEllipse(const PointFVector& rectangle, const PointFVector& ellipse,
                                      const SceneCircumscriberSettings& settings);

// An Elongated_Hexagon (tips H0 and H3) fitted inside the Ellipse: tips onto the ends of
// the long axis, the other corners onto the ellipse.
FitResourcesPtr fitElongatedHexagonInEllipse(const PointFVector& hexagon, const PointFVector& ellipse,
                                             const SceneCircumscriberSettings& settings);

// An Isosceles_Trapezium or equilateral or isosceles triangle (base P0P1), or a right
// triangle (base P0P2), fitted so that its circumscribed ellipse of the Ellipse's
// proportions becomes the Ellipse.
FitResourcesPtr fitTrapeziumOrTriangleInEllipse(Recognition::ShapeType shapeType, const PointFVector& shape,
                                                const PointFVector& ellipse,
                                                const SceneCircumscriberSettings& settings);

} // namespace Beautifier
} // namespace Vek

#endif
