/*
 * Checks that ShapeTranslator, built from a BoxMap from a parent's old box to its new box, moves
 * the shapes reached through child links by that map, while the parent and unlinked shapes stay in
 * place. Each test fills a Scene with rectangles, links them with linkChild, calls
 * translateChildren on the first shape and compares the corners.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneFixtures.h"
#include "beautifier/ShapeTranslator.h"
#include "geometry/ShapeInfo.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::Beautifier;
using namespace Vek::Recognition;
using Vek::Testing::boxCorners;
using Vek::Testing::linkChild;
using Vek::Testing::pointsOfShape;
using Vek::Testing::PointsNear;
using Vek::Testing::shapeAt;

namespace {

TEST(ShapeTranslatorTest, ChildrenAndTheirChildrenFollowTheParentsMap)
{
    Scene scene;
    scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(0, 0, 100, 100)));
    scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(20, 20, 80, 80)));
    scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(40, 40, 60, 60)));
    scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(200, 200, 210, 210)));
    linkChild(shapeAt(scene, 0), shapeAt(scene, 1));
    linkChild(shapeAt(scene, 1), shapeAt(scene, 2));
    // The parent doubles its width and moves right by 10.
    ShapeTranslator(BoxMap(RectF(0, 0, 100, 100), RectF(10, 0, 210, 100))).translateChildren(*shapeAt(scene, 0));
    EXPECT_THAT(pointsOfShape(scene, 0), PointsNear(boxCorners(0, 0, 100, 100), 0));  // the parent itself is not moved
    // With x mapped as 10 + 2·x and y unchanged, the child's left edge 20 goes to 50 and its right
    // edge 80 goes to 170.
    EXPECT_THAT(pointsOfShape(scene, 1), PointsNear(boxCorners(50, 20, 170, 80), 1e-4));
    // The grandchild is moved by the same box map, not by its parent's move, so 40 goes to 90 and
    // 60 goes to 130.
    EXPECT_THAT(pointsOfShape(scene, 2), PointsNear(boxCorners(90, 40, 130, 60), 1e-4));
    EXPECT_THAT(pointsOfShape(scene, 3), PointsNear(boxCorners(200, 200, 210, 210), 0));
}

TEST(ShapeTranslatorTest, LinksThatLoopMoveEachShapeOnce)
{
    // Links only circumscribing sets, here set in a loop A → B → C → A, and B listed twice.
    Scene scene;
    for (int i = 0; i < 3; ++i)
        scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(0, 0, 10, 10)));
    linkChild(shapeAt(scene, 0), shapeAt(scene, 1));
    // The same child is linked twice, yet it must be moved only once.
    linkChild(shapeAt(scene, 0), shapeAt(scene, 1));
    linkChild(shapeAt(scene, 1), shapeAt(scene, 2));
    linkChild(shapeAt(scene, 2), shapeAt(scene, 0));
    // The map adds 5 to x. Shape 0 is reached again through the link from shape 2, but as the
    // starting parent it stays where it was.
    ShapeTranslator(BoxMap(RectF(0, 0, 10, 10), RectF(5, 0, 15, 10))).translateChildren(*shapeAt(scene, 0));
    EXPECT_THAT(pointsOfShape(scene, 0), PointsNear(boxCorners(0, 0, 10, 10), 0));
    EXPECT_THAT(pointsOfShape(scene, 1), PointsNear(boxCorners(5, 0, 15, 10), 1e-5));
    EXPECT_THAT(pointsOfShape(scene, 2), PointsNear(boxCorners(5, 0, 15, 10), 1e-5));
}

} // namespace
