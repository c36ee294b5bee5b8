/*
 * Checks TickAnalyzer, the tick-side measure and straightness limit, ArcAnalyzer and
 * symmetrizeArc. Strokes come from FigureGenerator or PartsBuilder and are cut into parts with
 * partsOf under the shared context. onlyCandidate reduces an analysis result to its single
 * ShapeInfo, so a missing or ambiguous result fails the type assertion without indexing into an
 * empty list. Positive cases compare the recognized points with the generator's ideal points
 * mapped through g.place. Negative cases require no item.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "LineFamilyFigures.h"
#include "recognition/analysis/PartsFixtures.h"
#include "recognition/analysis/linefamily/ArcAnalyzer.h"
#include "recognition/analysis/linefamily/TickAnalyzer.h"
#include "recognition/analysis/linefamily/TickSide.h"
#include "support/GeometryMatchers.h"

using Vek::PointF;
using Vek::PointFVector;
using Vek::SizeTVector;
using namespace Vek::Recognition;
using namespace Vek::Recognition::Testing;
using namespace Vek::Recognition::SmartLines;
using Vek::Testing::FuzzyEquals;

namespace {

const RecognitionContext CONTEXT(160);

// A null item or any count other than one gives a default ShapeInfo, which then fails the type
// check with the case printed.
ShapeInfo onlyCandidate(const RecognitionItemPtr& item)
{
    if (!item || item->shapeInfos.size() != 1)
        return ShapeInfo();
    return item->shapeInfos.front();
}

// A polyline of `pieces` segments of length `step`, each turning by `turn` radians
// from the one before (all the same way).
PointFVector bentSide(int pieces, float step, float turn)
{
    PointFVector vertices = {PointF(0, 0)};
    // Starting at minus half the total turn makes the bends symmetric about the x axis: with 4
    // pieces and a 0.6283 turn, the directions are -0.942, -0.314, 0.314 and 0.942.
    double direction = -turn * (pieces - 1) / 2.0;
    for (int k = 0; k < pieces; ++k) {
        const PointF& last = vertices.back();
        vertices.push_back(PointF(last.x + step * float(std::cos(direction)), last.y + step * float(std::sin(direction))));
        direction += turn;
    }
    FigureGenerator g(styleOf(0, 0));
    return g.polyline(vertices, false);
}

TEST(TickAnalyzer, CheckMarksAtSeveralSizesAndTurns)
{
    TickAnalyzer analyzer;
    for (float size : {50.0f, 90.0f, 160.0f}) {
        for (float rotation : {0.0f, 0.4f, -0.5f}) {
            FigureGenerator g(styleOf(rotation, 0.4f));
            const PointFVector stroke = tickStroke(g, size);
            const ShapeInfo info = onlyCandidate(analyzer.analyze(partsOf(stroke, CONTEXT), CONTEXT));
            ASSERT_EQ(info.getShapeType(), Tick) << size << " " << rotation;
            const PointFVector p = info.getRecognizedPoints();
            ASSERT_EQ(p.size(), 3u);
            // The middle point should be the tick's bend at (-0.15, 0.3)·size; at size 90 that is
            // (-13.5, 27), within 7.2.
            EXPECT_LT(p[1].distanceTo(g.place(PointF(-0.15f * size, 0.3f * size))), 0.08f * size);
            EXPECT_GE(info.getRelevance(), 0.2f);
        }
    }
}

TEST(TickAnalyzer, TickSideOfMoreThanFourPiecesIsRefused)
{
    // Each piece turns 36° from the last, so the simplification keeps them apart.
    const PointFVector four = bentSide(4, 40, 0.6283f);
    const PointFVector six = bentSide(6, 40, 0.6283f);
    // The first and last indices span the whole side, so the only difference between the two cases
    // is four pieces against six.
    EXPECT_TRUE(measureTickSide(four, 0, four.size() - 1, 1000).acceptable);
    EXPECT_FALSE(measureTickSide(six, 0, six.size() - 1, 1000).acceptable);

    // A whole tick whose arms are gentle zigzags of six pieces each.
    TickAnalyzer analyzer;
    PointFVector zig;
    // The first arm rises from (-120, -120) to (-48, 0), and every odd vertex is lifted by 9 to
    // make the zigzag.
    for (int k = 0; k <= 6; ++k)
        zig.push_back(PointF(-120 + 12.0f * k, -120 + 20.0f * k + (k % 2 ? 9.0f : 0.0f)));
    // The second arm continues from (-48, 0) down to (120, -260), and every odd vertex is lifted
    // by 12.
    for (int k = 1; k <= 6; ++k)
        zig.push_back(PointF(-48 + 28.0f * k, -20 - 40.0f * k + (k % 2 ? 12.0f : 0.0f)));
    FigureGenerator g(styleOf(0, 0));
    EXPECT_FALSE(analyzer.analyze(partsOf(g.polyline(zig, false), CONTEXT), CONTEXT));
}

TEST(TickAnalyzer, StraightnessLimitFollowsTheSideLength)
{
    // A short side gets 4.8, a side of 100 or more gets the floor of 1.6, and a side of 32 (a
    // fifth of 160) gets 4.1 between them. A zero second argument also gives 1.6.
    EXPECT_FLOAT_EQ(tickStraightnessLimit(10, 160), 4.8f);
    EXPECT_NEAR(tickStraightnessLimit(0.2f * 160, 160), 1.6f + 0.2f * 12.5f, 1e-4f);
    EXPECT_FLOAT_EQ(tickStraightnessLimit(100, 160), 1.6f);
    EXPECT_FLOAT_EQ(tickStraightnessLimit(10, 0), 1.6f);
}

TEST(TickAnalyzer, RefusesMultiStrokeTooManyPiecesAndStraightStrokes)
{
    TickAnalyzer analyzer;
    PartsBuilder b(PointF(0, 0));
    b.lineTo(40, 50).lineTo(110, -40);
    const ShapePartsInfo tick = b.build();
    EXPECT_TRUE(analyzer.analyze(tick, CONTEXT));
    // The same primitives and points, rebuilt with the index list {0, 1}, must be refused; this is
    // the multi-stroke case the test name refers to.
    EXPECT_FALSE(analyzer.analyze(ShapePartsInfo(tick.getPrimitives(), tick.getPoints(), SizeTVector{0, 1}, false),
                                  CONTEXT));
    PartsBuilder line(PointF(0, 0));
    line.lineTo(100, 0);
    EXPECT_FALSE(analyzer.analyze(line.build(), CONTEXT));
    FigureGenerator g(styleOf(0.2f, 0.3f));
    EXPECT_FALSE(analyzer.analyze(partsOf(zigzagStroke(g, 4, 200, 60), CONTEXT), CONTEXT));
    // Arms 150° apart are no tick.
    PartsBuilder wide(PointF(-100, 0));
    wide.lineTo(0, 10).lineTo(100, -17);
    EXPECT_FALSE(analyzer.analyze(wide.build(), CONTEXT));
}

TEST(ArcAnalyzer, CircularArcsGiveStartApexEndAndCentre)
{
    ArcAnalyzer analyzer;
    struct Case {
        // Angles are in radians; the last case has a negative sweep, so it is drawn the other way
        // round, and 3.14 is about a half circle.
        float radius, start, sweep, rotation, noise;
    } cases[] = {{100, 0, 2.09f, 0, 0}, {60, 1, 3.14f, 0.5f, 0.4f}, {200, -0.5f, 1.6f, 2, 0.6f},
                 {150, 2, -2.5f, 0, 0.3f}};
    for (const Case& c : cases) {
        FigureGenerator g(styleOf(c.rotation, c.noise));
        const PointFVector stroke = g.circle(c.radius, c.start, c.sweep);
        const ShapeInfo info = onlyCandidate(analyzer.analyze(partsOf(stroke, CONTEXT), CONTEXT));
        ASSERT_EQ(info.getShapeType(), Arc) << c.radius << " " << c.sweep;
        const PointFVector p = info.getRecognizedPoints();
        ASSERT_EQ(p.size(), 4u);
        // The centre must be within 6% of the radius, and p[1] must lie one radius from it, that
        // is, on the circle.
        EXPECT_LT(p[3].distanceTo(g.place(PointF(0, 0))), 0.06f * c.radius);
        EXPECT_NEAR(p[1].distanceTo(p[3]), c.radius, 0.05f * c.radius);
        EXPECT_LT(p[0].distanceTo(stroke.front()), 0.05f * c.radius);
        // The apex lies on the chord's perpendicular bisector.
        EXPECT_NEAR(p[1].distanceTo(p[0]), p[1].distanceTo(p[2]), 0.01f * c.radius);
    }
}

TEST(ArcAnalyzer, StraightClosedAndTinyFiguresAreNoArc)
{
    ArcAnalyzer analyzer;
    PartsBuilder line(PointF(0, 0));
    line.lineTo(200, 0);
    EXPECT_FALSE(analyzer.analyze(line.build(), CONTEXT));
    FigureGenerator g(styleOf(0.3f, 0.3f));
    EXPECT_FALSE(analyzer.analyze(partsOf(g.polyline({PointF(0, 0), PointF(300, 10)}, false), CONTEXT), CONTEXT));
    PartsBuilder closed(PointF(100, 0));
    closed.arcAround(0, 0, 3.0);
    // The same 3-radian arc around the origin is accepted when open and refused when closed.
    EXPECT_TRUE(analyzer.analyze(closed.build(false), CONTEXT));
    EXPECT_FALSE(analyzer.analyze(closed.build(true), CONTEXT));
    EXPECT_FALSE(analyzer.analyze(ShapePartsInfo(), CONTEXT));
    EXPECT_FALSE(analyzer.analyze(partsOf(zigzagStroke(g, 4, 200, 60), CONTEXT), CONTEXT));
}

TEST(ArcAnalyzer, SymmetrizedArcKeepsItsEndsAndMovesTheMiddleOntoTheBisector)
{
    // The middle point (70.7, 70.7) sits at 45° on a circle of radius 100 around the origin, off
    // the bisector x = 0.
    const CircularArc arc(PointF(100, 0), PointF(70.7f, 70.7f), PointF(-100, 0));
    const CircularArc s = symmetrizeArc(arc);
    ASSERT_TRUE(s.hasCentre());
    // The foot of (70.7, 70.7) on the axis x = 0, and the circle through it and the ends.
    EXPECT_NEAR(s.apex.x, 0, 1e-3f);
    EXPECT_NEAR(s.apex.y, 70.7f, 0.01f);
    EXPECT_THAT(s.middle, FuzzyEquals(s.apex));
    EXPECT_NEAR(s.centre.x, 0, 1e-3f);
    // The centre (0, c) is equally far from (100, 0) and (0, 70.7): 10000 + c² = (70.7 − c)² gives
    // c ≈ −35.37.
    EXPECT_NEAR(s.centre.y, -35.37f, 0.05f);
    EXPECT_THAT(s.start, FuzzyEquals(arc.start));
    EXPECT_THAT(s.end, FuzzyEquals(arc.end));
}

} // namespace
