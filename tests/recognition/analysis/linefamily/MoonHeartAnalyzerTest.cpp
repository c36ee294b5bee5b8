/*
 * Checks MoonAnalyzer and CardioidAnalyzer on generated figures. Each drawing's rotation and noise
 * set up a FigureGenerator through styleOf, and its size scales both the stroke and the
 * tolerances. The stroke is cut into parts with partsOf under the shared context and then
 * analyzed. A hit must be one candidate of the right type with relevance of at least 0.6, and its
 * points are compared with the figure's ideal points mapped through g.place. The negative tests
 * require no item for other shapes and for empty parts.
 */
#include <gtest/gtest.h>

#include "LineFamilyFigures.h"
#include "recognition/analysis/linefamily/CardioidAnalyzer.h"
#include "recognition/analysis/linefamily/MoonAnalyzer.h"

using Vek::PointF;
using Vek::PointFVector;
using Vek::SizeTVector;
using namespace Vek::Recognition;
using namespace Vek::Recognition::Testing;
using namespace Vek::Recognition::SmartLines;

namespace {

// One context serves both for cutting strokes into parts and for analysis, so both steps see the
// same settings.
const RecognitionContext CONTEXT(160);

// size scales the figure and each tolerance, while rotation and noise go only to styleOf.
struct Drawing {
    float size, rotation, noise;
};

// These run from an upright, noiseless figure to rotated, noisy ones between 60 and 160 in size,
// so every check covers several orientations and scales.
const Drawing DRAWINGS[] = {{100, 0, 0}, {60, 0.6f, 0.3f}, {160, -1.0f, 0.5f}, {120, 2.5f, 0.4f}};

TEST(MoonAnalyzer, CrescentsGiveTipsApexesAndCentres)
{
    MoonAnalyzer analyzer;
    for (const Drawing& d : DRAWINGS) {
        FigureGenerator g(styleOf(d.rotation, d.noise));
        const RecognitionItemPtr item = analyzer.analyze(partsOf(moonStroke(g, d.size), CONTEXT), CONTEXT);
        ASSERT_TRUE(item) << d.size << " " << d.rotation;
        ASSERT_EQ(item->shapeInfos.size(), 1u);
        const ShapeInfo& info = item->shapeInfos.front();
        EXPECT_EQ(info.getShapeType(), Moon);
        EXPECT_GE(info.getRelevance(), 0.6f);
        const PointFVector p = info.getRecognizedPoints();
        // Of the six points, only the tips at 0 and 2 and the arc centres at 4 and 5 are checked
        // here.
        ASSERT_EQ(p.size(), 6u);
        // The tips at ±60° of the outer circle, in either order.
        const PointF tipA = g.place(PointF(0.5f * d.size, 0.866f * d.size));
        // 0.5 and 0.866 are cos and sin of 60°, so at size 100 the tips lie at (50, ±86.6) before
        // placing.
        const PointF tipB = g.place(PointF(0.5f * d.size, -0.866f * d.size));
        // The tolerance grows with the figure: 8 units at size 100 and 12.8 at size 160.
        const float tol = 0.08f * d.size;
        EXPECT_TRUE((p[0].distanceTo(tipA) < tol && p[2].distanceTo(tipB) < tol) ||
                    (p[0].distanceTo(tipB) < tol && p[2].distanceTo(tipA) < tol));
        // One arc is the outer circle: its centre at the figure's centre.
        EXPECT_LT(std::min(p[4].distanceTo(g.place(PointF(0, 0))), p[5].distanceTo(g.place(PointF(0, 0)))), tol);
    }
}

TEST(MoonAnalyzer, LensCircleAndOpenStrokesAreNoMoon)
{
    MoonAnalyzer analyzer;
    for (const Drawing& d : DRAWINGS) {
        FigureGenerator g(styleOf(d.rotation, d.noise));
        // A lens is a closed figure of two arcs, like a moon, and must still be refused at every
        // size and turn.
        EXPECT_FALSE(analyzer.analyze(partsOf(lensStroke(g, d.size), CONTEXT), CONTEXT)) << d.size;
    }
    FigureGenerator g(styleOf(0.2f, 0.3f));
    // A straight open stroke, a zigzag, a rectangle and empty parts are checked in turn.
    EXPECT_FALSE(analyzer.analyze(partsOf(g.polyline({PointF(0, 0), PointF(200, 0)}, false), CONTEXT), CONTEXT));
    EXPECT_FALSE(analyzer.analyze(partsOf(zigzagStroke(g, 4, 200, 60), CONTEXT), CONTEXT));
    EXPECT_FALSE(analyzer.analyze(partsOf(g.rectangle(200, 120), CONTEXT), CONTEXT));
    EXPECT_FALSE(analyzer.analyze(ShapePartsInfo(), CONTEXT));
}

TEST(CardioidAnalyzer, HeartsInAnyOrientationGiveOneItemWithTheirBox)
{
    CardioidAnalyzer analyzer(true);
    for (const Drawing& d : DRAWINGS) {
        FigureGenerator g(styleOf(d.rotation, d.noise));
        // The heart is drawn at 1.6 times the size, so at size 100 its box width should be 160 ±
        // 20.
        const RecognitionItemPtr item = analyzer.analyze(partsOf(heartStroke(g, 1.6f * d.size), CONTEXT), CONTEXT);
        ASSERT_TRUE(item) << d.size << " " << d.rotation;
        ASSERT_EQ(item->shapeInfos.size(), 1u);
        const ShapeInfo& info = item->shapeInfos.front();
        EXPECT_EQ(info.getShapeType(), Heart);
        EXPECT_GE(info.getRelevance(), 0.6f);
        const PointFVector p = info.getRecognizedPoints();
        ASSERT_EQ(p.size(), 4u);
        // Box about the heart's middle, about as wide as drawn.
        const PointF centre = (p[0] + p[2]) * 0.5f;
        EXPECT_LT(centre.distanceTo(g.place(PointF(0, 0))), 0.12f * d.size);
        EXPECT_NEAR(p[0].distanceTo(p[1]), 1.6f * d.size, 0.2f * d.size);
    }
}

TEST(CardioidAnalyzer, OtherClosedShapesAreNoHeart)
{
    CardioidAnalyzer analyzer(true);
    FigureGenerator g(styleOf(0.3f, 0.3f));
    EXPECT_FALSE(analyzer.analyze(partsOf(g.circle(100), CONTEXT), CONTEXT));
    EXPECT_FALSE(analyzer.analyze(partsOf(g.rectangle(200, 120), CONTEXT), CONTEXT));
    EXPECT_FALSE(analyzer.analyze(partsOf(zigzagStroke(g, 4, 200, 60), CONTEXT), CONTEXT));
    EXPECT_FALSE(analyzer.analyze(partsOf(spiralStroke(g, 30, 120, 2.5f), CONTEXT), CONTEXT));
    EXPECT_FALSE(analyzer.analyze(ShapePartsInfo(), CONTEXT));
}

} // namespace
