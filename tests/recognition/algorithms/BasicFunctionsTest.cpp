/*
 * Checks the numeric helpers used by recognition: tangentAngle and angleBetweenVectors, which give
 * angles in [0, 2π), turnSign, comparableLengths, and the quadratic and cubic root solvers, which
 * return their real roots in ascending order. The cubic cases build coefficients from known roots
 * with fromRoots. They also cover repeated roots, a vanishing cubic term, non-finite input and
 * extreme scales.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "geometry/Constants.h"
#include "recognition/algorithms/BasicFunctions.h"

using namespace Vek;
using namespace Vek::RecognitionAlgorithms;
using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

TEST(TangentAngleTest, CoversTheFullTurn)
{
    EXPECT_NEAR(tangentAngle(PointF(0, 0), PointF(1, 0)), 0.0f, 1e-6f);
    // A step just below the negative x axis wraps to π + 1e-3 rather than giving a negative angle.
    EXPECT_NEAR(tangentAngle(PointF(0, 0), PointF(-1, -1e-3f)), PI_F + 1e-3f, 1e-4f);
    EXPECT_NEAR(tangentAngle(PointF(0, 0), PointF(1, -1)), 7 * PI_F / 4, 1e-5f);
    // A vertical step is decided by the sign of dy alone.
    EXPECT_NEAR(tangentAngle(PointF(5, 5), PointF(5, 9)), PI_F / 2, 1e-6f);
    EXPECT_NEAR(tangentAngle(PointF(5, 5), PointF(5, 1)), 3 * PI_F / 2, 1e-6f);
    // A zero step lands in the same branch as a downward one and gives 3π/2.
    EXPECT_NEAR(tangentAngle(PointF(5, 5), PointF(5, 5)), 3 * PI_F / 2, 1e-6f);
    // Tiny negative angles stay below 2π.
    EXPECT_LT(tangentAngle(PointF(0, 0), PointF(1, -1e-9f)), 2 * PI_F);
}

TEST(BasicFunctionsTest, TurnSignAndComparableLengths)
{
    // turnSign gives 0 when the value equals the tolerance, as 0.1 against 0.1 shows.
    EXPECT_EQ(turnSign(0.5f, 0.1f), 1);
    EXPECT_EQ(turnSign(-0.5f, 0.1f), -1);
    EXPECT_EQ(turnSign(0.1f, 0.1f), 0);
    // With ratio 0.25, lengths 1 and 4 pass because 1/4 reaches the ratio, while 1 and 5 give 0.2
    // and fail; order does not matter. Two zero lengths pass, while a negative length, a negative
    // ratio or a ratio of 1.5 fail.
    struct Case {
        float a, b, ratio;
        bool expected;
    } cases[] = {{1, 4, 0.25f, true}, {1, 5, 0.25f, false}, {4, 1, 0.25f, true}, {1, 1, 1.5f, false},
                 {-1, 1, 0.5f, false}, {0, 0, 0.5f, true}, {1, 2, -0.1f, false}};
    for (const Case& c : cases)
        EXPECT_EQ(comparableLengths(c.a, c.b, c.ratio), c.expected) << c.a << " " << c.b << " " << c.ratio;
}

TEST(BasicFunctionsTest, AngleBetweenVectorsTurnsTowardsPositiveAngles)
{
    const float nan = std::nanf("");
    // The angle is measured from u round to v towards positive angles, so swapping the vectors
    // turns π/2 into 3π/2; a zero or NaN vector gives 0.
    struct Case {
        PointF u, v;
        float expected;
    } cases[] = {
        {PointF(1, 0), PointF(0, 1), PI_F / 2},
        {PointF(1, 0), PointF(0, -1), 3 * PI_F / 2},
        {PointF(0, 1), PointF(1, 0), 3 * PI_F / 2},
        {PointF(1, 0), PointF(-1, 0), PI_F},
        {PointF(2, 2), PointF(-3, 3), PI_F / 2},  // lengths do not matter
        {PointF(1, 0), PointF(5, 0), 0},
        {PointF(1, 0), PointF(1, -1e-9f), 0},    // within the tolerance of the same direction
        {PointF(0, 0), PointF(0, 1), 0},         // no direction
        {PointF(nan, 0), PointF(0, 1), 0},
    };
    for (const Case& c : cases) {
        const float a = angleBetweenVectors(c.u, c.v);
        EXPECT_NEAR(a, c.expected, 1e-5f) << "(" << c.u.x << ", " << c.u.y << ") to (" << c.v.x << ", " << c.v.y << ")";
        EXPECT_LT(a, 2 * PI_F);
    }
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
    // With a = 0 the solver drops to the linear 2t − 4 = 0 and returns t = 2; zero a and b leave
    // no roots.
    r = quadraticRoots(0, 2, -4);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_DOUBLE_EQ(r[0], 2);
    EXPECT_TRUE(quadraticRoots(0, 0, 1).empty());
}

double cubic(double a, double b, double c, double d, double t) { return ((a * t + b) * t + c) * t + d; }

// Coefficients of a·(t − r1)(t − r2)(t − r3).
struct Expanded {
    double a, b, c, d;
};
// For a = 1 and roots 3, 1, 2 this gives b = −6, c = 11, d = −6.
Expanded fromRoots(double a, double r1, double r2, double r3)
{
    return {a, -a * (r1 + r2 + r3), a * (r1 * r2 + r1 * r3 + r2 * r3), -a * r1 * r2 * r3};
}

TEST(CubicRootsTest, ThreeRealRootsComeAscending)
{
    struct Case {
        double a, r1, r2, r3;
    } cases[] = {{1, 3, 1, 2}, {-2, 0.25, -4, 0.75}, {1e-3, 10, 20, 30}, {5, -1e-3, 0, 1e-3}};
    // The cases cover a negative leading term, a tiny one, and three roots packed within 1e-3 of
    // zero, each expected back sorted to within 1e-9.
    for (const Case& c : cases) {
        const Expanded e = fromRoots(c.a, c.r1, c.r2, c.r3);
        std::vector<double> expected{c.r1, c.r2, c.r3};
        std::sort(expected.begin(), expected.end());
        EXPECT_THAT(cubicRoots(e.a, e.b, e.c, e.d),
                    ElementsAre(DoubleNear(expected[0], 1e-9), DoubleNear(expected[1], 1e-9), DoubleNear(expected[2], 1e-9)))
            << "a = " << c.a << ", roots " << c.r1 << ", " << c.r2 << ", " << c.r3;
    }
}

TEST(CubicRootsTest, OneRealRoot)
{
    // t³ + t + 1 has the single real root −0.6823278…
    const std::vector<double> roots = cubicRoots(1, 0, 1, 1);
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_NEAR(roots[0], -0.682327803828019, 1e-12);
    // (t − 2)(t² + 1)
    EXPECT_THAT(cubicRoots(1, -2, 1, -2), ElementsAre(DoubleNear(2, 1e-12)));
}

TEST(CubicRootsTest, RepeatedRootsAreReportedOnce)
{
    // (t − 0.5)³
    EXPECT_THAT(cubicRoots(1, -1.5, 0.75, -0.125), ElementsAre(DoubleNear(0.5, 1e-6)));
    // t³
    EXPECT_THAT(cubicRoots(1, 0, 0, 0), ElementsAre(DoubleNear(0, 1e-12)));
    // (t − 1)²(t + 2): the double root may come out as one or two nearby values of the
    // closed form; every reported root solves the equation.
    const std::vector<double> roots = cubicRoots(1, 0, -3, 2);
    // Only the simple root −2 is pinned down; the double root at 1 is checked by putting each
    // returned value back into the cubic.
    ASSERT_FALSE(roots.empty());
    EXPECT_NEAR(roots.front(), -2, 1e-9);
    for (double t : roots)
        EXPECT_NEAR(cubic(1, 0, -3, 2, t), 0, 1e-9) << t;
}

TEST(CubicRootsTest, NegligibleCubicTermFallsBackToTheQuadratic)
{
    // The cubic term is 1e-13 of the largest coefficient: a root near −1e13 is dropped,
    // the two roots of t² − 3t + 2 remain.
    EXPECT_THAT(cubicRoots(1e-13, 1, -3, 2), ElementsAre(DoubleNear(1, 1e-9), DoubleNear(2, 1e-9)));
    // Just above that share the far root is kept.
    const std::vector<double> roots = cubicRoots(1e-11, 1, -3, 2);
    // With a = 1e-11 the far root is kept and comes first, below −1e10.
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_LT(roots[0], -1e10);
    EXPECT_THAT(cubicRoots(0, 0, 2, -1), ElementsAre(DoubleNear(0.5, 1e-15)));
}

TEST(CubicRootsTest, DegenerateCoefficientsGiveNoRoots)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // All-zero coefficients, a constant 1, and any NaN or infinite coefficient each yield an empty
    // list.
    EXPECT_THAT(cubicRoots(0, 0, 0, 0), IsEmpty());
    EXPECT_THAT(cubicRoots(0, 0, 0, 1), IsEmpty());
    EXPECT_THAT(cubicRoots(nan, 1, 1, 1), IsEmpty());
    EXPECT_THAT(cubicRoots(1, inf, 1, 1), IsEmpty());
    EXPECT_THAT(cubicRoots(1, 1, 1, -nan), IsEmpty());
}

TEST(CubicRootsTest, HugeAndTinyScalesStayAccurate)
{
    // The same roots −1, 0.5 and 7, scaled by 1e30 and by 1e-30, must come back to within 1e-9 at
    // both scales.
    const Expanded big = fromRoots(1e30, -1, 0.5, 7);
    EXPECT_THAT(cubicRoots(big.a, big.b, big.c, big.d),
                ElementsAre(DoubleNear(-1, 1e-9), DoubleNear(0.5, 1e-9), DoubleNear(7, 1e-9)));
    const Expanded small = fromRoots(1e-30, -1, 0.5, 7);
    EXPECT_THAT(cubicRoots(small.a, small.b, small.c, small.d),
                ElementsAre(DoubleNear(-1, 1e-9), DoubleNear(0.5, 1e-9), DoubleNear(7, 1e-9)));
}

} // namespace
