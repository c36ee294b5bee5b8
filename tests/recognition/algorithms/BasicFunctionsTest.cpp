#include <gtest/gtest.h>

#include "geometry/Constants.h"
#include "recognition/algorithms/BasicFunctions.h"

using namespace Vek;
using namespace Vek::RecognitionAlgorithms;

namespace {

TEST(TangentAngleTest, CoversTheFullTurn)
{
    EXPECT_NEAR(tangentAngle(PointF(0, 0), PointF(1, 0)), 0.0f, 1e-6f);
    EXPECT_NEAR(tangentAngle(PointF(0, 0), PointF(-1, -1e-3f)), PI_F + 1e-3f, 1e-4f);
    EXPECT_NEAR(tangentAngle(PointF(0, 0), PointF(1, -1)), 7 * PI_F / 4, 1e-5f);
    // A vertical step is decided by the sign of dy alone.
    EXPECT_NEAR(tangentAngle(PointF(5, 5), PointF(5, 9)), PI_F / 2, 1e-6f);
    EXPECT_NEAR(tangentAngle(PointF(5, 5), PointF(5, 1)), 3 * PI_F / 2, 1e-6f);
    EXPECT_NEAR(tangentAngle(PointF(5, 5), PointF(5, 5)), 3 * PI_F / 2, 1e-6f);
    // Tiny negative angles stay below 2π.
    EXPECT_LT(tangentAngle(PointF(0, 0), PointF(1, -1e-9f)), 2 * PI_F);
}

TEST(BasicFunctionsTest, TurnSignAndComparableLengths)
{
    EXPECT_EQ(turnSign(0.5f, 0.1f), 1);
    EXPECT_EQ(turnSign(-0.5f, 0.1f), -1);
    EXPECT_EQ(turnSign(0.1f, 0.1f), 0);
    struct Case {
        float a, b, ratio;
        bool expected;
    } cases[] = {{1, 4, 0.25f, true}, {1, 5, 0.25f, false}, {4, 1, 0.25f, true}, {1, 1, 1.5f, false},
                 {-1, 1, 0.5f, false}, {0, 0, 0.5f, true}, {1, 2, -0.1f, false}};
    for (const Case& c : cases)
        EXPECT_EQ(comparableLengths(c.a, c.b, c.ratio), c.expected) << c.a << " " << c.b << " " << c.ratio;
}

TEST(BasicFunctionsTest, QuadraticRoots)
{
    std::vector<double> r = quadraticRoots(1, 0, -4);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_DOUBLE_EQ(r[0], -2);
    EXPECT_DOUBLE_EQ(r[1], 2);
    r = quadraticRoots(-1, 0, 4);  // negative leading term: still ascending
    ASSERT_EQ(r.size(), 2u);
    EXPECT_LT(r[0], r[1]);
    EXPECT_EQ(quadraticRoots(1, 2, 1).size(), 1u);
    EXPECT_TRUE(quadraticRoots(1, 0, 1).empty());
    r = quadraticRoots(0, 2, -4);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_DOUBLE_EQ(r[0], 2);
    EXPECT_TRUE(quadraticRoots(0, 0, 1).empty());
}

} // namespace
