/*
 * Tests HeartProperties with a 32 × 22 box, which maps the curve without scaling. Four samples
 * land on the notch, the lobe sides and the tip. The edge pair (0, 1) sets the angle that turns
 * the drawing. The length agrees with a 100-sample drawing. Zero, negative, one and two sample
 * counts, and a three-point list, each give their degenerate answer.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "recognition/properties/HeartProperties.h"
#include "recognition/properties/PolylineProperties.h"

#include "PropertiesTestSupport.h"

using Vek::LineF;
using Vek::LinesFVector;
using Vek::PointF;
using Vek::PointFVector;
using Vek::RectF;
using Vek::VectorPointFVectors;
using namespace Vek::Recognition;
using PropertiesTest::pointsNear;

namespace {

// The curve's extent is 32 × 22, so this box maps it without scaling.
const PointFVector kBox = {PointF(0, 0), PointF(32, 0), PointF(32, 22), PointF(0, 22)};

} // namespace

TEST(HeartProperties, FourSamplesAtTheQuarterTurns)
{
    // The pair (0, 1) names the edge p0 -> p1 that the angle is measured along; here it runs along
    // +x, so the drawing is upright.
    const HeartProperties heart(Heart, kBox, std::make_pair(size_t(0), size_t(1)));
    EXPECT_TRUE(heart.isClosedShape());
    EXPECT_FALSE(heart.isComplexShape());
    const VectorPointFVectors drawn = heart.generatePoints(4);
    ASSERT_EQ(drawn.size(), 1u);
    // Notch at the top middle, lobes' sides, point at the bottom.
    EXPECT_TRUE(pointsNear(drawn[0], {PointF(16, 0), PointF(32, 1), PointF(16, 22), PointF(0, 1)}, 1e-4f));
}

TEST(HeartProperties, FollowsItsAngle)
{
    // The same box turned by 90 degrees about the origin; the pair (0, 1) gives π/2.
    const HeartProperties heart(Heart, {PointF(0, 0), PointF(0, 32), PointF(-22, 32), PointF(-22, 0)},
                                std::make_pair(size_t(0), size_t(1)));
    // p0 -> p1 runs from (0, 0) to (0, 32), straight along +y, which gives π/2.
    EXPECT_NEAR(heart.getAngle(), 3.14159265f / 2, 1e-6f);
    const VectorPointFVectors drawn = heart.generatePoints(4);
    ASSERT_EQ(drawn.size(), 1u);
    // Each expected point is the upright one turned 90 degrees about the origin, (x, y) -> (-y,
    // x): (16, 0) -> (0, 16), (32, 1) -> (-1, 32), (16, 22) -> (-22, 16).
    EXPECT_TRUE(pointsNear(drawn[0], {PointF(0, 16), PointF(-1, 32), PointF(-22, 16), PointF(-1, 0)}, 1e-4f));
}

TEST(HeartProperties, LengthAndBounds)
{
    const HeartProperties heart(Heart, kBox, std::make_pair(size_t(0), size_t(1)));
    // The length must agree with a 100-sample drawing to within 1e-3, and must lie between twice
    // the height (44) and the box perimeter (108).
    EXPECT_NEAR(heart.getLength(), PolylineProperties::polylineLength(heart.generatePoints(100)[0]), 1e-3f);
    EXPECT_GT(heart.getLength(), 2 * 22.0f);
    EXPECT_LT(heart.getLength(), 2 * (32.0f + 22.0f));
    const RectF bounds = heart.getBounds();
    EXPECT_NEAR(bounds.left, 0, 0.1f);
    EXPECT_NEAR(bounds.top, 0, 0.1f);
    EXPECT_NEAR(bounds.right, 32, 0.1f);
    EXPECT_NEAR(bounds.bottom, 22, 0.1f);
    // An odd count of 101 is honoured exactly.
    EXPECT_EQ(heart.generatePoints(101)[0].size(), 101u);
}

TEST(HeartProperties, DegenerateSampleCounts)
{
    const HeartProperties heart(Heart, kBox, std::make_pair(size_t(0), size_t(1)));
    EXPECT_TRUE(heart.generatePoints(0).empty());
    EXPECT_TRUE(heart.generatePoints(-3).empty());
    // One sample has no extent to scale by: it lands on the box centre.
    const VectorPointFVectors one = heart.generatePoints(1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(pointsNear(one[0], {PointF(16, 11)}, 1e-5f));
    const VectorPointFVectors two = heart.generatePoints(2);
    ASSERT_EQ(two.size(), 1u);
    // Two samples fall on the notch and the tip, both on the vertical middle line x = 16.
    EXPECT_TRUE(pointsNear(two[0], {PointF(16, 0), PointF(16, 22)}, 1e-4f));

    // Three points are not a full box: no length and nothing drawn.
    const HeartProperties three(Heart, {PointF(0, 0), PointF(1, 0), PointF(1, 1)});
    EXPECT_EQ(three.getLength(), 0.0f);
    EXPECT_TRUE(three.generatePoints(10).empty());
}
