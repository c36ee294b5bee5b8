/*
 * Tests the scene shape adjuster, a visitor built here with two angles of fifteen degrees and
 * applied object by object. A wave given polyline properties has its tilt taken off while a
 * polyline shape with the same tilt keeps its points, a rectangle turned by 8° gets new points and
 * an outline redrawn from them, and polyline and connector objects come out unchanged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneFixtures.h"
#include "beautifier/SceneShapeAdjuster.h"
#include "geometry/ConnectorInfo.h"
#include "geometry/Constants.h"
#include "geometry/ShapeInfo.h"
#include "geometry/ShapePropertiesBase.h"
#include "recognition/properties/PropertiesRegistry.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::Beautifier;
using namespace Vek::Recognition;
using Vek::Testing::connectorAt;
using Vek::Testing::layoutOf;
using Vek::Testing::PointNear;
using Vek::Testing::PointsNear;
using Vek::Testing::polylineAt;
using Vek::Testing::shapeAt;

namespace {

// 15 × π / 180 ≈ 0.2617994.
const float FIFTEEN_DEGREES = 0.2617994f;

PointFVector turned(PointFVector p, double degrees)
{
    // Turns about the origin; p is a copy, so the caller's points stay as they were.
    ShapePropertiesBase::rotatePoints(p, PointF(), toRadians(degrees));
    return p;
}

TEST(SceneShapeAdjusterTest, WaveIsPutLevelWithinFortyFiveDegrees)
{
    // A wave has no properties of its own; given polyline properties by hand (oriented by
    // the edge P0→P1, at −26.57° in the layout) and turned so that edge lies at 30°, its
    // tilt is taken off, while the same tilt on a polyline shape stays.
    const PointFVector tilted = turned(layoutOf(Wave), 30 + 26.565051);
    Scene scene;
    for (ShapeType type : {Wave, Recognition::Polyline}) {
        ShapeInfo shape(type, tilted);
        // Both shapes get the same polyline properties, so they differ only in type.
        shape.setProperties(makeProperties(Recognition::Polyline, tilted));
        scene.addShapeObject(shape);
    }
    SceneShapeAdjuster adjuster(FIFTEEN_DEGREES, FIFTEEN_DEGREES);
    // Each object accepts the adjuster on its own; the scene is not walked as a whole.
    for (size_t i = 0; i < 2; ++i)
        shapeAt(scene, i)->accept(adjuster);
    EXPECT_NEAR(shapeAt(scene, 0)->getShapeInfo().angle(), 0, 1e-6);
    const PointFVector level = shapeAt(scene, 0)->getShapeInfo().getRecognizedPoints();
    EXPECT_NEAR(level[1].y, level[0].y, 1e-3);
    // Tolerance 0: the polyline shape's points must not move at all.
    EXPECT_THAT(shapeAt(scene, 1)->getShapeInfo().getRecognizedPoints(), PointsNear(tilted, 0));
}

TEST(SceneShapeAdjusterTest, TurnedShapeDropsItsOutline)
{
    Scene scene;
    scene.addShapeObject(ShapeInfo(Recognition::Rect, turned(Vek::Testing::boxCorners(0, 0, 100, 50), 8)));
    SceneObjectShapeImpl* shape = shapeAt(scene, 0);
    // Taken before adjusting; afterwards the first segment must end at the new second corner, and
    // that corner must differ from this old end.
    const PointF before = shape->getOutline()[0].getLine().getEndPoint();
    SceneShapeAdjuster adjuster(FIFTEEN_DEGREES, FIFTEEN_DEGREES);
    shape->accept(adjuster);
    const PointFVector p = shape->getShapeInfo().getRecognizedPoints();
    EXPECT_THAT(shape->getOutline()[0].getLine().getEndPoint(), PointNear(p[1], 0));
    EXPECT_FALSE(before == p[1]);
}

TEST(SceneShapeAdjusterTest, PolylinesAndConnectorsAreLeftToTheConnectorStage)
{
    Scene scene;
    // A tilt of 5 over 100, about 2.9°, that must stay as drawn.
    scene.addPolylineObject({PointF(0, 0), PointF(100, 5)});
    scene.addConnectorObject(ConnectorInfo(PointF(0, 50), PointF(100, 55)));
    SceneShapeAdjuster adjuster(FIFTEEN_DEGREES, FIFTEEN_DEGREES);
    for (size_t i = 0; i < 2; ++i)
        Vek::Testing::objectAt(scene, i)->accept(adjuster);
    EXPECT_THAT(polylineAt(scene, 0)->getPoints(), PointsNear(PointFVector{PointF(0, 0), PointF(100, 5)}, 0));
    EXPECT_THAT(connectorAt(scene, 1)->getConnectorInfo().getEndPoint(), PointNear(PointF(100, 55), 0));
}

} // namespace
