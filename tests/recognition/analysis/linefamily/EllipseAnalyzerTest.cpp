/*
 * Tests the line-family ellipse analyzer with the product's settings on generated strokes.
 * Parameterized round strokes must come out as Circle or Ellipse with a four-point axis rectangle
 * whose centre and half-axes match the drawing. Further tests show the circle limit growing with
 * drawn size at a known density, refusal of winding outside one turn and of figures that are not
 * round, and the conic fit refusing degenerate points.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "LineFamilyFigures.h"
#include "recognition/analysis/linefamily/EllipseAnalyzer.h"

using Vek::PointF;
using Vek::PointFVector;
using Vek::SizeTVector;
using namespace Vek::Recognition;
using namespace Vek::Recognition::Testing;
using namespace Vek::Recognition::SmartLines;

namespace {

const RecognitionContext CONTEXT(160);

// Returns an Unknown ShapeInfo when the item is null or holds other than one candidate, so the
// type assertion fails instead of reaching into an empty list.
ShapeInfo onlyCandidate(const RecognitionItemPtr& item)
{
    if (!item || item->shapeInfos.size() != 1)
        return ShapeInfo();
    return item->shapeInfos.front();
}

// Every test builds the analyzer from this one place, so the limits the cases bracket are the same
// throughout.
EllipseAnalyzer productAnalyzer() { return EllipseAnalyzer(2.1f, 1.18f, 0.2f, true); }

struct EllipseCase {
    float rx, ry, rotation, noise;
    ShapeType expected;
};

class EllipseFigures : public ::testing::TestWithParam<EllipseCase> {};

TEST_P(EllipseFigures, RoundStrokesAreCirclesOrEllipsesWithTheirAxisRectangle)
{
    const EllipseCase c = GetParam();
    FigureGenerator g(styleOf(c.rotation, c.noise));
    const PointFVector stroke = g.ellipticArc(c.rx, c.ry, 0.3f, TWO_PI_F);
    EllipseAnalyzer analyzer = productAnalyzer();
    const ShapeInfo info = onlyCandidate(analyzer.analyze(partsOf(stroke, CONTEXT), CONTEXT));
    ASSERT_EQ(info.getShapeType(), c.expected) << c.rx << "x" << c.ry;
    EXPECT_GE(info.getRelevance(), 0.7f);
    const PointFVector p = info.getRecognizedPoints();
    ASSERT_EQ(p.size(), 4u);
    // The centre is the midpoint of the diagonal P0P2.
    const PointF centre = (p[0] + p[2]) * 0.5f;
    EXPECT_LT(centre.distanceTo(g.place(PointF(0, 0))), 0.05f * c.rx);
    // a is half of P0 → P3 and b is half of P0 → P1. Which of them is the longer is not fixed,
    // hence the max and min below.
    const float a = p[0].distanceTo(p[3]) / 2;
    const float b = p[0].distanceTo(p[1]) / 2;
    if (c.expected == Circle) {
        // An axis-aligned square of the mean radius.
        EXPECT_NEAR(p[0].x, p[1].x, 1e-3f);
        EXPECT_NEAR(p[0].y, p[3].y, 1e-3f);
        EXPECT_NEAR(a, (c.rx + c.ry) / 2, 0.05f * c.rx);
        EXPECT_NEAR(a, b, 1e-3f);
    } else {
        EXPECT_NEAR(std::max(a, b), c.rx, 0.05f * c.rx);
        EXPECT_NEAR(std::min(a, b), c.ry, 0.05f * c.rx);
    }
}

// At 160 points per inch the circle limit is 0.7 + 0.03 × the size in inches (at most 0.9).
INSTANTIATE_TEST_SUITE_P(
    SizesRatiosRotationsNoise, EllipseFigures,
    ::testing::Values(EllipseCase{80, 80, 0, 0, Circle}, EllipseCase{250, 250, 1, 0.5f, Circle},
                      EllipseCase{40, 38, 0, 0.3f, Circle}, EllipseCase{120, 60, 0, 0, Ellipse},
                      EllipseCase{120, 60, 0.8f, 0.5f, Ellipse}, EllipseCase{200, 110, -0.4f, 0.4f, Ellipse},
                      // Ratio 0.8: a circle at 1.5 inches (limit 0.745) ...
                      EllipseCase{120, 96, 0, 0.3f, Circle},
                      // ... but an ellipse at 5 inches (limit 0.85), where 0.9 is still a circle.
                      EllipseCase{400, 320, 0, 0, Ellipse}, EllipseCase{400, 360, 0.3f, 0.4f, Circle}));

TEST(EllipseAnalyzer, CircleLimitGrowsWithSizeUpToItsCap)
{
    // Ratio 0.85: an ellipse at 8 inches (limit 0.9 reached at 6.7 inches), a circle at 2 inches (0.76).
    EllipseAnalyzer analyzer = productAnalyzer();
    FigureGenerator g;
    // The size is the major diameter in inches: 2 × 640 / 160 = 8, and 2 × 160 / 160 = 2 for the
    // small one.
    const ShapeInfo large = onlyCandidate(analyzer.analyze(partsOf(g.ellipticArc(640, 544, 0, TWO_PI_F), CONTEXT), CONTEXT));
    EXPECT_EQ(large.getShapeType(), Ellipse);
    const ShapeInfo small = onlyCandidate(analyzer.analyze(partsOf(g.ellipticArc(160, 136, 0, TWO_PI_F), CONTEXT), CONTEXT));
    EXPECT_EQ(small.getShapeType(), Circle);
    // Without a density the limit is the cap: 0.85 is an ellipse at any size.
    const RecognitionContext noDensity(0);
    const ShapeInfo unknownSize =
        onlyCandidate(analyzer.analyze(partsOf(g.ellipticArc(160, 136, 0, TWO_PI_F), noDensity), noDensity));
    EXPECT_EQ(unknownSize.getShapeType(), Ellipse);
}

TEST(EllipseAnalyzer, WindingOutsideOneTurnIsRefused)
{
    EllipseAnalyzer analyzer = productAnalyzer();
    FigureGenerator g(styleOf(0, 0.3f));
    // More than 540°, and less than 270° (just under it too), are refused; an overshoot
    // to 400° is cut back to one turn and stays a circle.
    const struct {
        float turns;  // of a half turn
        bool circle;
    } cases[] = {{3.2f, false}, {1.4f, false}, {1.47f, false}, {2.2f, true}};
    for (const auto& c : cases) {
        // c.turns × 3.14159 is the sweep in radians. 3.2 gives 576°, 1.4 gives 252°, 1.47 gives
        // 264.6° and 2.2 gives 396°.
        const RecognitionItemPtr item = analyzer.analyze(partsOf(g.circle(100, 0, c.turns * 3.14159f), CONTEXT), CONTEXT);
        ASSERT_EQ(bool(item), c.circle) << c.turns << " π";
        if (item) {
            EXPECT_EQ(onlyCandidate(item).getShapeType(), Circle) << c.turns << " π";
        }
    }
}

TEST(EllipseAnalyzer, RefusesFiguresThatAreNotRound)
{
    EllipseAnalyzer analyzer = productAnalyzer();
    FigureGenerator g(styleOf(0.3f, 0.3f));
    // A rectangle, a zigzag, a spiral, a straight segment and empty parts must each give a null
    // item.
    EXPECT_FALSE(analyzer.analyze(partsOf(g.rectangle(200, 120), CONTEXT), CONTEXT));
    EXPECT_FALSE(analyzer.analyze(partsOf(zigzagStroke(g, 4, 200, 60), CONTEXT), CONTEXT));
    EXPECT_FALSE(analyzer.analyze(partsOf(spiralStroke(g, 30, 120, 2.5f), CONTEXT), CONTEXT));
    EXPECT_FALSE(analyzer.analyze(partsOf(g.polyline({PointF(0, 0), PointF(200, 0)}, false), CONTEXT), CONTEXT));
    EXPECT_FALSE(analyzer.analyze(ShapePartsInfo(), CONTEXT));
}

TEST(EllipseAnalyzer, ConicFitRefusesDegenerateInput)
{
    EllipseAnalyzer analyzer = productAnalyzer();
    FittedEllipse e;
    EXPECT_FALSE(analyzer.fitEllipse(PointFVector(), 0.034f, e));
    // Forty copies of one point give nothing to fit.
    EXPECT_FALSE(analyzer.fitEllipse(PointFVector(40, PointF(3, 3)), 0.034f, e));
    PointFVector withNan = FigureGenerator().circle(50);
    withNan[5].x = NAN;
    EXPECT_FALSE(analyzer.fitEllipse(withNan, 0.034f, e));
    // A clean circle of radius 50 fits with both half-axes within 1.5 of 50.
    EXPECT_TRUE(analyzer.fitEllipse(FigureGenerator().circle(50), 0.034f, e));
    EXPECT_NEAR(e.major, 50, 1.5f);
    EXPECT_NEAR(e.minor, 50, 1.5f);
}

} // namespace
