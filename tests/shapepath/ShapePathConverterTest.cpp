/*
 * Checks that convertToShapePath turns each kind of scene child into a path. A rectangle shape
 * object becomes a rectangle path and a connector becomes a straight connector path that carries
 * its end type. A free polyline, a polygon and a tick shape all come out as the unknown type. A
 * fresh ShapePathConverter holds a default path of type 0.
 */
#include "shapepath/ShapePathConverter.h"

#include <gtest/gtest.h>

#include "beautifier/Scene.h"
#include "shapepath/ShapePathType.h"

namespace Vek {
namespace Recognition {
namespace {

TEST(ShapePathConverterTest, EachKindOfObjectGetsItsPath)
{
    Beautifier::Scene scene;
    scene.addShapeObject(ShapeInfo(Rect, RectF(0, 0, 80, 40)));
    scene.addPolylineObject({PointF(0, 0), PointF(10, 30), PointF(20, 0)});
    scene.addPolygonObject({PointF(0, 0), PointF(10, 30), PointF(20, 0)});
    scene.addConnectorObject(ConnectorInfo(PointF(0, 0), PointF(100, 0), 0, 1));
    scene.addShapeObject(ShapeInfo(Tick, RectF(0, 0, 20, 20)));
    // The expected types follow the order of the five add calls above, so index i matches the i-th
    // child; adding or reordering children means editing this array too.
    const int expected[] = {PATH_RECTANGLE, PATH_UNKNOWN, PATH_UNKNOWN, PATH_CONNECTOR_STRAIGHT, PATH_UNKNOWN};
    for (size_t i = 0; i < scene.getChildCount(); ++i) {
        const ShapePath p = convertToShapePath(*scene.getChildAtIndex(i));
        EXPECT_EQ(p.getType(), expected[i]) << i;
    }
    // A free polyline has no path: a default one, without commands.
    const ShapePath polyline = convertToShapePath(*scene.getChildAtIndex(1));
    // The default path is empty: it has no properties object and no segments.
    EXPECT_FALSE(polyline.getProperties());
    EXPECT_TRUE(polyline.getPathSegments().empty());
    // The connector was built with 0 and 1 as its last two arguments, and the converted path
    // reports 1 as its end point type.
    EXPECT_EQ(convertToShapePath(*scene.getChildAtIndex(3)).getEndPointType(), 1);
}

TEST(ShapePathConverterTest, FreshConverterHoldsADefaultPath)
{
    EXPECT_EQ(ShapePathConverter().getPath().getType(), 0);
}

} // namespace
} // namespace Recognition
} // namespace Vek
