/*
 * Tests the flowchart path builders for predefined process, document, delay, terminator and stored
 * data. Each builder takes an ordered point layout, described above each constant, and emits path
 * segments. All of them are checked at angle 0, and most against a copy turned by 30°. A layout
 * collapsed to one point yields a path with no properties.
 */
#include "shapepath/FlowchartPathBuilders.h"

#include <gtest/gtest.h>

#include "shapepath/PathBuilderFixtures.h"

namespace Vek {
namespace Recognition {
namespace {

using Testing::expectTurnedCopyAlike;
using Testing::segmentsNear;
typedef PathSegment S;

const float TURN = 0.5235988f;  // 30°

// Box clockwise from top-left, then two upright bars.
const PointFVector PROCESS = {PointF(0, 0),  PointF(100, 0), PointF(100, 50), PointF(0, 50),
                              PointF(10, 0), PointF(10, 50), PointF(90, 0),   PointF(90, 50)};
// Curve along the bottom left to right, then the right, top and left sides' corners.
const PointFVector DOCUMENT = {PointF(0, 60),  PointF(30, 90), PointF(70, 30),
                               PointF(100, 60), PointF(100, 0), PointF(0, 0)};
// Arc from the top through the right to the bottom, then bottom-left and top-left.
const PointFVector DELAY = {PointF(60, 0), PointF(110, 50), PointF(60, 100), PointF(0, 100), PointF(0, 0)};
// Left arc top to bottom, bottom side, right arc bottom to top (anticlockwise on screen).
const PointFVector TERMINATOR = {PointF(25, 0), PointF(0, 25), PointF(25, 50), PointF(75, 50), PointF(100, 25),
                                 PointF(75, 0)};
// The same with the right arc bent inwards.
const PointFVector STORED_DATA = {PointF(25, 0), PointF(0, 25), PointF(25, 50), PointF(75, 50), PointF(50, 25),
                                  PointF(75, 0)};

TEST(FlowchartPathBuildersTest, PredefinedProcessIsItsBoxAndTwoBars)
{
    // The box is closed first, and then each bar is emitted as its own move and line, so the bars
    // stay open strokes.
    const ShapePath p = FlowchartPredefinedProcessPathBuilder().build(PROCESS, 35);
    EXPECT_TRUE(segmentsNear(p.getPathSegments(),
                             {S(S::TYPE_MOVETO, 0, 0), S(S::TYPE_LINETO, 100, 0), S(S::TYPE_LINETO, 100, 50),
                              S(S::TYPE_LINETO, 0, 50), S(S::TYPE_CLOSE, 0, 0), S(S::TYPE_MOVETO, 10, 0),
                              S(S::TYPE_LINETO, 10, 50), S(S::TYPE_MOVETO, 90, 0), S(S::TYPE_LINETO, 90, 50)},
                             0));
    expectTurnedCopyAlike(FlowchartPredefinedProcessPathBuilder(), PROCESS, TURN);
}

TEST(FlowchartPathBuildersTest, DocumentRunsAlongItsSidesThenItsCurve)
{
    const ShapePath p = FlowchartDocumentPathBuilder().build(DOCUMENT, 36);
    EXPECT_EQ(p.getAngleOfShape(), 0.0f);
    // Sides are drawn from the top-left first. The curve, given left to right, is then drawn right
    // to left, so its control points appear reversed: (70, 30) before (30, 90).
    EXPECT_TRUE(segmentsNear(p.getPathSegments(),
                             {S(S::TYPE_MOVETO, 0, 0), S(S::TYPE_LINETO, 100, 0), S(S::TYPE_LINETO, 100, 60),
                              S(S::TYPE_CUBICTO, 70, 30, 30, 90, 0, 60), S(S::TYPE_CLOSE, 0, 0)},
                             0));
    expectTurnedCopyAlike(FlowchartDocumentPathBuilder(), DOCUMENT, TURN);
}

TEST(FlowchartPathBuildersTest, DelayIsThreeSidesAndAHalfCircle)
{
    const ShapePath p = FlowchartDelayPathBuilder().build(DELAY, 39);
    EXPECT_EQ(p.getAngleOfShape(), 0.0f);
    // The arc box 10, 0, 100 by 100 is the circle of radius 50 about (60, 50). Starting at 270°
    // and sweeping 180° runs from the top (60, 0) through (110, 50) to the bottom.
    EXPECT_TRUE(segmentsNear(p.getPathSegments(),
                             {S(S::TYPE_MOVETO, 0, 0), S(S::TYPE_LINETO, 60, 0),
                              S(S::TYPE_ARCTO, 10, 0, 100, 100, 270, 180), S(S::TYPE_LINETO, 0, 100),
                              S(S::TYPE_CLOSE, 0, 0)},
                             0.001f));
    expectTurnedCopyAlike(FlowchartDelayPathBuilder(), DELAY, TURN);
}

TEST(FlowchartPathBuildersTest, TerminatorAndStoredDataRoundTheirEnds)
{
    const ShapePath t = FlowchartTerminatorPathBuilder().build(TERMINATOR, 40);
    EXPECT_EQ(t.getAngleOfShape(), 0.0f);
    // The left arc in box 0, 0, 50 by 50 runs 90° to 270°, from the bottom (25, 50) through the
    // left to the top. The line then goes to (75, 0), and the right arc runs 270° through 0° to
    // (75, 50) before the path closes.
    EXPECT_TRUE(segmentsNear(t.getPathSegments(),
                             {S(S::TYPE_ARCTO, 0, 0, 50, 50, 90, 180), S(S::TYPE_LINETO, 75, 0),
                              S(S::TYPE_ARCTO, 50, 0, 50, 50, 270, 180), S(S::TYPE_CLOSE, 0, 0)},
                             0.001f));
    expectTurnedCopyAlike(FlowchartTerminatorPathBuilder(), TERMINATOR, TURN);

    const ShapePath s = FlowchartStoredDataPathBuilder().build(STORED_DATA, 38);
    EXPECT_EQ(s.getAngleOfShape(), 0.0f);
    // A sweep of -180° from 270° passes 180°, which is (50, 25) on the circle about (75, 25), so
    // the back arc bends inwards. The path ends with an open line back to (25, 50) instead of a
    // close.
    EXPECT_TRUE(segmentsNear(s.getPathSegments(),
                             {S(S::TYPE_ARCTO, 0, 0, 50, 50, 90, 180), S(S::TYPE_LINETO, 75, 0),
                              S(S::TYPE_ARCTO, 50, 0, 50, 50, 270, -180), S(S::TYPE_LINETO, 25, 50)},
                             0.001f));
    EXPECT_EQ(s.getBounds().right, 75.0f);  // the back arc's box is left out
}

TEST(FlowchartPathBuildersTest, RoundedEndsWithoutASideAreNotDrawn)
{
    // Six copies of one point: no side has length, so neither rounded shape can be drawn.
    const PointFVector collapsed(6, PointF(10, 10));
    EXPECT_FALSE(FlowchartTerminatorPathBuilder().build(collapsed, 40).getProperties());
    EXPECT_FALSE(FlowchartStoredDataPathBuilder().build(collapsed, 38).getProperties());
}

} // namespace
} // namespace Recognition
} // namespace Vek
