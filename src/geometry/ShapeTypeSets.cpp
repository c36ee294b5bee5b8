/*
 * Builds three fixed sets of shape types, each once on first use as a function-local static, and
 * hands out references to them.
 */
#include "geometry/ShapeTypeSets.h"

namespace Vek {
namespace Recognition {

const ShapeTypeSet& allShapeTypes()
{
    // The lambda runs only on the first call, and C++11 makes that initialization thread-safe. The
    // set is never changed afterwards, so the returned reference stays valid until the program
    // exits.
    static const ShapeTypeSet kAll = [] {
        ShapeTypeSet s;
        for (int i = 0; i < SHAPE_TYPE_COUNT; ++i)
            s.insert(static_cast<ShapeType>(i));
        return s;
    }();
    return kAll;
}

const ShapeTypeSet& availableShapeTypes()
{
    static const ShapeTypeSet kAvailable = {
        Circle, Ellipse, Rect, Star4, Star5, Cross, LShape, Chevron, Hexagon, Elongated_Hexagon,
        Parallelogram, Line, Arrow, DoubleArrow, LeftArrow, LeftRightArrow, Moon, Diamond, Square,
        Isosceles_Trapezium, RightAngled_Trapezium, Pentagon, Pentagon_Equilateral, Triangle_Equilateral,
        Triangle_Isosceles, Triangle_RightAngled, Triangle_RightAngled_Isosceles, Pentagram, Heart,
        RectCallout, Donut, OvalCallout, NotchArrow, RectCallout_Fusion, OvalCallout_Fusion,
        LeftArrow_Fusion, LeftRightArrow_Fusion};
    return kAvailable;
}

const ShapeTypeSet& defaultDisabledShapeTypes()
{
    // Polygon is also absent from the available set.
    static const ShapeTypeSet kDisabled = {Polygon};
    return kDisabled;
}

} // namespace Recognition
} // namespace Vek
