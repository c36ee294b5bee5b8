/*
 * Checks the scores and angle tests used to judge how well shapes fit. fitScore mixes how close
 * two centres are, as a share of a limit, with how alike two lengths are. fitScore3 adds a third
 * pair of lengths to that mix. rotationAngles gives the turn that levels one edge and the turn
 * onto a second edge, and areParallel compares two directions within ten degrees.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "beautifier/FitMeasures.h"
#include "geometry/Constants.h"

using namespace Vek;
using namespace Vek::Beautifier;

namespace {

TEST(FitMeasuresTest, ScoresAndWhenTheyAreZero)
{
    // Used to check that an infinite length gives a score of 0.
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double x, xmax, a, b;
        float expected;
    } cases[] = {
        {"centres apart by a tenth, lengths 4:5", 10, 100, 40, 50, float((0.9 + 0.8) / 2)},
        {"order of the lengths does not matter", 10, 100, 50, 40, float((0.9 + 0.8) / 2)},
        {"at the limit", 100, 100, 1, 1, 0.5f},
        {"beyond the limit", 100.01, 100, 1, 1, 0},
        {"both lengths 0", 0, 100, 0, 0, 0},
        {"one length 0", 0, 100, 0, 5, 0.5f},
        {"a length infinite", 0, 100, inf, 5, 0},
        {"no limit", 0, 0, 1, 1, 0},
    };
    // Each expected value is the mean of 1 − x/xmax and the shorter length over the longer. For
    // 10, 100, 40, 50 that is (0.9 + 0.8) / 2 = 0.85. At x = xmax only the ratio 1 counts, giving
    // 0.5. Past the limit, with no limit, or with both lengths 0, the score is 0.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(fitScore(c.x, c.xmax, c.a, c.b), c.expected) << c.name;
    // The third pair is averaged in as a third term: 30 and 30 adds a ratio of 1. A third pair of
    // zeros gives 0 overall.
    EXPECT_FLOAT_EQ(fitScore3(10, 100, 40, 50, 30, 30), float((0.9 + 0.8 + 1) / 3));
    EXPECT_FLOAT_EQ(fitScore3(10, 100, 40, 50, 0, 0), 0);
}

TEST(FitMeasuresTest, RotationAnglesLevelTheFirstEdgeAndTurnOntoTheSecond)
{
    struct Case {
        const char* name;
        PointF u, v;
        double first, second;
    } cases[] = {
        {"level edges", PointF(10, 0), PointF(-5, 0), 0, 0},
        {"30° onto level", PointF(std::cos(0.5236f), std::sin(0.5236f)), PointF(1, 0), -0.5236, 0},
        {"direction does not matter", PointF(-std::cos(0.5236f), -std::sin(0.5236f)), PointF(1, 0), -0.5236, 0},
        {"level onto 20°", PointF(1, 0), PointF(std::cos(0.349f), std::sin(0.349f)), 0, -0.349},
        // Nearly upright edges leaning opposite ways: the first one's turn is flipped.
        {"upright, leaning apart", PointF(0.05f, 1), PointF(-0.05f, 1), 1.5208, 1.5208},
    };
    for (const Case& c : cases) {
        RotationAngles a;
        // Angles are in radians: 0.5236 is about 30° and 0.349 about 20°. They are compared within
        // 1e-3, and any case that rotationAngles rejects stops the test.
        ASSERT_TRUE(rotationAngles(c.u, c.v, a)) << c.name;
        EXPECT_NEAR(a.first, c.first, 1e-3) << c.name;
        EXPECT_NEAR(a.second, c.second, 1e-3) << c.name;
    }
    RotationAngles a;
    // A first edge of no length has no direction, so rotationAngles reports failure.
    EXPECT_FALSE(rotationAngles(PointF(0, 0), PointF(1, 0), a));
}

TEST(FitMeasuresTest, ParallelWithinTenDegrees)
{
    // Builds a unit vector at the given angle in degrees. The 189.9° check shows that a reversed
    // direction still counts as parallel, while a zero vector never does.
    const auto at = [](double degrees) {
        return PointF(float(std::cos(toRadians(degrees))), float(std::sin(toRadians(degrees))));
    };
    EXPECT_TRUE(areParallel(at(0), at(9.9)));
    EXPECT_FALSE(areParallel(at(0), at(10.1)));
    EXPECT_TRUE(areParallel(at(0), at(189.9)));
    EXPECT_FALSE(areParallel(PointF(0, 0), at(0)));
}

} // namespace
