#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/Constants.h"
#include "recognition/analysis/arrows/BlockBody.h"
#include "support/GeometryMatchers.h"

using Vek::LineF;
using Vek::PointF;
using Vek::toRadians;
using Vek::Testing::LineNear;
using namespace Vek::Recognition::SmartLines::ArrowAnalyzers;

namespace {

// The long sides of a body 20 wide along +x.
const LineF S0(PointF(0, -10), PointF(200, -10));
const LineF S1(PointF(0, 10), PointF(200, 10));

TEST(BlockBody, WidthAlongThePerpendicularThroughTheFirstStart)
{
    EXPECT_FLOAT_EQ(bodyWidth(S0, S1), 20.0f);
    EXPECT_FLOAT_EQ(bodyWidth(S1, S0), 20.0f);
    // Only s1's line matters, and it is met on the perpendicular to s0 at s0's start.
    EXPECT_FLOAT_EQ(bodyWidth(S0, LineF(PointF(300, 10), PointF(400, 10))), 20.0f);
    EXPECT_FLOAT_EQ(bodyWidth(S0, LineF(PointF(-50, 5), PointF(200, 30))), 20.0f);
}

TEST(BlockBody, UndefinedWidthIsMinusOne)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(bodyWidth(S0, LineF(PointF(50, -50), PointF(50, 50))), -1.0f);  // s1 across s0
    EXPECT_EQ(bodyWidth(LineF(PointF(3, 3), PointF(3, 3)), S1), -1.0f);      // a degenerate shaft
    EXPECT_EQ(bodyWidth(S0, LineF(PointF(1, 1), PointF(1, 1))), -1.0f);
    EXPECT_EQ(bodyWidth(LineF(PointF(nan, 0), PointF(200, 0)), S1), -1.0f);
    EXPECT_EQ(bodyWidth(S0, LineF(PointF(0, 3e38f), PointF(200, 3e38f))), -1.0f);
    EXPECT_FALSE(midAxis(S0, LineF(PointF(50, -50), PointF(50, 50))).isValid());
    EXPECT_FALSE(footMidAxis(S0, LineF(PointF(1, 1), PointF(1, 1))).isValid());
}

TEST(BlockBody, MidAxesRunAlongTheFirstShaft)
{
    EXPECT_THAT(midAxis(S0, S1), LineNear(LineF(PointF(0, 0), PointF(200, 0)), 1e-5));
    EXPECT_THAT(footMidAxis(S0, S1), LineNear(LineF(PointF(0, 0), PointF(200, 0)), 1e-5));
    // With a tilted second shaft the two differ: the foot on s1's line is not straight above s0's start.
    const LineF tilted(PointF(0, 10), PointF(200, 30));
    EXPECT_THAT(midAxis(S0, tilted), LineNear(LineF(PointF(0, 0), PointF(200, 0)), 1e-4));
    const LineF byFoot = footMidAxis(S0, tilted);
    EXPECT_LT(byFoot.getStartPoint().x, -0.5f);
    EXPECT_NEAR(byFoot.getEndPoint().y - byFoot.getStartPoint().y, 0.0f, 1e-4);
}

TEST(BlockBody, ShaftsParallelWithTheSecondOnOneSide)
{
    const struct {
        double degrees;
        bool parallel;
    } cases[] = {{0, true}, {14, true}, {16, false}, {-14, false} /* its far end crosses s0's line */};
    for (const auto& c : cases) {
        const double a = toRadians(c.degrees);
        const LineF s1(PointF(0, 20), PointF(float(200 * std::cos(a)), float(20 + 200 * std::sin(a))));
        EXPECT_EQ(shaftsParallel(S0, s1, float(toRadians(15))), c.parallel) << c.degrees;
    }
    EXPECT_FALSE(shaftsParallel(S0, LineF(PointF(0, -10), PointF(100, -10)), float(toRadians(15))));  // on s0's line
}

TEST(BlockBody, ShaftsOverlapByAShareOfTheShorter)
{
    // s1 is 100 long and starts at x0: the overlap is 200 − x0, the limit 0.6 × 100.
    const struct {
        float x0;
        bool overlap;
    } cases[] = {{0, true}, {139, true}, {141, false}, {250, false}};
    for (const auto& c : cases)
        EXPECT_EQ(shaftsOverlap(S0, LineF(PointF(c.x0, 10), PointF(c.x0 + 100, 10)), 0.6f), c.overlap) << c.x0;
}

TEST(BlockBody, HeadWidthDiffersFromTheBodyByMoreThanTheRatio)
{
    const struct {
        float headWidth;
        bool differs;
    } cases[] = {{22.2f, true}, {21.8f, false}, {20.0f, false}, {18.3f, false}, {18.1f, true}, {60.0f, true}};
    for (const auto& c : cases) {
        const ArrowHead h(PointF(0, c.headWidth / 2), PointF(30, 0), PointF(0, -c.headWidth / 2));
        EXPECT_EQ(headWidthDiffers(h, 20.0f, 1.1f), c.differs) << c.headWidth;
    }
    EXPECT_FALSE(headWidthDiffers(ArrowHead(PointF(0, 30), PointF(30, 0), PointF(0, -30)), 0.0f, 1.1f));
}

} // namespace
