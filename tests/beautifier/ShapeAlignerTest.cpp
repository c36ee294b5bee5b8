/*
 * Tests the shape aligners that snap a shape's x coordinates to clustered values. Each test builds
 * x clusters and an empty y set, adds shapes to a Scene, has a CenterShapeAligner or
 * BoundsShapeAligner visit each shape through accept, then checks changed() and the resulting
 * corners. The cases cover the smallest centre move that counts, two edges snapping to one value,
 * and a linked child following its parent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneFixtures.h"
#include "beautifier/ShapeAligner.h"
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

TEST(ShapeAlignerTest, CentreMovesOnlyByAHundredthOrMore)
{
    // x clusters at 100.
    const CoordinateClusters xs({{100, 90}, {100, 91}}, 50);
    const CoordinateClusters ys({}, 50);
    // A centre 0.0099 off the cluster stays put; centres 0.0101 and 0.02 off snap to it.
    struct Case {
        float centre;
        bool moves;
    } cases[] = {{100.0099f, false}, {100.0101f, true}, {99.98f, true}};
    for (const Case& c : cases) {
        Scene scene;
        scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(c.centre - 10, 0, c.centre + 10, 20)));
        // Each case builds its own aligner, so changed() is checked against that case's shape
        // alone.
        CenterShapeAligner aligner(xs, ys);
        shapeAt(scene, 0)->accept(aligner);
        EXPECT_EQ(aligner.changed(), c.moves) << c.centre;
        // A moved centre is compared with the cluster's computed value rather than with 100
        // itself.
        const float expectedCentre = c.moves ? xs.values()[0] : c.centre;
        EXPECT_THAT(pointsOfShape(scene, 0), PointsNear(boxCorners(expectedCentre - 10, 0, expectedCentre + 10, 20), 1e-4))
            << c.centre;
    }
}

TEST(ShapeAlignerTest, EdgesThatWouldMeetKeepTheWidth)
{
    // Both edges of a box 10 wide snap to the same value, 3.33 (the mean of 0, 5 and 5):
    // the left edge moved less and stays there, the right one goes back to 10 from it.
    const CoordinateClusters xs({{0, 1}, {10, 1}, {5, 2}, {5, 3}}, 50);
    const CoordinateClusters ys({}, 50);
    // At a spread of 50 all four x values fall into one cluster, which the width check below
    // relies on.
    ASSERT_EQ(xs.values().size(), 1u);
    const float v = xs.values()[0];
    Scene scene;
    scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(0, 0, 10, 50)));
    BoundsShapeAligner aligner(xs, ys);
    shapeAt(scene, 0)->accept(aligner);
    EXPECT_TRUE(aligner.changed());
    EXPECT_THAT(pointsOfShape(scene, 0), PointsNear(boxCorners(v, 0, v + 10, 50), 1e-4));
}

TEST(ShapeAlignerTest, ChildrenMoveWithTheirParent)
{
    const CoordinateClusters xs({{0, 90}, {5, 91}}, 50);  // 2.5
    const CoordinateClusters ys({}, 50);
    Scene scene;
    scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(-50, 0, 50, 100)));
    scene.addShapeObject(ShapeInfo(Circle, boxCorners(-40, 10, 40, 90)));
    linkChild(shapeAt(scene, 0), shapeAt(scene, 1));
    CenterShapeAligner aligner(xs, ys);
    // The parent is visited before the child.
    for (size_t i = 0; i < 2; ++i)
        shapeAt(scene, i)->accept(aligner);
    // The parent's centre 0 snaps to 2.5, so the box from −50 to 50 becomes −47.5 to 52.5.
    EXPECT_THAT(pointsOfShape(scene, 0), PointsNear(boxCorners(-47.5f, 0, 52.5f, 100), 1e-4));
    // The child takes no part itself but follows: moved by 2.5, not snapped twice.
    EXPECT_THAT(pointsOfShape(scene, 1), PointsNear(boxCorners(-37.5f, 10, 42.5f, 90), 1e-3));
}

} // namespace
