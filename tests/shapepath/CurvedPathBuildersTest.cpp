/*
 * Tests the curved path builders: circle, ellipse, donut, heart, moon and oval callout. Each
 * builder turns a recognized point layout into ShapePath segments. Arc segments carry the box
 * left, top, width and height, then a start angle and sweep in degrees. Several cases also check
 * that a copy turned by 30° builds alike. Degenerate layouts give a path with null properties.
 */
#include "shapepath/CurvedPathBuilders.h"

#include <cmath>

#include <gtest/gtest.h>

#include "shapepath/PathBuilderFixtures.h"
#include "shapepath/ShapePathBuilderRegistry.h"
#include "shapepath/ShapePathType.h"
#include "support/FigureGenerator.h"

namespace Vek {
namespace Recognition {
namespace {

using Testing::segmentsNear;
typedef PathSegment S;

// A 100 by 50 box clockwise from top-left, centred on (150, 125).
const PointFVector BOX = {PointF(100, 100), PointF(200, 100), PointF(200, 150), PointF(100, 150)};

TEST(CurvedPathBuildersTest, CircleIsOneWholeArcOfItsBoxAtAngleZero)
{
    const PathSegmentVector expected = {S(S::TYPE_ARCTO, 100, 100, 100, 100, 0, 360)};
    const PointFVector square = {PointF(100, 100), PointF(200, 100), PointF(200, 200), PointF(100, 200)};
    // Clockwise, reversed and opposite-corner orders of one square must all give the same arc, so
    // the builder depends only on the box the corners span.
    for (const PointFVector& corners : {square, PointFVector{square[0], square[3], square[2], square[1]},
                                        PointFVector{square[2], square[3], square[0], square[1]}}) {
        const ShapePath p = CirclePathBuilder().build(corners, PATH_ELLIPSE);
        EXPECT_EQ(p.getType(), PATH_ELLIPSE);
        EXPECT_EQ(p.getAngleOfShape(), 0.0f);
        EXPECT_TRUE(segmentsNear(p.getPathSegments(), expected, 0));
    }
    // The registry dispatch through buildShapePath draws a Circle as an ellipse path.
    EXPECT_EQ(buildShapePath(ShapeInfo(Circle, RectF(0, 0, 40, 40))).getTypeString(), "Ellipse");
}

TEST(CurvedPathBuildersTest, EllipseDonutAndHeartInTheirBoxes)
{
    EXPECT_TRUE(segmentsNear(EllipsePathBuilder().build(BOX, PATH_ELLIPSE).getPathSegments(),
                             {S(S::TYPE_ARCTO, 100, 100, 100, 50, 0, 360)}, 0));
    PointFVector rings(BOX);
    // Inner corners move 20 in x and 10 in y towards the centre, giving (120, 110) to (180, 140):
    // an inner arc box of 120, 110, 60 by 30.
    for (const PointF& p : BOX)
        rings.push_back(PointF(p.x + (p.x < 150 ? 20 : -20), p.y + (p.y < 125 ? 10 : -10)));
    EXPECT_TRUE(segmentsNear(DonutPathBuilder().build(rings, PATH_DONUT).getPathSegments(),
                             {S(S::TYPE_ARCTO, 100, 100, 100, 50, 0, 360), S(S::TYPE_ARCTO, 120, 110, 60, 30, 0, 360)},
                             0));
    const PathSegmentVector heart = HeartPathBuilder().build(BOX, PATH_HEART).getPathSegments();
    ASSERT_EQ(heart.size(), 7u);
    // Only the opening move and the fourth segment are pinned: a cubic ending at the bottom tip
    // (150, 150), the midpoint of the box's bottom edge.
    EXPECT_TRUE(segmentsNear({heart[0], heart[3]}, {S(S::TYPE_MOVETO, 150, 107.5f),
                                                    S(S::TYPE_CUBICTO, 200, 127.5f, 185, 138.5f, 150, 150)},
                             0.001f));
}

TEST(CurvedPathBuildersTest, MoonIsItsOuterHalfCircleAndItsInnerArc)
{
    // Tips (0, −50) and (0, 50); outer arc round (−50, 0) about the origin; inner arc round
    // (−24.03, 0) about (40, 0).
    const float r = std::sqrt(40.0f * 40 + 50 * 50);
    // The points are the top tip, the outer middle, the bottom tip and the inner middle, then the
    // outer and inner centres. r = sqrt(4100), about 64.03, so the inner middle sits near (-24.03,
    // 0).
    const PointFVector moon = {PointF(0, -50), PointF(-50, 0), PointF(0, 50), PointF(40 - r, 0), PointF(0, 0),
                               PointF(40, 0)};
    const ShapePath p = MoonPathBuilder().build(moon, PATH_MOON);
    EXPECT_EQ(p.getAngleOfShape(), 0.0f);
    // The inner arc starts at the bottom tip: (0, 50) seen from (40, 0) lies at atan2(50, -40),
    // about 128.66°. Its sweep of 360 - 2 * 128.66, about 102.68°, passes 180° and ends at the top
    // tip.
    const float start = float(toDegrees(std::atan2(50.0, -40.0)));
    EXPECT_TRUE(segmentsNear(p.getPathSegments(),
                             {S(S::TYPE_ARCTO, -50, -50, 100, 100, 90, 180),
                              S(S::TYPE_ARCTO, 40 - r, -r, 2 * r, 2 * r, start, 360 - 2 * start)},
                             0.01f));
    // Its bounds are the outer arc's left half.
    EXPECT_EQ(p.getBounds().right, 0.0f);
    // The 0.05 tolerance is wider than the 0.01 above, allowing for float error from turning and
    // rebuilding.
    Testing::expectTurnedCopyAlike(MoonPathBuilder(), moon, float(toRadians(30)), 0.05f);
}

// Circles and donuts are drawn where they lie: a turned copy keeps angle 0.
TEST(CurvedPathBuildersTest, CirclesAndDonutsKeepAngleZero)
{
    const PointFVector square = {PointF(100, 100), PointF(200, 100), PointF(200, 200), PointF(100, 200)};
    // The square is turned 30° about its own centre, and the inner ring repeats the outer one.
    const PointFVector turned = Testing::rotated(square, float(toRadians(30)), PointF(150, 150));
    EXPECT_EQ(CirclePathBuilder().build(turned, PATH_ELLIPSE).getAngleOfShape(), 0.0f);
    PointFVector rings(turned);
    rings.insert(rings.end(), turned.begin(), turned.end());
    EXPECT_EQ(DonutPathBuilder().build(rings, PATH_DONUT).getAngleOfShape(), 0.0f);
}

TEST(CurvedPathBuildersTest, MoonWithAFlatOuterArcIsNotDrawn)
{
    // The outer middle point lies on the straight chord between the tips, so there is no outer arc
    // to draw.
    const PointFVector flat = {PointF(0, -50), PointF(0, 0), PointF(0, 50), PointF(-20, 0), PointF(0, 0),
                               PointF(40, 0)};
    EXPECT_FALSE(MoonPathBuilder().build(flat, PATH_MOON).getProperties());
}

TEST(CurvedPathBuildersTest, OvalCalloutLeavesItsTailBaseAndRunsRoundToTheOther)
{
    // Tail at the bottom: base points at 100° and 80° of the ellipse (screen angles), tip below.
    const PointF c(150, 125);
    // Points on the box's inscribed ellipse, centre (150, 125) with radii 50 and 25. With y
    // growing downwards, 80° and 100° both land near the bottom.
    auto onEllipse = [&](double degrees) {
        return PointF(float(c.x + 50 * std::cos(toRadians(degrees))), float(c.y + 25 * std::sin(toRadians(degrees))));
    };
    const PointF tip(130, 190);
    // Both orders of the tail base must give the same path, so the builder orders the base points
    // itself.
    for (const PointFVector& tail : {PointFVector{onEllipse(100), onEllipse(80), tip},
                                     PointFVector{onEllipse(80), onEllipse(100), tip}}) {
        PointFVector callout(BOX);
        callout.insert(callout.end(), tail.begin(), tail.end());
        const ShapePath p = OvalCalloutPathBuilder().build(callout, PATH_OVAL_CALLOUT);
        // The arc leaves the base at 100° and sweeps 340° round to 80°, then runs a line to the
        // tip and closes back.
        EXPECT_TRUE(segmentsNear(p.getPathSegments(),
                                 {S(S::TYPE_ARCTO, 100, 100, 100, 50, 100, 340), S(S::TYPE_LINETO, tip.x, tip.y),
                                  S(S::TYPE_CLOSE, 0, 0)},
                                 0.01f));
        EXPECT_EQ(p.getBounds().bottom, 150.0f);  // the body, not the tail
        Testing::expectTurnedCopyAlike(OvalCalloutPathBuilder(), callout, float(toRadians(30)), 0.05f);
    }
}

TEST(CurvedPathBuildersTest, OvalCalloutWithoutABoxIsNotDrawn)
{
    // All four box corners coincide, so the ellipse has no size.
    const PointFVector flat = {PointF(0, 0), PointF(0, 0), PointF(0, 0), PointF(0, 0), PointF(1, 1), PointF(2, 2),
                               PointF(3, 9)};
    EXPECT_FALSE(OvalCalloutPathBuilder().build(flat, PATH_OVAL_CALLOUT).getProperties());
}

} // namespace
} // namespace Recognition
} // namespace Vek
