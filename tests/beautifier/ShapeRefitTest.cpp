#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "SceneFixtures.h"
#include "beautifier/Scene.h"
#include "beautifier/ShapeRefit.h"
#include "geometry/ShapeInfo.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::Beautifier;
using namespace Vek::Recognition;
using Vek::Testing::boxCorners;
using Vek::Testing::joined;
using Vek::Testing::layoutOf;
using Vek::Testing::PointNear;
using Vek::Testing::PointsNear;
using Vek::Testing::RectNear;

namespace {

// A rect callout whose tail leaves the left side P3P0 (x = 0) towards (−40, 30).
PointFVector rectCallout(const PointF& tip)
{
    return joined(boxCorners(0, 0, 100, 60), {PointF(0, 40), tip, PointF(0, 20)});
}

// The value of the ellipse equation ((x − cx)/a)² + ((y − cy)/b)² (1 on the ellipse).
double onEllipse(const PointF& p, const PointF& c, double a, double b)
{
    const double u = (p.x - c.x) / a, v = (p.y - c.y) / b;
    return u * u + v * v;
}

TEST(ShapeRefitTest, AlignmentBoxOfACalloutIsItsBody)
{
    EXPECT_THAT(alignmentBox(ShapeInfo(RectCallout, rectCallout(PointF(-40, 30)))), RectNear(RectF(0, 0, 100, 60), 0));
    EXPECT_THAT(alignmentBox(ShapeInfo(OvalCallout, layoutOf(OvalCallout))), RectNear(RectF(-10, -10, 10, 10), 0));
    EXPECT_THAT(alignmentBox(ShapeInfo(Triangle, {PointF(0, 10), PointF(20, 10), PointF(10, -5)})),
                RectNear(RectF(0, -5, 20, 10), 0));
}

TEST(ShapeRefitTest, PlainShapeIsMappedPointByPoint)
{
    const BoxMap map(RectF(0, 0, 100, 50), RectF(10, 20, 210, 70));
    EXPECT_THAT(refitPoints(Recognition::Rect, boxCorners(0, 0, 100, 50), map),
                PointsNear(boxCorners(10, 20, 210, 70), 1e-5));
    // A level line has no height: it moves up and down without being scaled.
    const BoxMap lineMap(RectF(0, 5, 100, 5), RectF(10, 8, 110, 8));
    EXPECT_THAT(refitPoints(Recognition::Line, {PointF(0, 5), PointF(100, 5)}, lineMap),
                PointsNear(PointFVector{PointF(10, 8), PointF(110, 8)}, 1e-5));
}

TEST(ShapeRefitTest, RectCalloutKeepsItsTailOnTheSide)
{
    // The body doubles in width and moves by (10, 5); the side P3P0 is then x = 10.
    const BoxMap map(RectF(0, 0, 100, 60), RectF(10, 5, 210, 65));
    const PointFVector body = boxCorners(10, 5, 210, 65);
    struct Case {
        const char* name;
        PointF tip, expectedTip;
    } cases[] = {
        {"a tip outside stays where it is", PointF(-40, 30), PointF(-40, 30)},
        {"a tip on the body's side of P0P3 is turned outwards", PointF(20, 30), PointF(0, 30)},
    };
    for (const Case& c : cases) {
        const PointFVector p = refitPoints(RectCallout, rectCallout(c.tip), map);
        EXPECT_THAT(p, PointsNear(joined(body, {PointF(10, 45), c.expectedTip, PointF(10, 25)}), 1e-4)) << c.name;
    }
}

TEST(ShapeRefitTest, OvalCalloutOpensItsOutlineTowardsTheTip)
{
    // The body (−10, −10, 10, 10) goes to (0, 0, 40, 20): centre (20, 10), a = 20, b = 10.
    const BoxMap map(RectF(-10, -10, 10, 10), RectF(0, 0, 40, 20));
    const PointF centre(20, 10);

    // The tip (0, 25) lies outside the body's ellipse: it goes through the same map.
    const PointFVector outside = refitPoints(OvalCallout, layoutOf(OvalCallout), map);
    ASSERT_EQ(outside.size(), 7u);
    EXPECT_THAT(PointFVector(outside.begin(), outside.begin() + 4), PointsNear(boxCorners(0, 0, 40, 20), 1e-4));
    EXPECT_THAT(outside[6], PointNear(PointF(20, 35), 1e-4));
    for (size_t i : {4u, 5u}) {
        EXPECT_NEAR(onEllipse(outside[i], centre, 20, 10), 1, 1e-4) << i;
        EXPECT_GT(outside[i].y, centre.y) << i;  // on the tip's side
    }

    // A tip inside the ellipse is no tail tip to move: it stays, and the opening follows it.
    PointFVector drawn = layoutOf(OvalCallout);
    drawn[6] = PointF(0, 5);
    const PointFVector inside = refitPoints(OvalCallout, drawn, map);
    EXPECT_THAT(inside[6], PointNear(PointF(0, 5), 0));
    EXPECT_NEAR(onEllipse(inside[4], centre, 20, 10), 1, 1e-4);
}

TEST(ShapeRefitTest, RefitShapeSetsThePointsAndDropsTheOutline)
{
    Scene scene;
    scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(0, 0, 100, 50)));
    scene.addShapeObject(ShapeInfo(Cube, layoutOf(Cube)));
    SceneObjectShapeImpl* rect = Vek::Testing::shapeAt(scene, 0);
    ASSERT_EQ(rect->getOutline().size(), 4u);
    refitShape(*rect, BoxMap(RectF(0, 0, 100, 50), RectF(0, 0, 50, 50)));
    EXPECT_THAT(rect->getShapeInfo().getRecognizedPoints(), PointsNear(boxCorners(0, 0, 50, 50), 1e-5));
    EXPECT_THAT(rect->getOutline()[0].getLine().getEndPoint(), PointNear(PointF(50, 0), 1e-5));

    // A shape without points has nothing to move.
    SceneObjectShapeImpl* cube = Vek::Testing::shapeAt(scene, 1);
    refitShape(*cube, BoxMap(RectF(0, 0, 1, 1), RectF(5, 5, 6, 6)));
    EXPECT_TRUE(cube->getShapeInfo().getRecognizedPoints().empty());
}

} // namespace
