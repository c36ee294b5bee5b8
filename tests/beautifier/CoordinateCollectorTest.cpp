/*
 * Checks which scene objects the coordinate collectors draw values from. collect runs one
 * collector visitor over a scene's objects and returns what it gathered. takesPartInAligning
 * accepts a shape only when its reported angle lies along an axis, within about 0.001 of a
 * multiple of π/2. The centre collector keeps one tagged value per axis for a qualifying shape. In
 * the shown scene a child shape, the Cube and the non-shape objects add nothing. The bounds
 * collector gives a shape's minimum and maximum on each axis.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneFixtures.h"
#include "beautifier/CoordinateCollector.h"
#include "geometry/Constants.h"
#include "geometry/ConnectorInfo.h"
#include "geometry/ShapeInfo.h"

using namespace Vek;
using namespace Vek::Beautifier;
using namespace Vek::Recognition;
using Vek::Testing::boxCorners;
using Vek::Testing::layoutOf;
using Vek::Testing::linkChild;
using Vek::Testing::shapeAt;

namespace {

// The collector is returned by value together with the values it gathered; objects are visited in
// the order getObjects lists them.
template <typename Collector>
Collector collect(const Scene& scene)
{
    Collector collector;
    for (const SceneObjectImplPtr& object : scene.getObjects())
        object->accept(collector);
    return collector;
}

TEST(CoordinateCollectorTest, OnlyShapesAlongTheAxesTakePart)
{
    // The angle is what the shape reports; its points stay axis-parallel.
    struct Case {
        const char* name;
        double angle;
        bool takesPart;
    } cases[] = {
        {"0", 0, true},
        {"π/2", HALF_PI, true},
        {"3π/2", 3 * HALF_PI, true},
        {"just below 2π", TWO_PI - 1e-5, true},
        {"just below π/2", HALF_PI - 1e-5, true},
        {"0.0009 off", 0.0009, true},
        {"0.0011 off", 0.0011, false},
        {"π/2 + 0.002", HALF_PI + 0.002, false},
        {"15°", 0.2617994, false},
    };
    for (const Case& c : cases) {
        Scene scene;
        // Every case uses the same axis-parallel box; only the reported angle changes.
        scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(0, 0, 40, 20), float(c.angle), 1.0f));
        RectF box;
        EXPECT_EQ(takesPartInAligning(*shapeAt(scene, 0), box), c.takesPart) << c.name;
    }
}

TEST(CoordinateCollectorTest, ChildrenShapesWithoutPointsAndOtherObjectsTakeNoPart)
{
    Scene scene;
    scene.addShapeObject(ShapeInfo(Circle, boxCorners(0, 0, 100, 100)));
    scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(20, 20, 80, 80)));
    scene.addShapeObject(ShapeInfo(Cube, layoutOf(Cube)));
    scene.addPolylineObject({PointF(0, 0), PointF(10, 0)});
    scene.addPolygonObject({PointF(0, 0), PointF(10, 0), PointF(10, 10)});
    scene.addConnectorObject(ConnectorInfo(PointF(0, 0), PointF(50, 0)));
    // This makes the rectangle a child of the circle, which keeps its centre out of the
    // collection.
    linkChild(shapeAt(scene, 0), shapeAt(scene, 1));
    const CenterCoordinateCollector centres = collect<CenterCoordinateCollector>(scene);
    ASSERT_EQ(centres.xs().size(), 1u);
    // The single entry is the circle's centre (50, 50), tagged with the circle's id.
    EXPECT_EQ(centres.xs()[0].object, shapeAt(scene, 0)->getId());
    EXPECT_FLOAT_EQ(centres.xs()[0].value, 50);
    EXPECT_FLOAT_EQ(centres.ys()[0].value, 50);
}

TEST(CoordinateCollectorTest, BoundsGiveTwoValuesPerAxis)
{
    Scene scene;
    scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(10, 20, 40, 60)));
    const BoundsCoordinateCollector bounds = collect<BoundsCoordinateCollector>(scene);
    ASSERT_EQ(bounds.xs().size(), 2u);
    // For the box 10..40 by 20..60, each axis gives its lower bound first, then its upper bound.
    EXPECT_FLOAT_EQ(bounds.xs()[0].value, 10);
    EXPECT_FLOAT_EQ(bounds.xs()[1].value, 40);
    ASSERT_EQ(bounds.ys().size(), 2u);
    EXPECT_FLOAT_EQ(bounds.ys()[0].value, 20);
    EXPECT_FLOAT_EQ(bounds.ys()[1].value, 60);
}

} // namespace
