/*
 * Chooses and runs a fit of one recognized shape against another, based on their two types.
 * fitShapeTo first requires both shapes to have at least fitPointCount points for their type, all
 * of them finite. It then asks fitByFittedType, which branches on the fitted shape's type, and
 * only when that returns an empty pointer does it ask fitByReferenceType, which branches on the
 * reference's type. The geometry itself is done by the fit helpers; this code only picks one and
 * passes the points and settings through.
 */
#include "beautifier/ShapeFit.h"

#include <algorithm>

#include "beautifier/CircleFits.h"
#include "beautifier/EllipseFits.h"
#include "beautifier/PolygonFits.h"
#include "recognition/properties/FinitePoints.h"

namespace Vek {
namespace Beautifier {

using namespace Recognition;

namespace {

// A star's tips over its polygon's side: the pentagram's diagonal ratio 1/φ, and
// 1/√3 for six points.
const double FIVE_POINT_STAR_RATIO = 0.618034;
const double SIX_POINT_STAR_RATIO = 0.57735027;

// Linear search of the listed types; true when `type` is among them.
bool isOneOf(ShapeType type, std::initializer_list<ShapeType> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool isRightTriangle(ShapeType type) { return type == Triangle_RightAngled || type == Triangle_RightAngled_Isosceles; }

// The outer corners of a star drawn as alternating outer and inner corners.
PointFVector everyOther(const PointFVector& points, size_t count)
{
    PointFVector tips;
    // Reads points[0], [2], … [2·count − 2]. For a Star6 with 12 points, count 6 reads indexes 0
    // through 10. The usable check in fitShapeTo guarantees 10 points for Star5 and 12 for Star6
    // before this runs.
    for (size_t i = 0; i < count; ++i)
        tips.push_back(points[2 * i]);
    return tips;
}

// An empty result here is not final: fitShapeTo then tries fitByReferenceType. So a Circle into an
// Ellipse is handled here, while an Ellipse into a Circle is left to the reference switch.
FitResourcesPtr fitByFittedType(ShapeType ti, const PointFVector& p, ShapeType tj, const PointFVector& q,
                                const SceneCircumscriberSettings& s)
{
    if (ti == Circle) {
        if (isOneOf(tj, {Ellipse, Star4, Star5, Star6, Cross, Hexagon, Square, Pentagon_Equilateral,
                         Triangle_Equilateral, Pentagram, Hexagram}))
            return fitCircleInShape(p, tj, q, s);
        // Isosceles and right triangles go to the triangle circle fit, while the equilateral
        // triangle goes through fitCircleInShape above.
        if (tj == Triangle_Isosceles || isRightTriangle(tj))
            return fitCircleInTriangle(p, tj, q, s);
    } else if (ti == Ellipse) {
        if (tj == Recognition::Rect)
            return fitEllipseInRectangle(p, q, s);
        if (tj == Diamond)
            return fitEllipseInDiamond(p, q, s);
        if (tj == Isosceles_Trapezium || tj == Elongated_Hexagon)
            return fitEllipseInQuadrilateral(p, tj, q, s);
    } else if (ti == Triangle_Equilateral && tj == Triangle_Equilateral) {
        return fitMedialEquilateralTriangle(p, q, s);
    } else if (ti == Triangle_Isosceles && tj == Triangle_Isosceles) {
        return fitMedialIsoscelesTriangle(p, q, s);
    }
    return FitResourcesPtr();
}

// Reached only when fitByFittedType found no fit. This branches on the reference's type instead,
// so a shape is fitted into a Circle, an Ellipse, or the polygon a star is built on.
FitResourcesPtr fitByReferenceType(ShapeType ti, const PointFVector& p, ShapeType tj, const PointFVector& q,
                                   const SceneCircumscriberSettings& s)
{
    switch (tj) {
    case Circle:
        if (isOneOf(ti, {Ellipse, Recognition::Rect, Star4, Star5, Star6, Cross, Hexagon, Square, Isosceles_Trapezium,
                         Pentagon_Equilateral, Triangle_Equilateral, Triangle_Isosceles, Triangle_RightAngled,
                         Triangle_RightAngled_Isosceles, Pentagram, Hexagram}))
            return fitShapeInCircle(ti, p, q, s);
        break;
    case Ellipse:
        if (ti == Recognition::Rect || ti == Square)
            return fitRectangleInEllipse(p, q, s);
        if (ti == Elongated_Hexagon)
            return fitElongatedHexagonInEllipse(p, q, s);
        if (ti == Diamond)
            return fitDiamondInEllipse(p, q, s);
        if (isOneOf(ti, {Isosceles_Trapezium, Triangle_Equilateral, Triangle_Isosceles, Triangle_RightAngled,
                         Triangle_RightAngled_Isosceles}))
            return fitTrapeziumOrTriangleInEllipse(ti, p, q, s);
        break;
    case Hexagon:
        // A Star6 is passed with its six outer corners (every other one of its twelve points) as
        // the star's tips. A Hexagram passes its own six points for both arguments.
        if (ti == Star6)
            return fitStarInPolygon(p, everyOther(p, 6), q, SIX_POINT_STAR_RATIO, s);
        if (ti == Hexagram)
            return fitStarInPolygon(p, p, q, SIX_POINT_STAR_RATIO, s);
        break;
    case Pentagon_Equilateral:
        if (ti == Star5)
            return fitStarInPolygon(p, everyOther(p, 5), q, FIVE_POINT_STAR_RATIO, s);
        if (ti == Pentagram)
            return fitStarInPolygon(p, p, q, FIVE_POINT_STAR_RATIO, s);
        break;
    default:
        break;
    }
    return FitResourcesPtr();
}

// A type whose fitPointCount is 0 is never usable. So a new fit also needs a count in
// fitPointCount, or fitShapeTo returns empty before any dispatch.
bool usable(ShapeType type, const PointFVector& points)
{
    const size_t needed = fitPointCount(type);
    return needed > 0 && points.size() >= needed && allPointsFinite(points);
}

} // namespace

size_t fitPointCount(ShapeType type)
{
    switch (type) {
    case Triangle_Equilateral:
    case Triangle_Isosceles:
    case Triangle_RightAngled:
    case Triangle_RightAngled_Isosceles:
        return 3;
    case Circle:
    case Ellipse:
    case Recognition::Rect:
    case Square:
    case Diamond:
    case Isosceles_Trapezium:
        return 4;
    case Pentagon_Equilateral:
    case Pentagram:
        return 5;
    case Hexagon:
    case Elongated_Hexagon:
    case Hexagram:
        return 6;
    case Star4:
        return 8;
    case Star5:
        return 10;
    case Star6:
    case Cross:
        return 12;
    default:
        return 0;
    }
}

// The fitted-type fits take priority over the reference-type fits. The reference's points are only
// read, never moved.
FitResourcesPtr fitShapeTo(const ShapeInfo& fitted, const ShapeInfo& reference, const SceneCircumscriberSettings& s)
{
    const ShapeType ti = fitted.getShapeType(), tj = reference.getShapeType();
    const PointFVector p = fitted.getRecognizedPoints();
    const PointFVector q = reference.getRecognizedPoints();
    // Failing on either shape returns empty before any dispatch. This is what lets the fits index
    // the first fitPointCount points without bounds checks.
    if (!usable(ti, p) || !usable(tj, q))
        return FitResourcesPtr();
    FitResourcesPtr fit = fitByFittedType(ti, p, tj, q, s);
    return fit ? fit : fitByReferenceType(ti, p, tj, q, s);
}

} // namespace Beautifier
} // namespace Vek
