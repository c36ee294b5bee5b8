/*
 * Checks the notched-arrow analyzer, which takes two sides and two V shapes: a head at the front
 * and a notch at the tail. headThenNotch puts the V shapes in head-then-notch order whichever way
 * they arrive, and accept and build are checked on both orders. build returns an eight-point
 * NotchArrow, or a six-point Chevron for a head whose barbs stay close outside the sides.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "recognition/analysis/arrows/CompositeNotchArrowAnalyzer.h"
#include "support/GeometryMatchers.h"

using Vek::LineF;
using Vek::PointF;
using Vek::PointFVector;
using Vek::Testing::PointNear;
using namespace Vek::Recognition;
using namespace Vek::Recognition::SmartLines::ArrowAnalyzers;

namespace {

// A body 40 wide from x = 0 to 200, a head 100 wide with its tip at (260, 0), a notch
// 30 deep.
const LineF S0(PointF(0, -20), PointF(200, -20));
// The body is 40 wide between y = ±20 and ends at x = 200.
const LineF S1(PointF(0, 20), PointF(200, 20));
// HEAD's barbs lie 30 outside each side at the body's front end.
const ArrowHead HEAD(PointF(200, -50), PointF(260, 0), PointF(200, 50));
// NOTCH's barbs sit on the sides' back ends and its tip reaches 30 into the body, so it opens
// toward the tail as HEAD does.
const ArrowHead NOTCH(PointF(0, -20), PointF(30, 0), PointF(0, 20));

TEST(CompositeNotchArrowAnalyzer, TakesTwoShaftsAndTwoVShapes)
{
    const CompositeNotchArrowAnalyzer analyzer;
    EXPECT_TRUE(analyzer.matches({S0, S1}, {HEAD, NOTCH}));
    EXPECT_FALSE(analyzer.matches({S0}, {HEAD, NOTCH}));
    // The Chevron built below carries the same 0.6.
    EXPECT_FLOAT_EQ(analyzer.relevance(), 0.6f);
}

TEST(CompositeNotchArrowAnalyzer, TheVShapesMayComeInEitherOrder)
{
    // Both V shapes open toward the tail, so both pass the pointing test; the head is the
    // one whose opening holds the other's tip.
    const ArrowHeadVector headFirst = CompositeNotchArrowAnalyzer::headThenNotch({S0, S1}, {HEAD, NOTCH});
    const ArrowHeadVector notchFirst = CompositeNotchArrowAnalyzer::headThenNotch({S0, S1}, {NOTCH, HEAD});
    for (const ArrowHeadVector* ordered : {&headFirst, &notchFirst}) {
        // A tolerance of 0 asks for the exact input tips.
        EXPECT_THAT((*ordered)[0].tip, PointNear(HEAD.tip, 0));
        EXPECT_THAT((*ordered)[1].tip, PointNear(NOTCH.tip, 0));
    }
    const CompositeNotchArrowAnalyzer analyzer;
    for (const ArrowHeadVector& heads : {ArrowHeadVector{HEAD, NOTCH}, ArrowHeadVector{NOTCH, HEAD}}) {
        // Both orders must be accepted and built alike.
        EXPECT_TRUE(analyzer.accept({S0, S1}, heads));
        const ShapeInfo info = analyzer.build({S0, S1}, heads);
        EXPECT_EQ(info.getShapeType(), NotchArrow);
        ASSERT_EQ(info.getRecognizedPoints().size(), 8u);
        // p[0] is the head's tip and p[4] the notch's tip, halfway round the eight points.
        EXPECT_THAT(info.getRecognizedPoints()[0], PointNear(PointF(260, 0), 1e-3));
        EXPECT_THAT(info.getRecognizedPoints()[4], PointNear(PointF(30, 0), 1e-3));
    }
}

TEST(CompositeNotchArrowAnalyzer, RefusesWhatIsNoNotchedArrow)
{
    const CompositeNotchArrowAnalyzer analyzer;
    const struct {
        LineF s1;
        ArrowHead head, notch;
        const char* why;
    } cases[] = {
        {LineF(PointF(0, 20), PointF(192, 76)), HEAD, NOTCH, "sides 16° apart"},
        {S1, HEAD, ArrowHead(PointF(0, -20), PointF(30, 30), PointF(0, 20)), "notch outside the body"},
        {S1, HEAD, ArrowHead(PointF(0, -20), PointF(-30, 0), PointF(0, 20)), "tail V pointing backward"},
        {S1, ArrowHead(PointF(200, -15), PointF(260, 0), PointF(200, 15)), NOTCH, "head barbs inside the body"},
        {S1, ArrowHead(PointF(200, -50), PointF(260, 150), PointF(200, 50)), NOTCH, "tip outside the wedge"},
        {S1, HEAD, ArrowHead(PointF(0, -20), PointF(260, 0), PointF(0, 20)), "tip and notch on one place"},
    };
    // Each row changes one part of the accepted HEAD, NOTCH and body, and every row must be
    // refused.
    for (const auto& c : cases)
        EXPECT_FALSE(analyzer.accept({S0, c.s1}, {c.head, c.notch})) << c.why;
}

TEST(CompositeNotchArrowAnalyzer, HeadNoWiderThanTheBodyMakesAChevron)
{
    // Barbs 8 outside the sides, within (40 / 0.3) / 7 = 19.05 of them.
    const CompositeNotchArrowAnalyzer analyzer;
    // Barbs at ±28 make the head 56 wide, 8 beyond each side.
    const ArrowHead narrow(PointF(200, -28), PointF(260, 0), PointF(200, 28));
    // ASSERT stops the test here if the head is refused, since the build below is only meaningful
    // for accepted parts.
    ASSERT_TRUE(analyzer.accept({S0, S1}, {narrow, NOTCH}));
    // The notch is passed first here, so the Chevron case also checks that build orders the V
    // shapes.
    const ShapeInfo info = analyzer.build({S0, S1}, {NOTCH, narrow});
    EXPECT_EQ(info.getShapeType(), Chevron);
    EXPECT_FLOAT_EQ(info.getRelevance(), 0.6f);
    ASSERT_EQ(info.getRecognizedPoints().size(), 6u);
    // The Chevron starts at the notch's tip and has the head's tip at p[3].
    EXPECT_THAT(info.getRecognizedPoints()[0], PointNear(PointF(30, 0), 1e-3));
    EXPECT_THAT(info.getRecognizedPoints()[3], PointNear(PointF(260, 0), 1e-3));
}

} // namespace
