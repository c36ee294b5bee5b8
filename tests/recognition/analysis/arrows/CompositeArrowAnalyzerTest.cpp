/*
 * Tests CompositeArrowAnalyzer, which pairs exactly one shaft line with exactly one V head.
 * `matches` checks only those counts, `accept` decides whether a head fits the shaft, and `build`
 * turns the pair into an Arrow. The Arrow's four points are the tip, the two barbs mirrored across
 * the shaft line, and the tail.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "recognition/analysis/arrows/CompositeArrowAnalyzer.h"
#include "support/GeometryMatchers.h"

using Vek::LineF;
using Vek::LinesFVector;
using Vek::PointF;
using Vek::PointFVector;
using Vek::Testing::PointsNear;
using namespace Vek::Recognition;
using namespace Vek::Recognition::SmartLines::ArrowAnalyzers;

namespace {

// A shaft 200 long along +x, from the origin.
const LineF SHAFT(PointF(0, 0), PointF(200, 0));
// The tip sits on the shaft's end, with barbs 40 behind it and 20 to either side: a head that
// passes every acceptance test.
const ArrowHead HEAD(PointF(160, 20), PointF(200, 0), PointF(160, -20));

TEST(CompositeArrowAnalyzer, TakesOneShaftAndOneHead)
{
    const CompositeArrowAnalyzer analyzer;
    EXPECT_TRUE(analyzer.matches({SHAFT}, {HEAD}));
    EXPECT_FALSE(analyzer.matches({SHAFT, SHAFT}, {HEAD}));
    EXPECT_FALSE(analyzer.matches({SHAFT}, {HEAD, HEAD}));
    EXPECT_FALSE(analyzer.matches({}, {}));
    // The relevance is fixed and does not depend on the drawing; build reports the same value.
    EXPECT_FLOAT_EQ(analyzer.relevance(), 0.95f);
}

TEST(CompositeArrowAnalyzer, AcceptsAHeadPassingAllFiveTests)
{
    const CompositeArrowAnalyzer analyzer;
    const struct {
        ArrowHead head;
        bool accepted;
        const char* why;
    } cases[] = {
        {HEAD, true, "a plain head"},
        {ArrowHead(PointF(160, -20), PointF(200, 0), PointF(160, 20)), true, "barbs in the other order"},
        {ArrowHead(PointF(40, 20), PointF(0, 0), PointF(40, -20)), true, "at the other end"},
        {ArrowHead(PointF(196, 4), PointF(200, 0), PointF(196, -4)), false, "narrower than 0.05 of the shaft"},
        {ArrowHead(PointF(200, 60), PointF(240, 0), PointF(200, -60)), true, "ahead of the shaft"},
        {ArrowHead(PointF(150, 70), PointF(200, 0), PointF(230, 50)), false, "bisector across the shaft"},
        {ArrowHead(PointF(60, 20), PointF(200, 0), PointF(60, -20)), false, "barbs past 0.6 of the shaft"},
        {ArrowHead(PointF(160, 20), PointF(200, 0), PointF(160, 2)), false, "both barbs on one side"},
        {ArrowHead(PointF(160, 60), PointF(200, 40), PointF(160, 20)), false, "both barbs on one side, V off the shaft"},
        {ArrowHead(PointF(560, 20), PointF(600, 0), PointF(560, -20)), false, "tip beyond the wedge's reach"},
    };
    // Each head is tested alone with the shared shaft, and `why` names the failing case.
    for (const auto& c : cases)
        EXPECT_EQ(analyzer.accept({SHAFT}, {c.head}), c.accepted) << c.why;
}

TEST(CompositeArrowAnalyzer, BuildsTheIdealHeadOnTheShaftLine)
{
    // T' = (202, 0); the barb feet lie 42 and 52 behind it, so the base is at x = 155;
    // the first barb slides along its drawn line to it, the second is its mirror image.
    const CompositeArrowAnalyzer analyzer;
    // The drawn tip lies 3 off the shaft line, and the barbs are unequal: 42 and 52 behind the
    // tip, 20 and 25 to the sides.
    const ArrowHead drawn(PointF(160, 20), PointF(202, 3), PointF(150, -25));
    const ShapeInfo info = analyzer.build({SHAFT}, {drawn});
    EXPECT_EQ(info.getShapeType(), Arrow);
    EXPECT_FLOAT_EQ(info.getRelevance(), 0.95f);
    // Taking the line through (202, 0) and (160, 20) to x = 155 gives y = 20 × (−47) / (−42) ≈
    // 22.38.
    const float y = 20.0f * (155 - 202) / (160 - 202);
    EXPECT_THAT(info.getRecognizedPoints(),
                PointsNear(PointFVector{PointF(202, 0), PointF(155, y), PointF(155, -y), PointF(0, 0)}, 1e-3));
    // The tail is the shaft end farther from the tip, whichever way the shaft runs.
    EXPECT_THAT(analyzer.build({SHAFT.getRevertLine()}, {drawn}).getRecognizedPoints()[3],
                Vek::Testing::PointNear(PointF(0, 0), 0));
}

} // namespace
