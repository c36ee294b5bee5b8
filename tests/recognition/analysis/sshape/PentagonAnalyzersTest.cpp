#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "PolygonFigures.h"
#include "recognition/analysis/sshape/PentagonAnalyzers.h"
#include "support/GeometryMatchers.h"

using Vek::PointF;
using Vek::PointFVector;
using namespace Vek::Recognition;
using namespace Vek::Recognition::SShape;
using namespace Vek::Recognition::Testing;
using Vek::Testing::PointNear;

namespace {

SmartLines::IVertexesAdjuster& adjusterOf(const SingleVertexAnalyzerPtr& a)
{
    return dynamic_cast<SmartLines::IVertexesAdjuster&>(*a);
}

float cornerCos(const PointFVector& v, size_t i)
{
    const size_t n = v.size();
    const PointF a = v[(i + n - 1) % n] - v[i], b = v[(i + 1) % n] - v[i];
    return a.dot(b) / std::sqrt(a.dot(a) * b.dot(b));
}

TEST(PentagonAnalyzer, ARegularPentagonPassesTheBaseTestAndBecomesAHouse)
{
    const SingleVertexAnalyzerPtr pentagon = makePentagonAnalyzer();
    // Corners of 108°: 18° from square, inside the 20° of the base test.
    const ShapeInfo info = candidateOf(*pentagon, Vek::Testing::regularPolygonCorners(5, 100, 0.3f));
    ASSERT_EQ(info.getShapeType(), Pentagon);
    const PointFVector house = info.getRecognizedPoints();
    ASSERT_EQ(house.size(), 5u);
    // Upright walls on the base, the apex over the base's middle.
    EXPECT_NEAR(cornerCos(house, 0), 0, 1e-4);
    EXPECT_NEAR(cornerCos(house, 1), 0, 1e-4);
    EXPECT_NEAR(house[3].distanceTo(house[0]), house[3].distanceTo(house[1]), 1e-3);
    EXPECT_NEAR(house[1].distanceTo(house[2]), house[0].distanceTo(house[4]), 1e-3);

    // A house drawn as one comes back as drawn.
    const PointFVector drawn = {PointF(0, 0), PointF(100, 0), PointF(100, 60), PointF(50, 100), PointF(0, 60)};
    EXPECT_LT(cyclicDistance(candidateOf(*pentagon, drawn).getRecognizedPoints(), drawn), 1e-3f);
}

TEST(PentagonAnalyzer, AnApexOnTheBaseLineGivesNoCorners)
{
    // unit(v(3) − F) would divide by zero: no walls can rise.
    const SShapeContext flat({PointF(0, 0), PointF(100, 0), PointF(100, 50), PointF(50, 0), PointF(0, 50)}, 1, 160,
                             nullptr);
    EXPECT_TRUE(adjusterOf(makePentagonAnalyzer()).adjustVertexes(flat).empty());
}

// A 100 × 60 flag, its notch cut `depth` into the right end.
PointFVector flag(float depth)
{
    return {PointF(0, 0), PointF(100, 0), PointF(100 - depth, 30), PointF(100, 60), PointF(0, 60)};
}

TEST(FlagAnalyzer, ANotchShallowerThanATenthOfTheHeightIsNoFlag)
{
    const SingleVertexAnalyzerPtr analyzer = makeFlagAnalyzer();
    EXPECT_FALSE(candidateOf(*analyzer, flag(5)).isValid());   // 5 / 60 < 0.1
    const ShapeInfo info = candidateOf(*analyzer, flag(20));  // 20 / 60
    ASSERT_EQ(info.getShapeType(), ConcaveFlag);
    // The ideal flag is the drawn one: it runs from the far edge's middle toward the
    // notch (toward a corner of the notched end it would come out sheared).
    EXPECT_LT(cyclicDistance(info.getRecognizedPoints(), flag(20)), 1e-3f);
}

TEST(FlagAnalyzer, RecognizedButNeverReported)
{
    FigureGenerator g(polygonStyle(0.1f, 0.4f));
    const PointFVector stroke = g.polyline(Vek::Testing::translated(flag(30), PointF(-50, -30)), true);
    const RecognitionResultVector results = recognizeStrokes({stroke}, RecognitionContext(160));
    ASSERT_EQ(results.size(), 1u);
    for (const ShapeInfo& info : results[0].getShapeInfos())
        EXPECT_NE(info.getShapeType(), ConcaveFlag);
}

} // namespace
