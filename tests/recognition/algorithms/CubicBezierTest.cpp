#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "recognition/algorithms/CubicBezier.h"

using namespace Vek;
using namespace Vek::RecognitionAlgorithms;
using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

TEST(CubicBezierTest, SmallFitsAndExtrema)
{
    const CubicBezierFit two = fitCubicBezier({PointF(0, 0), PointF(3, 0)});
    ASSERT_TRUE(two.success);
    EXPECT_NEAR(two.curve.c1.x, 2, 1e-6f);
    EXPECT_NEAR(two.curve.c2.x, 1, 1e-6f);
    EXPECT_EQ(two.residual, 0);
    const CubicBezierFit three = fitCubicBezier({PointF(0, 0), PointF(1, 1), PointF(2, 0)});
    ASSERT_TRUE(three.success);
    EXPECT_NEAR(three.curve.c1.y, 2, 1e-6f);
    EXPECT_FALSE(fitCubicBezier({PointF(0, 0)}).success);
    EXPECT_FALSE(fitCubicBezier({PointF(1, 1), PointF(1, 1), PointF(1, 1), PointF(1, 1)}).success);

    PointFVector straight;
    for (int i = 0; i < 10; ++i)
        straight.push_back(PointF(float(i), 0));
    const CubicBezierFit line = fitCubicBezier(straight);
    ASSERT_TRUE(line.success);
    EXPECT_NEAR(line.curve.c1.y, 0, 1e-5f);
    EXPECT_NEAR(line.curve.c2.y, 0, 1e-5f);
    EXPECT_TRUE(offsetExtrema(line.curve).empty());

    // An S curve has two stationary offsets, a bow one.
    const CubicBezier s(PointF(0, 0), PointF(1, 3), PointF(2, -3), PointF(3, 0));
    EXPECT_EQ(offsetExtrema(s).size(), 2u);
    const CubicBezier bow(PointF(0, 0), PointF(1, 3), PointF(2, 3), PointF(3, 0));
    ASSERT_EQ(offsetExtrema(bow).size(), 1u);
    EXPECT_NEAR(offsetExtrema(bow)[0], 0.5, 1e-9);
    EXPECT_NEAR(bow.evaluate(0.5f).y, 2.25f, 1e-6f);
    EXPECT_EQ(CubicBezier().evaluate(0.5f).x, 0);
}

// Derivative of the curve's offset across the unit vector u, at t.
double offsetSlope(const CubicBezier& c, double ux, double uy, double t)
{
    const double h = 1 - t;
    const double dx = 3 * h * h * (c.c1.x - c.p0.x) + 6 * t * h * (c.c2.x - c.c1.x) + 3 * t * t * (c.p3.x - c.c2.x);
    const double dy = 3 * h * h * (c.c1.y - c.p0.y) + 6 * t * h * (c.c2.y - c.c1.y) + 3 * t * t * (c.p3.y - c.c2.y);
    return ux * dy - uy * dx;
}

// Points whose control points or residual leave the float range: the fit is refused
// rather than reported with an infinite control point or a NaN residual.
TEST(CubicBezierTest, RefusesFitsBeyondTheFloatRange)
{
    struct Case {
        const char* name;
        PointFVector points;
    };
    PointFVector bulge;  // 21 points near 3e38 along a bow
    for (int i = 0; i <= 20; ++i) {
        const float t = float(i) / 20;
        bulge.push_back(PointF(3e38f - 2e38f * t, 3e38f * (1 - 4 * (t - 0.5f) * (t - 0.5f))));
    }
    const Case cases[] = {
        {"21 points near 3e38", bulge},
        {"three points, middle far out", {PointF(0, 0), PointF(FLT_MAX, FLT_MAX), PointF(-FLT_MAX, 0)}},
        {"three points with NaN", {PointF(0, 0), PointF(NAN, 1), PointF(2, 0)}},
        {"two points with infinity", {PointF(0, 0), PointF(INFINITY, 1)}},
    };
    for (const Case& c : cases) {
        const CubicBezierFit fit = fitCubicBezier(c.points);
        EXPECT_FALSE(fit.success) << c.name << ": control points (" << fit.curve.c1.x << ", " << fit.curve.c1.y
                                  << ") (" << fit.curve.c2.x << ", " << fit.curve.c2.y << "), residual "
                                  << fit.residual;
    }
    // The same bow at ordinary size still fits, with finite numbers.
    PointFVector small;
    for (const PointF& p : bulge)
        small.push_back(PointF(p.x * 1e-36f, p.y * 1e-36f));
    const CubicBezierFit fit = fitCubicBezier(small);
    ASSERT_TRUE(fit.success);
    EXPECT_TRUE(std::isfinite(fit.residual));
    EXPECT_TRUE(fit.curve.c1.isValid() && fit.curve.c2.isValid());
}

TEST(OffsetStationaryParametersTest, TangentParallelToTheDirection)
{
    // An S curve: along its chord it turns twice inside (0, 1).
    const CubicBezier s(PointF(0, 0), PointF(1, 3), PointF(2, -3), PointF(3, 0));
    const std::vector<double> chord = offsetStationaryParameters(s, PointF(3, 0));
    ASSERT_EQ(chord.size(), 2u);
    EXPECT_LT(chord[0], chord[1]);
    EXPECT_THAT(chord, ::testing::ContainerEq(offsetExtrema(s)));
    // Across a slanted direction: every parameter has a tangent parallel to it.
    const double ux = 1 / std::sqrt(2.0), uy = 1 / std::sqrt(2.0);
    for (double t : offsetStationaryParameters(s, PointF(5, 5)))
        EXPECT_NEAR(offsetSlope(s, ux, uy, t), 0, 1e-9) << t;
    // The length of the direction does not matter.
    EXPECT_THAT(offsetStationaryParameters(s, PointF(0.001f, 0.001f)),
                ::testing::Pointwise(DoubleNear(1e-9), offsetStationaryParameters(s, PointF(100, 100))));
}

TEST(OffsetStationaryParametersTest, RootsOutsideTheUnitRangeAreKept)
{
    // A bow whose tangent turns level only before the start and after the end: along the
    // x axis offsetExtrema sees nothing in (0, 1), the variant sees both.
    const CubicBezier bow(PointF(0, 0), PointF(1, 1), PointF(2, 1.5f), PointF(3, 1.6f));
    const std::vector<double> level = offsetStationaryParameters(bow, PointF(1, 0));
    for (double t : level)
        EXPECT_NEAR(offsetSlope(bow, 1, 0, t), 0, 1e-9) << t;
    ASSERT_FALSE(level.empty());
    EXPECT_GT(level.back(), 1.0);
}

TEST(OffsetStationaryParametersTest, NoDirectionNoParameters)
{
    const CubicBezier s(PointF(0, 0), PointF(1, 3), PointF(2, -3), PointF(3, 0));
    EXPECT_THAT(offsetStationaryParameters(s, PointF(0, 0)), IsEmpty());
    EXPECT_THAT(offsetStationaryParameters(s, PointF(NAN, 1)), IsEmpty());
    EXPECT_THAT(offsetStationaryParameters(s, PointF(INFINITY, 0)), IsEmpty());
    // A straight curve has no turning point across its own direction.
    const CubicBezier straight(PointF(0, 0), PointF(1, 0), PointF(2, 0), PointF(3, 0));
    EXPECT_THAT(offsetStationaryParameters(straight, PointF(1, 0)), IsEmpty());
}

TEST(LineCrossingParametersTest, CrossingsLieOnTheLine)
{
    // The S curve crosses its own chord at the start, in the middle and at the end.
    const CubicBezier s(PointF(0, 0), PointF(1, 3), PointF(2, -3), PointF(3, 0));
    EXPECT_THAT(lineCrossingParameters(s, PointF(10, 0), PointF(-1, 0)),
                ElementsAre(DoubleNear(0, 1e-9), DoubleNear(0.5, 1e-9), DoubleNear(1, 1e-9)));
    // An upright line through x = 1.2: one crossing, where the curve's x is 1.2.
    const std::vector<double> upright = lineCrossingParameters(s, PointF(1.2f, 50), PointF(0, 1));
    ASSERT_EQ(upright.size(), 1u);
    EXPECT_NEAR(s.evaluate(float(upright[0])).x, 1.2f, 1e-5f);
    // A slanted line through (1, 0) along (1, 2).
    for (double t : lineCrossingParameters(s, PointF(1, 0), PointF(1, 2))) {
        const PointF p = s.evaluate(float(t));
        EXPECT_NEAR(2 * (p.x - 1) - p.y, 0, 1e-4) << t;
    }
}

TEST(LineCrossingParametersTest, MissesAndDegenerateLines)
{
    const CubicBezier bow(PointF(0, 0), PointF(1, 3), PointF(2, 3), PointF(3, 0));
    // A level line above the bow's top (2.25) is never crossed.
    EXPECT_THAT(lineCrossingParameters(bow, PointF(0, 5), PointF(1, 0)), IsEmpty());
    EXPECT_THAT(lineCrossingParameters(bow, PointF(0, 1), PointF(0, 0)), IsEmpty());
    // A curve lying on the line: every parameter would do, none is reported.
    const CubicBezier straight(PointF(0, 0), PointF(1, 0), PointF(2, 0), PointF(3, 0));
    EXPECT_THAT(lineCrossingParameters(straight, PointF(7, 0), PointF(1, 0)), IsEmpty());
}

} // namespace
