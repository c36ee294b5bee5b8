/*
 * Tests ArrowProperties and DoubleArrowProperties, which take a tip, barb ends and a tail as
 * points and draw each part as a separate straight stroke from its starting point. Each stroke
 * gets the requested number of evenly spaced points. A barb of zero length is dropped, and too few
 * points or a count below 2 gives nothing.
 */
#include <gtest/gtest.h>

#include "recognition/properties/ArrowProperties.h"
#include "recognition/properties/DoubleArrowProperties.h"

#include "PropertiesTestSupport.h"

using Vek::LineF;
using Vek::LinesFVector;
using Vek::PointF;
using Vek::PointFVector;
using Vek::RectF;
using Vek::VectorPointFVectors;
using namespace Vek::Recognition;
using PropertiesTest::pointsNear;
using PropertiesTest::rectNear;

TEST(ArrowProperties, ThreeStrokesFromTheTip)
{
    // Points in order: tip (9,0), two barb ends, tail (0,0). The reported length is 0, and the
    // bounds cover all four points.
    const ArrowProperties arrow(Arrow, {PointF(9, 0), PointF(6, -3), PointF(6, 3), PointF(0, 0)});
    EXPECT_FALSE(arrow.isClosedShape());
    EXPECT_TRUE(arrow.isComplexShape());
    EXPECT_EQ(arrow.getLength(), 0.0f);
    EXPECT_TRUE(rectNear(arrow.getBounds(), RectF(0, -3, 9, 3), 0));

    // Each stroke starts at the tip. The shaft from (9,0) to (0,0) in 4 points steps by -3 in x.
    const VectorPointFVectors strokes = arrow.generatePoints(4);
    ASSERT_EQ(strokes.size(), 3u);
    EXPECT_TRUE(pointsNear(strokes[0], {PointF(9, 0), PointF(8, -1), PointF(7, -2), PointF(6, -3)}, 1e-5f));
    EXPECT_TRUE(pointsNear(strokes[1], {PointF(9, 0), PointF(8, 1), PointF(7, 2), PointF(6, 3)}, 1e-5f));
    EXPECT_TRUE(pointsNear(strokes[2], {PointF(9, 0), PointF(6, 0), PointF(3, 0), PointF(0, 0)}, 1e-5f));
}

TEST(ArrowProperties, RefusesWrongSizesAndSmallCounts)
{
    // Three points are one too few, so nothing is drawn.
    EXPECT_TRUE(ArrowProperties(Arrow, {PointF(0, 0), PointF(1, 1), PointF(2, 0)}).generatePoints(10).empty());
    const ArrowProperties arrow(Arrow, {PointF(9, 0), PointF(6, -3), PointF(6, 3), PointF(0, 0)});
    EXPECT_TRUE(arrow.generatePoints(1).empty());
    EXPECT_TRUE(arrow.generatePoints(-1).empty());
    // A barb of zero length draws nothing and is left out.
    const ArrowProperties stub(Arrow, {PointF(9, 0), PointF(9, 0), PointF(6, 3), PointF(0, 0)});
    // The first barb ends on the tip, so only the other barb and the shaft are drawn.
    EXPECT_EQ(stub.generatePoints(5).size(), 2u);
}

TEST(DoubleArrowProperties, FiveStrokes)
{
    // Six points: tip (10,0), two head barbs, tail (0,0) and two tail barbs.
    const DoubleArrowProperties arrow(DoubleArrow, {PointF(10, 0), PointF(8, -2), PointF(8, 2), PointF(0, 0),
                                                    PointF(2, -2), PointF(2, 2)});
    EXPECT_TRUE(arrow.isComplexShape());
    EXPECT_FALSE(arrow.isClosedShape());
    EXPECT_EQ(arrow.getLength(), 0.0f);
    EXPECT_TRUE(rectNear(arrow.getBounds(), RectF(0, -2, 10, 2), 0));
    const VectorPointFVectors strokes = arrow.generatePoints(3);
    ASSERT_EQ(strokes.size(), 5u);
    // Strokes 0 and 1 are the head barbs and 2 is the shaft. Strokes 3 and 4 start at the tail and
    // run out to the tail barbs.
    EXPECT_TRUE(pointsNear(strokes[2], {PointF(10, 0), PointF(5, 0), PointF(0, 0)}, 1e-5f));
    EXPECT_TRUE(pointsNear(strokes[3], {PointF(0, 0), PointF(1, -1), PointF(2, -2)}, 1e-5f));
    EXPECT_TRUE(pointsNear(strokes[4], {PointF(0, 0), PointF(1, 1), PointF(2, 2)}, 1e-5f));
    // Four points are fewer than the six needed, so nothing is drawn.
    EXPECT_TRUE(DoubleArrowProperties(DoubleArrow, PointFVector(4, PointF(1, 1))).generatePoints(10).empty());
}
