/*
 * Checks the analyzer that fuses two sides and two heads into a block arrow with a head at each
 * end. matches checks the part counts, and accept refuses heads pointing inward, heads at one end,
 * or a head inside the body's band. build returns a ten-point LeftRightArrow_Fusion outline. The
 * later cases pin down the build's limits: heads are shortened so they never overlap when the tips
 * are close, and small bodies and heads are widened to fixed minimums.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "recognition/analysis/arrows/CompositeLeftRightArrowAnalyzer.h"
#include "support/GeometryMatchers.h"

using Vek::LineF;
using Vek::PointF;
using Vek::PointFVector;
using Vek::Testing::AllPointsFinite;
using Vek::Testing::PointsNear;
using namespace Vek::Recognition;
using namespace Vek::Recognition::SmartLines::ArrowAnalyzers;

namespace {

// A body 20 wide from x = 0 to 200, heads 80 wide with tips at (260, 0) and (−60, 0).
const LineF S0(PointF(0, -10), PointF(200, -10));
const LineF S1(PointF(0, 10), PointF(200, 10));
// RIGHT's tip is 60 beyond the sides' right end, its barbs 30 outside each side.
const ArrowHead RIGHT(PointF(200, -40), PointF(260, 0), PointF(200, 40));
// LEFT mirrors RIGHT at the sides' left end, with its first barb on the upper side, opposite to
// RIGHT.
const ArrowHead LEFT(PointF(0, 40), PointF(-60, 0), PointF(0, -40));

TEST(CompositeLeftRightArrowAnalyzer, TakesTwoShaftsAndTwoHeads)
{
    const CompositeLeftRightArrowAnalyzer analyzer;
    // Only the number of heads changes between the two matches calls.
    EXPECT_TRUE(analyzer.matches({S0, S1}, {RIGHT, LEFT}));
    EXPECT_FALSE(analyzer.matches({S0, S1}, {RIGHT}));
    EXPECT_FLOAT_EQ(analyzer.relevance(), 1.0f);
}

TEST(CompositeLeftRightArrowAnalyzer, AcceptsABodyWithAWiderHeadAtEachEnd)
{
    const CompositeLeftRightArrowAnalyzer analyzer;
    const struct {
        ArrowHead v0, v1;
        bool accepted;
        const char* why;
    } cases[] = {
        {RIGHT, LEFT, true, "a plain double block arrow"},
        {LEFT, RIGHT, true, "heads in the other order"},
        {RIGHT, ArrowHead(PointF(-60, 40), PointF(0, 0), PointF(-60, -40)), false, "second head pointing inward"},
        {RIGHT, ArrowHead(PointF(140, 40), PointF(80, 0), PointF(140, -40)), false, "both heads at one end"},
        {RIGHT, ArrowHead(PointF(0, 11), PointF(-60, 0), PointF(0, -11)), false, "second head within the band"},
        {RIGHT, RIGHT, false, "tips on one place"},
    };
    // Every row keeps the drawn body S0, S1 and varies only the heads and their order.
    for (const auto& c : cases)
        EXPECT_EQ(analyzer.accept({S0, S1}, {c.v0, c.v1}), c.accepted) << c.why;
}

TEST(CompositeLeftRightArrowAnalyzer, HeadWithinAFactor11OfTheBodyIsRefused)
{
    // Sides 20 apart at the left narrowing to 14 at the right, so the right head, only
    // a little wider than the drawn body, leaves the band of 1.2 × the body.
    const CompositeLeftRightArrowAnalyzer analyzer;
    // Narrowing to 14 at x = 200 makes the right end narrower than the body at its start.
    const LineF narrowing(PointF(0, 10), PointF(200, 4));
    const struct {
        float y2;
        bool accepted;
    } cases[] = {{11.0f, false} /* 21.5 / 20 */, {12.0f, true} /* 22.5 / 20 */};
    for (const auto& c : cases) {
        // The right head is 10.5 + y2 wide, while LEFT stays 80 wide in both rows, so only the
        // right head decides.
        const ArrowHead right(PointF(198, -10.5f), PointF(260, 0), PointF(198, c.y2));
        EXPECT_EQ(analyzer.accept({S0, narrowing}, {right, LEFT}), c.accepted) << c.y2;
    }
}

TEST(CompositeLeftRightArrowAnalyzer, BuildsTheIdealOutline)
{
    const CompositeLeftRightArrowAnalyzer analyzer;
    // The outline starts at T1 and runs along the −y side to T2, then back along the +y side, so
    // each head's base corners come just before and after its tip.
    const ShapeInfo info = analyzer.build({S0, S1}, {RIGHT, LEFT});
    EXPECT_EQ(info.getShapeType(), LeftRightArrow_Fusion);
    EXPECT_FLOAT_EQ(info.getRelevance(), 1.0f);
    // Axis from T1 = (260, 0) to T2 = (−60, 0), +p = (0, −1); body 20, head half-width
    // max(20 + 8, 40) = 40, head length 60.
    EXPECT_THAT(info.getRecognizedPoints(),
                PointsNear(PointFVector{PointF(260, 0), PointF(200, -40), PointF(200, -10), PointF(0, -10),
                                        PointF(0, -40), PointF(-60, 0), PointF(0, 40), PointF(0, 10),
                                        PointF(200, 10), PointF(200, 40)},
                           1e-3));
}

TEST(CompositeLeftRightArrowAnalyzer, HeadsNeverOverlap)
{
    // Each head is at most (|T2 − T1| − 8) / 2 long, and never less than 0.
    const CompositeLeftRightArrowAnalyzer analyzer;
    const struct {
        float distance;
        float headLength;
    } cases[] = {{30, 11}, {8, 0}, {6, 0}};
    // With tips 30 apart the bound is (30 − 8) / 2 = 11. At 8 it is 0, and at 6 it would be −1 and
    // is held at 0.
    for (const auto& c : cases) {
        // Tips sit at ±distance / 2 about the origin and the barbs reach 60 back, so the drawn
        // heads overlap each other in every row.
        const ArrowHead right(PointF(c.distance / 2 - 60, -40), PointF(c.distance / 2, 0), PointF(c.distance / 2 - 60, 40));
        const ArrowHead left(PointF(60 - c.distance / 2, 40), PointF(-c.distance / 2, 0), PointF(60 - c.distance / 2, -40));
        const PointFVector p = analyzer.build({S0, S1}, {right, left}).getRecognizedPoints();
        // In outline order, p[0] is T1 and p[1] a corner of its base, while p[4] is a base corner
        // of T2 and p[5] is T2 itself.
        ASSERT_EQ(p.size(), 10u);
        EXPECT_THAT(p, AllPointsFinite());
        EXPECT_NEAR(p[0].x - p[1].x, c.headLength, 1e-4) << c.distance;  // T1's base
        EXPECT_NEAR(p[4].x - p[5].x, c.headLength, 1e-4) << c.distance;  // T2's base
        // T2's base corner must not lie right of T1's, so the two head bases meet at most.
        EXPECT_LE(p[4].x, p[1].x) << c.distance;
    }
}

TEST(CompositeLeftRightArrowAnalyzer, SmallestBodyAndHeadWidths)
{
    // A body 2 wide and heads 4 wide: body 8, head half-width 8 + 8.
    const CompositeLeftRightArrowAnalyzer analyzer;
    // Sides at ±1 and barbs at ±2 put both widths under the minimums, so the output shows those
    // minimums.
    const PointFVector p = analyzer.build({LineF(PointF(0, -1), PointF(200, -1)), LineF(PointF(0, 1), PointF(200, 1))},
                                          {ArrowHead(PointF(200, -2), PointF(260, 0), PointF(200, 2)),
                                           ArrowHead(PointF(0, 2), PointF(-60, 0), PointF(0, -2))})
                               .getRecognizedPoints();
    ASSERT_EQ(p.size(), 10u);
    // p[2] and p[8] are the sides' corners at T1's base, so their y gap is the body width.
    EXPECT_NEAR(std::fabs(p[2].y - p[8].y), 8.0f, 1e-4);
    // p[1] is T1's barb, whose distance from the axis y = 0 is the head half-width.
    EXPECT_NEAR(std::fabs(p[1].y), 16.0f, 1e-4);
}

} // namespace
