#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "recognition/analysis/arrows/CompositeDoubleArrowAnalyzer.h"
#include "support/GeometryMatchers.h"

using Vek::LineF;
using Vek::PointF;
using Vek::PointFVector;
using Vek::Testing::PointNear;
using namespace Vek::Recognition;
using namespace Vek::Recognition::SmartLines::ArrowAnalyzers;

namespace {

const LineF SHAFT(PointF(0, 0), PointF(300, 0));

// Heads at both ends reaching h along the shaft.
ArrowHead rightHead(float h, float halfWidth = 30) { return ArrowHead(PointF(300 - h, halfWidth), PointF(300, 0), PointF(300 - h, -halfWidth)); }
ArrowHead leftHead(float h, float halfWidth = 30) { return ArrowHead(PointF(h, -halfWidth), PointF(0, 0), PointF(h, halfWidth)); }

float openingCos(const PointFVector& p, size_t tip)
{
    const PointF a = p[tip + 1] - p[tip];
    const PointF b = p[tip + 2] - p[tip];
    return a.dot(b) / (std::sqrt(a.dot(a)) * std::sqrt(b.dot(b)));
}

TEST(CompositeDoubleArrowAnalyzer, TakesOneShaftAndTwoHeads)
{
    const CompositeDoubleArrowAnalyzer analyzer;
    EXPECT_TRUE(analyzer.matches({SHAFT}, {rightHead(40), leftHead(40)}));
    EXPECT_FALSE(analyzer.matches({SHAFT}, {rightHead(40)}));
    EXPECT_FLOAT_EQ(analyzer.relevance(), 1.0f);
}

TEST(CompositeDoubleArrowAnalyzer, SpansMoreThan017OfTheShaftApart)
{
    // The spans end 300 − 2h apart; they must be more than 0.17 × 300 = 51 apart.
    const CompositeDoubleArrowAnalyzer analyzer;
    const struct {
        float h;
        bool accepted;
    } cases[] = {{40, true}, {124, true}, {125, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(analyzer.accept({SHAFT}, {rightHead(c.h), leftHead(c.h)}), c.accepted) << c.h;
        EXPECT_EQ(analyzer.accept({SHAFT}, {leftHead(c.h), rightHead(c.h)}), c.accepted) << c.h;
    }
    // Each head passes the line-arrow tests on its own.
    EXPECT_FALSE(analyzer.accept({SHAFT}, {rightHead(40), leftHead(40, 1)}));
}

TEST(CompositeDoubleArrowAnalyzer, BothHeadsGetOneOpeningAndOneBarbLength)
{
    const CompositeDoubleArrowAnalyzer analyzer;
    const ShapeInfo info = analyzer.build({SHAFT}, {rightHead(40, 40), leftHead(60, 15)});
    EXPECT_EQ(info.getShapeType(), DoubleArrow);
    EXPECT_FLOAT_EQ(info.getRelevance(), 1.0f);
    const PointFVector p = info.getRecognizedPoints();
    ASSERT_EQ(p.size(), 6u);
    EXPECT_THAT(p[0], PointNear(PointF(300, 0), 1e-4));
    EXPECT_THAT(p[3], PointNear(PointF(0, 0), 1e-4));
    EXPECT_NEAR(openingCos(p, 0), openingCos(p, 3), 1e-5);
    // The mean of the two ideal heads' opening cosines (40 over 40 and 15 over 60).
    const float c1 = std::cos(2 * std::atan(1.0f));
    const float c2 = std::cos(2 * std::atan(0.25f));
    EXPECT_NEAR(openingCos(p, 0), (c1 + c2) / 2, 1e-5);
    const float length = (std::hypot(40.0f, 40.0f) + std::hypot(60.0f, 15.0f)) / 2;
    for (size_t i : {1u, 2u})
        EXPECT_NEAR(p[i].distanceTo(p[0]), length, 1e-3);
    for (size_t i : {4u, 5u})
        EXPECT_NEAR(p[i].distanceTo(p[3]), length, 1e-3);
    // Each barb stays on its drawn side: the first head's first barb above the shaft.
    EXPECT_GT(p[1].y, 0);
    EXPECT_LT(p[2].y, 0);
    EXPECT_LT(p[4].y, 0);
    EXPECT_GT(p[5].y, 0);
}

} // namespace
