/*
 * Checks the block-arrow analyzer that fuses two sides and one head. matches decides on the counts
 * of parts, relevance is fixed, accept applies the geometric tests, and build returns the
 * LeftArrow_Fusion outline. Every case starts from the one body S0, S1 and head HEAD and changes a
 * single part, so a failing expectation points at the check that part reaches. The build tests
 * compare whole point lists, which fixes both the outline's coordinates and the order of its seven
 * points.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "recognition/analysis/arrows/CompositeLeftArrowAnalyzer.h"
#include "support/GeometryMatchers.h"

using Vek::LineF;
using Vek::PointF;
using Vek::PointFVector;
using Vek::Testing::AllPointsFinite;
using Vek::Testing::PointsNear;
using namespace Vek::Recognition;
using namespace Vek::Recognition::SmartLines::ArrowAnalyzers;

namespace {

// A body 20 wide from x = 0 to 200 and a head 80 wide with its tip at (260, 0).
const LineF S0(PointF(0, -10), PointF(200, -10));
// S1 runs parallel to S0 and in the same direction, 20 above it, so the drawn body is 20 wide and
// ends at x = 200.
const LineF S1(PointF(0, 10), PointF(200, 10));
// The barbs sit at the sides' ends, each 30 beyond its side, so the head is 80 wide, four times
// the body.
const ArrowHead HEAD(PointF(200, -40), PointF(260, 0), PointF(200, 40));

// Each call gets well-formed parts, so only the numbers of shafts and heads differ between the
// expectations.
TEST(CompositeLeftArrowAnalyzer, TakesTwoShaftsAndOneHead)
{
    const CompositeLeftArrowAnalyzer analyzer;
    EXPECT_TRUE(analyzer.matches({S0, S1}, {HEAD}));
    EXPECT_FALSE(analyzer.matches({S0}, {HEAD}));
    EXPECT_FALSE(analyzer.matches({S0, S1}, {HEAD, HEAD}));
    EXPECT_FLOAT_EQ(analyzer.relevance(), 1.0f);
}

TEST(CompositeLeftArrowAnalyzer, AcceptsABodyAndAWiderHead)
{
    const CompositeLeftArrowAnalyzer analyzer;
    const struct {
        LineF s0, s1;
        ArrowHead head;
        bool accepted;
        const char* why;
    } cases[] = {
        {S0, S1, HEAD, true, "a plain block arrow"},
        {S1, S0.getRevertLine(), HEAD, true, "shafts in the other order and direction"},
        {S0, LineF(PointF(0, 10), PointF(192.25f, 65.13f)), HEAD, false, "sides 16° apart"},
        {S0, LineF(PointF(130, 10), PointF(330, 10)), HEAD, false, "sides overlapping by 0.35"},
        {S0, S1, ArrowHead(PointF(200.5f, -40), PointF(260, 0), PointF(200, 40)), true, "a barb 30 from a side's end"},
        {S0, S1, ArrowHead(PointF(200.5f, -10.5f), PointF(260, 0), PointF(200, 40)), false, "a barb on a side's end"},
        {S0, S1, ArrowHead(PointF(200, -12), PointF(260, 0), PointF(200, 12)), false, "head within the widened band"},
        {S0, S1, ArrowHead(PointF(200, 40), PointF(260, 90), PointF(260, -60)), false, "bisector across the body"},
        {S0, S1, ArrowHead(PointF(200, -40), PointF(260, 150), PointF(200, 40)), false, "tip outside the wedge"},
    };
    // The reason string is streamed into the failure message, so a failing row names itself.
    for (const auto& c : cases)
        EXPECT_EQ(analyzer.accept({c.s0, c.s1}, {c.head}), c.accepted) << c.why;
}

TEST(CompositeLeftArrowAnalyzer, HeadWithinAFactor11OfTheBodyIsRefused)
{
    // Sides 20 apart at their start narrowing to 14 at the head, so a head only a little
    // wider than the drawn body still leaves the widened band: its width over the body
    // width 20 decides.
    const CompositeLeftArrowAnalyzer analyzer;
    // This side falls from y = 10 to y = 4, so the body is 20 wide only at x = 0.
    const LineF narrowing(PointF(0, 10), PointF(200, 4));
    const struct {
        float y2;
        bool accepted;
    } cases[] = {{11.0f, false} /* 21.5 / 20 = 1.075 */, {12.0f, true} /* 22.5 / 20 = 1.125 */};
    for (const auto& c : cases) {
        // The lower barb lies 0.5 outside S0 and the upper one at y2, so the head is 10.5 + y2
        // wide: 21.5 or 22.5 in the two rows.
        const ArrowHead head(PointF(198, -10.5f), PointF(260, 0), PointF(198, c.y2));
        EXPECT_EQ(analyzer.accept({S0, narrowing}, {head}), c.accepted) << c.y2;
    }
}

TEST(CompositeLeftArrowAnalyzer, BuildsTheIdealOutline)
{
    const CompositeLeftArrowAnalyzer analyzer;
    // HEAD's 80 width and 60 length against a 20-wide body are kept as drawn, so the expected
    // outline repeats the input coordinates.
    const ShapeInfo info = analyzer.build({S0, S1}, {HEAD});
    EXPECT_EQ(info.getShapeType(), LeftArrow_Fusion);
    EXPECT_FLOAT_EQ(info.getRelevance(), 1.0f);
    // The list starts at the tip and runs through the upper barb, the upper side's front and back
    // ends, the lower side's back and front ends, and the lower barb.
    EXPECT_THAT(info.getRecognizedPoints(),
                PointsNear(PointFVector{PointF(260, 0), PointF(200, 40), PointF(200, 10), PointF(0, 10),
                                        PointF(0, -10), PointF(200, -10), PointF(200, -40)},
                           1e-3));
}

TEST(CompositeLeftArrowAnalyzer, IdealOutlineKeepsItsSmallestSizes)
{
    // A body 4 wide and 5 long with a head no wider: body 8, head 8 + 2 × 4, length 8.
    const CompositeLeftArrowAnalyzer analyzer;
    // The expected points widen the sides from ±2 to ±4 and put the barbs at ±8. They also move
    // the body's back end from x = 0 to −3, so the body runs 8 to the head base at x = 5, while
    // the tip stays at (9, 0).
    const ShapeInfo info = analyzer.build({LineF(PointF(0, -2), PointF(5, -2)), LineF(PointF(0, 2), PointF(5, 2))},
                                          {ArrowHead(PointF(5, -3), PointF(9, 0), PointF(5, 3))});
    EXPECT_THAT(info.getRecognizedPoints(),
                PointsNear(PointFVector{PointF(9, 0), PointF(5, 8), PointF(5, 4), PointF(-3, 4), PointF(-3, -4),
                                        PointF(5, -4), PointF(5, -8)},
                           1e-4));
    // Tip and base on one place: the body still runs back along the drawn sides.
    const ShapeInfo flat = analyzer.build({S0, S1}, {ArrowHead(PointF(260, -40), PointF(260, 0), PointF(260, 40))});
    const PointFVector p = flat.getRecognizedPoints();
    ASSERT_EQ(p.size(), 7u);
    // No coordinate may come out infinite or NaN, although the head has no length along the axis.
    EXPECT_THAT(p, AllPointsFinite());
    // p[3] is the upper side's back end and p[2] its front end, so the body still extends backward
    // from the head.
    EXPECT_LT(p[3].x, p[2].x);
}

} // namespace
