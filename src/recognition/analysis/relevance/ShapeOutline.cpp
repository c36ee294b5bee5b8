#include "recognition/analysis/relevance/ShapeOutline.h"

#include <set>

#include "geometry/ShapePropertiesBase.h"
#include "recognition/properties/PropertiesRegistry.h"

namespace Vek {
namespace Recognition {

namespace {

const std::set<ShapeType>& polygonTypes()
{
    static const std::set<ShapeType> types = {
        Rect, Star4, Star5, Star6, Cross, LShape, Chevron, Hexagon, Elongated_Hexagon, Triangle, Parallelogram,
        LeftArrow, LeftRightArrow, ConcaveArrow, Diamond, Square, Trapezium, Isosceles_Trapezium,
        RightAngled_Trapezium, Pentagon, Pentagon_Equilateral, ConcaveFlag, Heptagon, SandGlass,
        Triangle_Equilateral, Triangle_Isosceles, Triangle_RightAngled, Triangle_RightAngled_Isosceles, RectCallout,
        ArrowCallout, QuadArrow, LeftRightTopArrow, Quadrilateral, NotchArrow, RectCallout_Fusion,
        LeftArrow_Fusion, LeftRightArrow_Fusion, SnipCornerRectangle,
        // A pentagram's five tips in drawing order outline it as the five crossing lines
        // outline the drawn star; without an outline it would have no region at all and
        // every pentagram would be graded 0.
        Pentagram};
    return types;
}

} // namespace

bool isOutlinePolygonType(ShapeType type)
{
    return polygonTypes().count(type) != 0;
}

PointFVector shapeOutline(const PointFVector& points, ShapeType type, RectF& bounds)
{
    if (isOutlinePolygonType(type))
        return points;
    if (type != Moon && type != Heart && type != OvalCallout)
        return PointFVector();
    const ShapePropertiesPtr properties = makeProperties(type, points);
    if (!properties)
        return PointFVector();
    PointFVector outline;
    for (const PointFVector& part : properties->generatePoints(type == Heart ? 50 : 10))
        outline.insert(outline.end(), part.begin(), part.end());
    bounds = boundsOf(outline);
    return outline;
}

} // namespace Recognition
} // namespace Vek
