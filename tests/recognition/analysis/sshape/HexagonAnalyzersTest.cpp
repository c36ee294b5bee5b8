#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "PolygonFigures.h"
#include "recognition/analysis/sshape/HexagonAnalyzers.h"
#include "support/GeometryMatchers.h"

using Vek::PointF;
using Vek::PointFVector;
using namespace Vek::Recognition;
using namespace Vek::Recognition::SShape;
using namespace Vek::Recognition::Testing;
using Vek::Testing::PointNear;

namespace {

TEST(RegularPolygonFit, AboutTheCentroidFromTheChosenCornerInTheDrawnWinding)
{
    // An irregular hexagon about (0, 0): corner 2 lies on the x axis.
    const PointFVector drawn = {PointF(60, -95), PointF(-45, -80), PointF(-100, 0),
                                PointF(-50, 85), PointF(45, 90),   PointF(90, 0)};
    const PointFVector fitted = fitRegularPolygon(drawn, 2);
    ASSERT_EQ(fitted.size(), 6u);
    PointF centre;
    float radius = 0;
    for (const PointF& p : drawn)
        centre += p / 6;
    for (const PointF& p : drawn)
        radius += p.distanceTo(centre) / 6;
    // Corner 2 on its own ray; every corner at the mean radius; equal sides.
    const PointF ray = drawn[2] - centre;
    EXPECT_THAT(fitted[2], PointNear(centre + ray * (radius / ray.distanceTo(PointF())), 1e-3f));
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(fitted[i].distanceTo(centre), radius, 1e-3);
        EXPECT_NEAR(fitted[i].distanceTo(fitted[(i + 1) % 6]), radius, 1e-3);
        // Each ideal corner stands for the drawn corner of its index.
        EXPECT_LT(fitted[i].distanceTo(drawn[i]), 25.0f) << i;
    }
    // Drawn the other way round, the fit winds the other way too.
    PointFVector backwards(drawn.rbegin(), drawn.rend());
    const PointFVector back = fitRegularPolygon(backwards, 3);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_LT(back[i].distanceTo(backwards[i]), 25.0f) << i;
    EXPECT_TRUE(fitRegularPolygon(drawn, 6).empty());
    EXPECT_TRUE(fitRegularPolygon({PointF(0, 0), PointF(0, 0), PointF(0, 0)}, 0).empty());
}

TEST(EquilateralHexagonAnalyzer, RoughlyRegularConvexSixCornersOnly)
{
    const SingleVertexAnalyzerPtr hexagon = makeEquilateralHexagonAnalyzer();
    const PointFVector regular = Vek::Testing::regularPolygonCorners(6, 100, 0.2f);
    const ShapeInfo info = candidateOf(*hexagon, regular);
    ASSERT_EQ(info.getShapeType(), Hexagon);
    EXPECT_LT(cyclicDistance(info.getRecognizedPoints(), regular), 1e-3f);
    // Squashed to a third of its height the corners leave the mean radius.
    PointFVector squashed = regular;
    for (PointF& p : squashed)
        p.y *= 0.3f;
    EXPECT_FALSE(candidateOf(*hexagon, squashed).isValid());
    EXPECT_FALSE(candidateOf(*hexagon, manyCornerPolygon("lShape", 100)).isValid());
}

TEST(HalfPlusAnalyzer, LShapesAreSquaredAndBalanced)
{
    const SingleVertexAnalyzerPtr l = makeHalfPlusAnalyzer();
    const PointFVector drawn = manyCornerPolygon("lShape", 100);
    const ShapeInfo info = candidateOf(*l, drawn);
    ASSERT_EQ(info.getShapeType(), LShape);
    EXPECT_LT(cyclicDistance(info.getRecognizedPoints(), drawn), 1e-3f);
    EXPECT_FALSE(candidateOf(*l, Vek::Testing::regularPolygonCorners(6, 100)).isValid());

    // Both arm sides e and f of zero length: kU = (d + e + f) / 2 / (e + f) has no value.
    const SShapeContext noArms({PointF(0, 0), PointF(0, 0), PointF(-10, 0), PointF(-10, 20), PointF(0, 20),
                                PointF(0, 20)},
                               1, 160, nullptr);
    EXPECT_TRUE(dynamic_cast<SmartLines::IVertexesAdjuster&>(*l).adjustVertexes(noArms).empty());
}

} // namespace
