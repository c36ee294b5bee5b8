/*
 * Checks OvalCalloutAnalyzer on strokes from FigureGenerator. An ellipse with a tail must yield an
 * OvalCallout with seven recognized points, the last being the tail's tip. Tips that are too
 * blunt, zigzag tails, outlines with no concave corner, tails too short for the context's ppi and
 * degenerate input must yield an invalid ShapeInfo. Strokes are turned into parts by partsOf under
 * a RecognitionContext, and calloutOf reduces the analyzer's item to its first shape info.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "../linefamily/LineFamilyFigures.h"
#include "OvalCalloutFigures.h"
#include "recognition/analysis/callout/OvalCalloutAnalyzer.h"
#include "support/GeometryMatchers.h"

using Vek::PointF;
using Vek::PointFVector;
using namespace Vek::Recognition;
using Vek::Recognition::SmartLines::OvalCalloutAnalyzer;
using Vek::Recognition::Testing::ovalCalloutWithTipAngle;
using Vek::Recognition::Testing::partsOf;
using Vek::Recognition::Testing::QUARTER_TURN;
using Vek::Recognition::Testing::styleOf;
using Vek::RecognitionAlgorithms::ShapePartsInfo;
using Vek::Testing::AllPointsFinite;
using Vek::Testing::FigureGenerator;
using Vek::Testing::PointNear;

namespace {

const float NaN = std::numeric_limits<float>::quiet_NaN();

ShapeInfo calloutOf(const ShapePartsInfo& parts, const RecognitionContext& context)
{
    OvalCalloutAnalyzer analyzer(true);
    const RecognitionItemPtr item = analyzer.analyze(parts, context);
    // A missing item or an empty one becomes a default ShapeInfo, which the tests read as invalid.
    if (!item || item->shapeInfos.empty())
        return ShapeInfo();
    return item->shapeInfos.front();
}

ShapeInfo calloutOf(const PointFVector& stroke, float ppi = 160)
{
    const RecognitionContext context(ppi);
    return calloutOf(partsOf(stroke, context), context);
}

TEST(OvalCalloutAnalyzer, EllipseWithATailGivesTheCalloutThroughTheTailsFarthestPoint)
{
    struct Drawing {
        float scale, rotation, noise, tipAngle;
    } drawings[] = {{1, 0, 0, 1.2f}, {0.6f, 0.5f, 0.4f, 2.4f}, {1.5f, -1.1f, 0.6f, -1.8f}, {2, 2.6f, 0.5f, 3.6f}};
    for (const Drawing& d : drawings) {
        FigureGenerator g(styleOf(d.rotation, d.noise));
        const float rx = 100 * d.scale, ry = 60 * d.scale;
        // The tip is computed in the drawing's own frame; g.place maps it, like the ellipse centre
        // below, into the rotated and noisy stroke's frame.
        const PointF tip = FigureGenerator::beyondEllipse(rx, ry, d.tipAngle, 50 * d.scale);
        const ShapeInfo info = calloutOf(g.ovalCalloutStroke(rx, ry, d.tipAngle, 50 * d.scale, 0.2f));
        ASSERT_EQ(info.getShapeType(), OvalCallout) << d.scale;
        EXPECT_GE(info.getRelevance(), 0.6f);
        const PointFVector p = info.getRecognizedPoints();
        ASSERT_EQ(p.size(), 7u);
        // The tip tolerance is 3% of the horizontal radius, so it grows with the drawing's scale.
        EXPECT_THAT(p[6], PointNear(g.place(tip), 0.03f * rx)) << d.scale;
        // The body is the ellipse's rectangle: its centre is the drawing's.
        EXPECT_THAT((p[0] + p[2]) * 0.5f, PointNear(g.place(PointF(0, 0)), 0.05f * rx)) << d.scale;
    }
}

TEST(OvalCalloutAnalyzer, TipWiderThan110DegreesGivesNothing)
{
    // A 2:1 ellipse with the tail at its flat bottom; its own ends stay far blunter.
    FigureGenerator g;
    // The tip angles 106° and 114° lie either side of the 110° limit.
    EXPECT_EQ(calloutOf(ovalCalloutWithTipAngle(g, 200, 100, 0.2f, 106)).getShapeType(), OvalCallout);
    EXPECT_FALSE(calloutOf(ovalCalloutWithTipAngle(g, 200, 100, 0.2f, 114)).isValid());
}

TEST(OvalCalloutAnalyzer, TailOverMoreThanThreeCornersGivesNothing)
{
    // The tail's first arm zigzags: two more corners between its base and its tip.
    FigureGenerator g;
    const float half = 0.25f;
    // The tail's base lies on the ellipse just before the quarter turn; the lambda puts points at
    // 33% and 66% of the way to the tip, shifted by ±zig in x, so zig 0 keeps the arm straight.
    const PointF base(100 * std::cos(QUARTER_TURN - half), 60 * std::sin(QUARTER_TURN - half));
    const PointF tip(0, 150);
    const auto tail = [&](float zig) {
        return PointFVector{base + (tip - base) * 0.33f + PointF(zig, 0), base + (tip - base) * 0.66f - PointF(zig, 0),
                            tip};
    };
    EXPECT_EQ(calloutOf(g.ovalCalloutStrokeFrom(100, 60, QUARTER_TURN + half, QUARTER_TURN, half, tail(0)))
                  .getShapeType(),
              OvalCallout);
    EXPECT_FALSE(calloutOf(g.ovalCalloutStrokeFrom(100, 60, QUARTER_TURN + half, QUARTER_TURN, half, tail(20))).isValid());
}

TEST(OvalCalloutAnalyzer, OutlineWithoutAConcaveCornerGivesNothing)
{
    FigureGenerator g;
    // A plain ellipse, and a teardrop whose arms leave the ellipse along it: a sharp tip
    // but nowhere for a tail to join.
    EXPECT_FALSE(calloutOf(g.ring(100, 60, PointF())).isValid());
    // The 0.7 gap with a 90° tip gives a teardrop whose arms run along the ellipse.
    EXPECT_FALSE(calloutOf(ovalCalloutWithTipAngle(g, 100, 60, 0.7f, 90)).isValid());
}

TEST(OvalCalloutAnalyzer, StrokeRunningOnPastItsLeftmostStartKeepsItsOrientation)
{
    // Started at the ellipse's leftmost point and run on a little past it: the two ends of
    // the open outline are one corner, and the leftmost corner's neighbours are taken
    // round it rather than from the two ends themselves.
    FigureGenerator g;
    const PointF tip = FigureGenerator::beyondEllipse(100, 60, QUARTER_TURN, 60);
    PointFVector stroke = g.ovalCalloutStrokeFrom(100, 60, 2 * QUARTER_TURN, QUARTER_TURN, 0.2f, {tip});
    PointFVector overrun;
    // The overrun continues 0.01 to 0.15 radians past the leftmost start and is placed like the
    // rest of the stroke.
    g.appendEllipse(overrun, 100, 60, 2 * QUARTER_TURN + 0.01, 2 * QUARTER_TURN + 0.15);
    for (const PointF& p : overrun)
        stroke.push_back(g.place(p));
    EXPECT_EQ(calloutOf(stroke).getShapeType(), OvalCallout);
    // Reversing the stroke must give the same result, so the drawing direction must not matter.
    std::reverse(stroke.begin(), stroke.end());
    EXPECT_EQ(calloutOf(stroke).getShapeType(), OvalCallout);
}

TEST(OvalCalloutAnalyzer, ShortTailMustReachAFractionOfAnInch)
{
    // The tail reaches about 18 beyond the ellipse: above 0.098 × 160, below 0.098 × 400.
    FigureGenerator g;
    // 0.098 × 160 = 15.7 < 18 < 0.098 × 400 = 39.2; a ppi of 0 is still accepted, while NaN is
    // not.
    const PointFVector stroke = g.ovalCalloutStroke(100, 60, 1.2f, 18, 0.12f);
    const ShapePartsInfo parts = partsOf(stroke, RecognitionContext(160));
    EXPECT_EQ(calloutOf(parts, RecognitionContext(160)).getShapeType(), OvalCallout);
    EXPECT_EQ(calloutOf(parts, RecognitionContext(0)).getShapeType(), OvalCallout);
    EXPECT_FALSE(calloutOf(parts, RecognitionContext(400)).isValid());
    EXPECT_FALSE(calloutOf(parts, RecognitionContext(NaN)).isValid());
}

TEST(OvalCalloutAnalyzer, DegenerateStrokesGiveNothing)
{
    FigureGenerator g;
    const PointFVector callout = g.ovalCalloutStroke(100, 60, 1.2f, 50, 0.2f);
    const ShapePartsInfo good = partsOf(callout, RecognitionContext(160));
    PointFVector withNaN = good.getPoints();
    // One NaN, a third of the way along, is enough to make the whole input degenerate.
    withNaN[withNaN.size() / 3].y = NaN;
    PointFVector huge;
    for (const PointF& p : callout)
        huge.push_back(p * 1e30f);
    const struct {
        std::string name;
        ShapePartsInfo parts;
    } cases[] = {
        {"no parts", ShapePartsInfo()},
        {"a NaN among the points", ShapePartsInfo(good.getPrimitives(), withNaN, 0, good.isClosed())},
        {"one point again and again", partsOf(PointFVector(40, PointF(3, 3)), RecognitionContext(160))},
        {"a straight line", partsOf(g.polyline({PointF(0, 0), PointF(300, 0)}, false), RecognitionContext(160))},
        {"huge coordinates", partsOf(huge, RecognitionContext(160))},
        {"a speck", partsOf(g.ovalCalloutStroke(1, 0.6f, 1.2f, 0.5f, 0.2f), RecognitionContext(160))},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(calloutOf(c.parts, RecognitionContext(160)).isValid()) << c.name;
}

} // namespace
