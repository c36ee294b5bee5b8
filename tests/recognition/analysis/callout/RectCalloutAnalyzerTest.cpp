/*
 * Tests RectCalloutAnalyzer at three levels. The static isCalloutBox judges four corners plus
 * optional tail base ends A and B. The static splitBoxAndTail cuts a corner list into a
 * four-corner box and a three-point tail. analyze runs on whole generated strokes through
 * calloutOf. Strokes are segmented by partsOf at RecognitionContext(160). The density-floor test
 * then analyzes those same parts under other contexts, so only the analyzer's threshold changes.
 * Each table case passes its name as the failure message.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "../linefamily/LineFamilyFigures.h"
#include "recognition/analysis/callout/RectCalloutAnalyzer.h"
#include "support/GeometryMatchers.h"

using Vek::PointF;
using Vek::PointFVector;
using namespace Vek::Recognition;
using Vek::Recognition::SmartLines::RectCalloutAnalyzer;
using Vek::Recognition::Testing::partsOf;
using Vek::RecognitionAlgorithms::ShapePartsInfo;
using Vek::Testing::DrawStyle;
using Vek::Testing::FigureGenerator;
using Vek::Testing::PointNear;
using Vek::Testing::PointsNear;

namespace {

// NONE marks an absent tail base point in BoxCase. NaN feeds bad corners and a bad density.
const PointF NONE = PointF::infinitePoint();
const float NaN = std::numeric_limits<float>::quiet_NaN();

// A box 100 wide and 60 high from its top-left corner; |R3 − R0| = 60.
const PointFVector BOX = {PointF(0, 0), PointF(100, 0), PointF(100, 60), PointF(0, 60)};

// The box with its lower side shifted right by `dx`: every corner turns by atan(dx / 60).
PointFVector sheared(float dx) { return {PointF(0, 0), PointF(100, 0), PointF(100 + dx, 60), PointF(dx, 60)}; }

// r holds corners R0..R3 in drawing order, and a and b are the tail's base ends. expected is what
// isCalloutBox must return.
struct BoxCase {
    std::string name;
    PointFVector r;
    PointF a, b;
    bool expected;
};

TEST(RectCalloutAnalyzer, BoxTest)
{
    // 0.31415927 and 0.33161256 radians are 18° and 19°. Shearing the bottom by 60·tan θ turns
    // every corner θ from a right angle, so the first two sheared rows bracket the corner limit
    // from both sides.
    const float tan18 = std::tan(0.31415927f), tan19 = std::tan(0.33161256f);
    // Distances are measured along the left side of height 60: B at (0, 17) is 17 from R0, and A
    // at (0, 43) is 17 from R3 at (0, 60). Each pair therefore straddles the 0.3 × 60 = 18 limit.
    // The trapezium rows compare a bottom of 24.1 or 23.9 with a top of 40, which places the ratio
    // bound between 0.5975 and 0.6025.
    const BoxCase cases[] = {
        {"rectangle", BOX, NONE, NONE, true},
        {"corners 18° off a right angle", sheared(60 * tan18), NONE, NONE, true},
        {"corners 19° off a right angle", sheared(60 * tan19), NONE, NONE, false},
        {"B 17 from R0 (0.3 × 60 = 18)", BOX, NONE, PointF(0, 17), true},
        {"B 19 from R0", BOX, NONE, PointF(0, 19), false},
        {"A 17 from R3", BOX, PointF(0, 43), NONE, true},
        {"A 19 from R3", BOX, PointF(0, 41), NONE, false},
        // A right-angled trapezium within the corner limit: top 40, bottom 24.1 or 23.9.
        {"opposite sides 0.6025 of each other",
         {PointF(0, 0), PointF(40, 0), PointF(24.1f, 60), PointF(0, 60)}, NONE, NONE, true},
        {"opposite sides 0.5975 of each other",
         {PointF(0, 0), PointF(40, 0), PointF(23.9f, 60), PointF(0, 60)}, NONE, NONE, false},
        {"three corners", {PointF(0, 0), PointF(100, 0), PointF(100, 60)}, NONE, NONE, false},
        {"a corner twice", {PointF(0, 0), PointF(0, 0), PointF(100, 60), PointF(0, 60)}, NONE, NONE, false},
        {"NaN corner", {PointF(0, 0), PointF(100, NaN), PointF(100, 60), PointF(0, 60)}, NONE, NONE, false},
    };
    for (const BoxCase& c : cases)
        EXPECT_EQ(RectCalloutAnalyzer::isCalloutBox(c.r, c.a, c.b), c.expected) << c.name;
}

// An empty box means splitBoxAndTail must return false. Then box and tail are not compared.
struct SplitCase {
    std::string name;
    PointFVector corners;
    PointFVector box;   // empty: no split
    PointFVector tail;
};

// Concatenates the lists in order, so a corner sequence can be built from the box and the tail
// pieces.
PointFVector join(std::initializer_list<PointFVector> parts)
{
    PointFVector all;
    for (const PointFVector& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Each case puts the tail either after the box or before it. When the tail is after the box and
// has only two corners, it closes back to BOX[0]. When the tail comes first, it starts from
// BOX[3], the box corner it wraps round from. The "six without a box" row uses (0, 30), which is
// 30 from both R0 and R3, farther than the 18 that BoxTest allows.
TEST(RectCalloutAnalyzer, SplitsTheCornersIntoBoxAndTail)
{
    // nearR0 sits 10 down the left side from R0, and nearR3 sits 10 up from R3. Both tips lie
    // outside the box.
    const PointF nearR0(0, 10), tip(-40, -30), onTop(10, 0);
    const PointF tipFirst(-40, 55), nearR3(0, 50);
    // Beyond the tail the outline runs on along the top for 80, then down for 129 or 130.
    // The box and tail are 424.88 long, so at most 209.27 may lie outside their window.
    const PointFVector onAlong = {PointF(90, 0), PointF(90, 129)};
    // One unit more than onAlong, making 210, just past the 209.27 allowed.
    const PointFVector tooFar = {PointF(90, 0), PointF(90, 130)};
    const SplitCase cases[] = {
        {"six: box, then the tail back to the first corner", join({BOX, {nearR0, tip}}), BOX, {nearR0, tip, BOX[0]}},
        {"six: the tip first, the box after", join({{tipFirst, nearR3}, BOX}), BOX, {BOX[3], tipFirst, nearR3}},
        {"six without a box", join({{tipFirst, PointF(0, 30)}, BOX}), {}, {}},
        {"five", join({BOX, {nearR0}}), {}, {}},
        {"seven: box, then the tail", join({BOX, {nearR0, tip, onTop}}), BOX, {nearR0, tip, onTop}},
        {"seven: tail, then the box", join({{PointF(0, 45), tipFirst, nearR3}, BOX}), BOX,
         {PointF(0, 45), tipFirst, nearR3}},
        // The tail is the three corners after the box, not everything up to the end.
        {"nine, outline beyond the tail within a third", join({BOX, {nearR0, tip, onTop}, onAlong}), BOX,
         {nearR0, tip, onTop}},
        {"nine, outline beyond the tail over a third", join({BOX, {nearR0, tip, onTop}, tooFar}), {}, {}},
        {"eight, a lead-in before the box", join({{PointF(-30, -10)}, BOX, {nearR0, tip, onTop}}), BOX,
         {nearR0, tip, onTop}},
    };
    for (const SplitCase& c : cases) {
        PointFVector box, tail;
        // box and tail are fresh for each case, so nothing from an earlier case can pass for
        // output.
        const bool split = RectCalloutAnalyzer::splitBoxAndTail(c.corners, box, tail);
        ASSERT_EQ(split, !c.box.empty()) << c.name;
        if (split) {
            // A tolerance of 0 requires the exact input corners back, not fitted ones.
            EXPECT_THAT(box, PointsNear(c.box, 0.0f)) << c.name;
            EXPECT_THAT(tail, PointsNear(c.tail, 0.0f)) << c.name;
        }
    }
}

// Returns a default ShapeInfo when analyze yields nothing or an item with no shapes, so callers
// can test isValid or getShapeType without a null check. Only the first ShapeInfo is looked at.
ShapeInfo calloutOf(const PointFVector& stroke, const RecognitionContext& context)
{
    RectCalloutAnalyzer analyzer;
    const RecognitionItemPtr item = analyzer.analyze(partsOf(stroke, context), context);
    if (!item || item->shapeInfos.empty())
        return ShapeInfo();
    return item->shapeInfos.front();
}

TEST(RectCalloutAnalyzer, BoxWithATailNearItsFirstCorner)
{
    // Box 200 × 120 from its top-left corner; the tail's base ends there and 25 below it
    // (0.21 of the left side), its tip out to the left.
    const RecognitionContext context(160);
    // The same figure is checked under the default DrawStyle and two styleOf variants.
    for (const DrawStyle& style : {DrawStyle(), Vek::Recognition::Testing::styleOf(0.5f, 0.4f), Vek::Recognition::Testing::styleOf(-2.0f, 0.6f)}) {
        FigureGenerator g(style);
        const PointF tip(-190, -40);
        const ShapeInfo info = calloutOf(g.rectCalloutStroke(200, 120, 25, tip), context);
        ASSERT_EQ(info.getShapeType(), RectCallout);
        // Recognition must succeed with a relevance of at least 0.6, not just barely.
        EXPECT_GE(info.getRelevance(), 0.6f);
        const PointFVector p = info.getRecognizedPoints();
        ASSERT_EQ(p.size(), 7u);
        // Of the seven recognized points, index 5 is where the tail tip appears.
        EXPECT_THAT(p[5], PointNear(g.place(tip), 4.0f));
    }
}

TEST(RectCalloutAnalyzer, TailFartherThanThreeTenthsOfASideFromTheCornerGivesNothing)
{
    // 0.3 × 120 = 36 along the left side.
    const RecognitionContext context(160);
    FigureGenerator g;
    // A base end 30 down the left side is within 36 and gives a callout. At 40 it is beyond 36,
    // and no valid shape comes back.
    EXPECT_EQ(calloutOf(g.rectCalloutStroke(200, 120, 30, PointF(-190, -40)), context).getShapeType(), RectCallout);
    EXPECT_FALSE(calloutOf(g.rectCalloutStroke(200, 120, 40, PointF(-190, -40)), context).isValid());
}

TEST(RectCalloutAnalyzer, OutlineBeyondTheTailIsNotPartOfTheTail)
{
    // The stroke goes on along the top side after the tail: eight corners, tail in the middle.
    const RecognitionContext context(160);
    FigureGenerator g;
    const PointF tip(-115, -75);
    const ShapeInfo info = calloutOf(g.rectCalloutStrokeAtCorner(200, 120, 10, tip), context);
    ASSERT_EQ(info.getShapeType(), RectCallout);
    const PointFVector p = info.getRecognizedPoints();
    ASSERT_EQ(p.size(), 7u);
    // With the extra outline after the tail, the result still has seven points and the tip lands
    // at index 5.
    EXPECT_THAT(p[5], PointNear(g.place(tip), 3.0f));
}

TEST(RectCalloutAnalyzer, TailLengthFloorTakesTheDensityAsGiven)
{
    // A tail 14.1 long (base 6, tip 8 beyond the corner), segmented as at the default
    // density: below the floor of 160 (18.9), above the floor of 0, which stays 0.
    FigureGenerator g;
    const PointFVector stroke = g.rectCalloutStrokeAtCorner(200, 120, 6, PointF(-108, -68));
    const ShapePartsInfo parts = partsOf(stroke, RecognitionContext(160));
    RectCalloutAnalyzer analyzer;
    // Densities 0 and −20 both accept the 14.1-long tail, so neither one raises the floor above
    // it.
    EXPECT_TRUE(analyzer.analyze(parts, RecognitionContext(0)));
    EXPECT_TRUE(analyzer.analyze(parts, RecognitionContext(-20)));
    EXPECT_FALSE(analyzer.analyze(parts, RecognitionContext(160)));
    // A NaN density rejects the tail, just as 160 does.
    EXPECT_FALSE(analyzer.analyze(parts, RecognitionContext(NaN)));
}

// None of these strokes holds a four-corner box with a three-corner tail.
TEST(RectCalloutAnalyzer, StrokesWithoutABoxAndTailGiveNothing)
{
    const RecognitionContext context(160);
    FigureGenerator g;
    const struct {
        std::string name;
        PointFVector stroke;
    } cases[] = {
        {"open box without a tail", g.polyline({PointF(-100, -60), PointF(100, -60), PointF(100, 60), PointF(-100, 60),
                                                PointF(-100, -50)},
                                               false)},
        {"zigzag", g.polyline({PointF(0, 0), PointF(50, 80), PointF(100, 0), PointF(150, 80), PointF(200, 0),
                               PointF(250, 80), PointF(300, 0)},
                              false)},
        {"straight line", g.polyline({PointF(0, 0), PointF(300, 0)}, false)},
        {"one point again and again", PointFVector(20, PointF(5, 5))},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(calloutOf(c.stroke, context).isValid()) << c.name;
    RectCalloutAnalyzer analyzer;
    // Empty parts give a null item.
    EXPECT_FALSE(analyzer.analyze(ShapePartsInfo(), context));
}

} // namespace
