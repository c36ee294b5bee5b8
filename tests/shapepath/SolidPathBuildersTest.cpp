/*
 * Checks that the cube, cylinder and wave builders turn a few sketched points into exact segment
 * lists. Each test builds from a fixed point set and checks that the shape's angle is zero. It
 * compares the segments with segmentsNear at a stated tolerance and runs expectTurnedCopyAlike
 * with the same TURN angle. The cylinder's fusion builder is checked to give the upright path
 * whichever way up the points come. The wave builder is checked to give the same path when its
 * points arrive in reverse order.
 */
#include "shapepath/SolidPathBuilders.h"

#include <gtest/gtest.h>

#include "shapepath/PathBuilderFixtures.h"

namespace Vek {
namespace Recognition {
namespace {

using Testing::expectTurnedCopyAlike;
using Testing::segmentsNear;
typedef PathSegment S;

// The one angle handed to expectTurnedCopyAlike for every builder here.
const float TURN = 0.5235988f;  // 30°

// Front face top-left, top-right, bottom-right, bottom-left; the back corner above P1.
const PointFVector CUBE = {PointF(0, 20), PointF(80, 20), PointF(80, 100), PointF(0, 100), PointF(100, 0)};
// Side corners bottom-left, top-left, top-right, bottom-right; P4 on the top's far rim.
const PointFVector CYLINDER = {PointF(0, 100), PointF(0, 10), PointF(60, 10), PointF(60, 100), PointF(30, 0)};
// Top curve left to right, right side, bottom curve right to left.
const PointFVector WAVE = {PointF(0, 0),    PointF(30, -30), PointF(70, 30), PointF(100, 0),
                           PointF(100, 50), PointF(70, 80),  PointF(30, 20), PointF(0, 50)};

TEST(SolidPathBuildersTest, CubeIsItsOutlineThenItsInnerEdges)
{
    // The back corner (100, 0) lies 20 right of and 20 above P1 (80, 20), so every back point is
    // its front point shifted by (+20, -20). For example, the top-left corner (0, 20) becomes (20,
    // 0).
    const ShapePath p = CubePathBuilder().build(CUBE, 32);
    EXPECT_EQ(p.getAngleOfShape(), 0.0f);
    // First comes the closed front rectangle, then the top face through (20, 0) and (100, 0) back
    // to (80, 20). Last is the right side as its own subpath, from (100, 0) down to (100, 80),
    // which is (80, 100) shifted, and on to (80, 100).
    EXPECT_TRUE(segmentsNear(p.getPathSegments(),
                             {S(S::TYPE_MOVETO, 0, 20), S(S::TYPE_LINETO, 80, 20), S(S::TYPE_LINETO, 80, 100),
                              S(S::TYPE_LINETO, 0, 100), S(S::TYPE_LINETO, 0, 20), S(S::TYPE_LINETO, 20, 0),
                              S(S::TYPE_LINETO, 100, 0), S(S::TYPE_LINETO, 80, 20), S(S::TYPE_MOVETO, 100, 0),
                              S(S::TYPE_LINETO, 100, 80), S(S::TYPE_LINETO, 80, 100)},
                             0.001f));
    expectTurnedCopyAlike(CubePathBuilder(), CUBE, TURN);
}

TEST(SolidPathBuildersTest, CubeWithoutAFrontSideIsNotDrawn)
{
    // P0 is the same point as P3, so the front has no left side. getProperties() of the built path
    // then tests false.
    const PointFVector flat = {PointF(0, 100), PointF(80, 20), PointF(80, 100), PointF(0, 100), PointF(100, 0)};
    EXPECT_FALSE(CubePathBuilder().build(flat, 32).getProperties());
}

TEST(SolidPathBuildersTest, CylinderIsItsTopEllipseAndItsBottomHalf)
{
    const ShapePath p = CylinderPathBuilder().build(CYLINDER, 33);
    EXPECT_EQ(p.getAngleOfShape(), 0.0f);
    // The top arc spans x 0..60 like the side corners, with height 20: twice the 10 units between
    // the rim point's y of 0 and the top corners' y of 10. The bottom arc repeats it 90 lower and
    // sweeps 180 instead of 360, so only half of the bottom rim is drawn.
    EXPECT_TRUE(segmentsNear(p.getPathSegments(),
                             {S(S::TYPE_ARCTO, 0, 0, 60, 20, 0, 360), S(S::TYPE_LINETO, 60, 100),
                              S(S::TYPE_ARCTO, 0, 90, 60, 20, 0, 180), S(S::TYPE_LINETO, 0, 10)},
                             0.001f));
    expectTurnedCopyAlike(CylinderPathBuilder(), CYLINDER, TURN);
}

TEST(SolidPathBuildersTest, UpsideDownFusionCylinderGivesTheUprightPath)
{
    // Top-left, bottom-left, bottom-right, top-right, and P4 below the bottom's middle.
    const PointFVector upsideDown = {PointF(0, 10), PointF(0, 100), PointF(60, 100), PointF(60, 10), PointF(30, 110)};
    // Mirroring the upside-down points gives the upright path only within 0.001, so the float
    // error is allowed for.
    EXPECT_TRUE(segmentsNear(CylinderFusionPathBuilder().build(upsideDown, 33).getPathSegments(),
                             CylinderPathBuilder().build(CYLINDER, 33).getPathSegments(), 0.001f));
    // Upright input must come through bit for bit, hence the tolerance of 0.
    EXPECT_TRUE(segmentsNear(CylinderFusionPathBuilder().build(CYLINDER, 33).getPathSegments(),
                             CylinderPathBuilder().build(CYLINDER, 33).getPathSegments(), 0));
}

TEST(SolidPathBuildersTest, WaveIsTwoCurvesJoinedBySides)
{
    const ShapePath p = WavePathBuilder().build(WAVE, 34);
    EXPECT_EQ(p.getAngleOfShape(), 0.0f);
    // P1, P2 and P5, P6 become the control points of the two cubics. The sides are the straight
    // edge from P3 to P4 and the close from P7 back to P0.
    EXPECT_TRUE(segmentsNear(p.getPathSegments(),
                             {S(S::TYPE_MOVETO, 0, 0), S(S::TYPE_CUBICTO, 30, -30, 70, 30, 100, 0),
                              S(S::TYPE_LINETO, 100, 50), S(S::TYPE_CUBICTO, 70, 80, 30, 20, 0, 50),
                              S(S::TYPE_CLOSE, 0, 0)},
                             0));
    expectTurnedCopyAlike(WavePathBuilder(), WAVE, TURN);
    // Drawn the other way round, from its other end: the same path.
    const PointFVector reversed(WAVE.rbegin(), WAVE.rend());
    // The comparison is exact, so the builder must put reversed points back into the same order,
    // not merely trace the same outline.
    EXPECT_TRUE(segmentsNear(WavePathBuilder().build(reversed, 34).getPathSegments(), p.getPathSegments(), 0));
}

} // namespace
} // namespace Recognition
} // namespace Vek
