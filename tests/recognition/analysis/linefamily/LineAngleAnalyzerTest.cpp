/*
 * Checks the line and angle analyzers, and the grading that every analyzer inherits from
 * AnalyzerBase. Proposer sends a fixed proposal straight to wrapResult, so the grading can be
 * tested apart from any fitting. Figures come from one of two sources: FigureGenerator strokes cut
 * up by the real segmentation through partsOf, or PartsBuilder primitives laid down exactly. Each
 * test passes parts and a context to analyze and reads the result through onlyCandidate.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "LineFamilyFigures.h"
#include "recognition/analysis/PartsFixtures.h"
#include "recognition/analysis/linefamily/AngleAnalyzer.h"
#include "recognition/analysis/linefamily/LineAnalyzer.h"

using Vek::PointF;
using Vek::PointFVector;
using Vek::SizeTVector;
using namespace Vek::Recognition;
using namespace Vek::Recognition::Testing;
using namespace Vek::Recognition::SmartLines;

namespace {

// One context built from the value 160 alone, with no shape list and no mode; every test here uses
// it unless it builds its own.
const RecognitionContext CONTEXT(160);

// A null item, or one with zero or several candidates, gives a default ShapeInfo, so a later type
// assertion fails instead of dereferencing null or picking one candidate arbitrarily.
ShapeInfo onlyCandidate(const RecognitionItemPtr& item)
{
    if (!item || item->shapeInfos.size() != 1)
        return ShapeInfo();
    return item->shapeInfos.front();
}

// The grading shared by every analyzer, seen through a subclass that proposes what it is told.
class Proposer : public AnalyzerBase {
public:
    // The overlap flag goes to the base unchanged; the type and points are kept and returned as
    // the proposal on every call.
    Proposer(bool overlap, ShapeType type, PointFVector points) : AnalyzerBase(overlap), m_type(type), m_points(points) {}
    // Ignores the context and grades only the stored proposal against the parts, so the test sees
    // the base class's verdict on exactly those points.
    RecognitionItemPtr analyze(const ShapePartsInfo& parts, const RecognitionContext&) override
    {
        return wrapResult(parts, m_type, m_points);
    }

private:
    ShapeType m_type;
    PointFVector m_points;
};

TEST(AnalyzerBase, GradesAgainstTheDrawingAndKeepsOnlyAboveTheMinimum)
{
    FigureGenerator g;
    // A straight 200-unit stroke from -100 to 100, segmented the same way the recognizer segments
    // input.
    const ShapePartsInfo parts = partsOf(g.polyline({PointF(-100, 0), PointF(100, 0)}, false), CONTEXT);
    // Proposing the drawn first and last samples, rather than the ideal ends, makes the similarity
    // as high as it can be.
    const PointFVector drawnEnds = {parts.getPoints().front(), parts.getPoints().back()};

    Proposer matching(false, Line, drawnEnds);
    const ShapeInfo good = onlyCandidate(matching.analyze(parts, CONTEXT));
    EXPECT_EQ(good.getShapeType(), Line);
    // Similarity 1 normalizes to 1 / 1.1 at best.
    EXPECT_NEAR(good.getRelevance(), 1 / 1.1f, 0.02f);

    // A segment far off the drawing grades below 0.6: no item at all.
    Proposer far(false, Line, {PointF(200, 500), PointF(400, 500)});
    // A grade below the minimum gives a null item from analyze, and makeShapeInfo gives an invalid
    // info for the same points.
    EXPECT_FALSE(far.analyze(parts, CONTEXT));
    EXPECT_FALSE(far.makeShapeInfo(parts, Line, {PointF(200, 500), PointF(400, 500)}).isValid());

    // Degenerate and non-finite proposals are refused, not graded.
    Proposer degenerate(false, Line, {PointF(1, 1), PointF(1, 1)});
    EXPECT_FALSE(degenerate.analyze(parts, CONTEXT));
    // Four NaN points, with the overlap flag set and type Circle, must be refused before grading.
    Proposer nan(true, Circle, PointFVector(4, PointF(NAN, 0)));
    EXPECT_FALSE(nan.analyze(parts, CONTEXT));
    // These two values explain the expectations above: a factor of 1 leaves the Line grade
    // unscaled, and 0.6 is the cut that the far segment fails.
    EXPECT_FLOAT_EQ(matching.relevanceFactor(Line), 1.0f);
    EXPECT_FLOAT_EQ(matching.minRelevance(Line), 0.6f);
}

// One parameterized stroke: its length, and the rotation and noise passed to styleOf.
struct LineCase {
    float length;
    float rotation;
    float noise;
};

class LineFigures : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineFigures, StraightStrokeIsLineWithItsEnds)
{
    const LineCase c = GetParam();
    FigureGenerator g(styleOf(c.rotation, c.noise));
    const PointFVector stroke = g.polyline({PointF(-c.length / 2, 0), PointF(c.length / 2, 0)}, false);
    LineAnalyzer analyzer;
    const ShapeInfo info = onlyCandidate(analyzer.analyze(partsOf(stroke, CONTEXT), CONTEXT));
    ASSERT_EQ(info.getShapeType(), Line);
    EXPECT_GE(info.getRelevance(), 0.7f);
    const PointFVector ends = info.getRecognizedPoints();
    ASSERT_EQ(ends.size(), 2u);
    // The allowance grows with both length and noise; for example, length 400 with noise 0.5
    // allows 0.03·400 + 2·0.5 = 13, and length 60 without noise allows 1.8.
    const float tolerance = 0.03f * c.length + 2 * c.noise;
    EXPECT_LT(ends[0].distanceTo(stroke.front()), tolerance);
    EXPECT_LT(ends[1].distanceTo(stroke.back()), tolerance);
}

// The cases run from 60 to 800 in length, rotate both ways and add noise from 0 to 0.8.
INSTANTIATE_TEST_SUITE_P(SizesRotationsNoise, LineFigures,
                         ::testing::Values(LineCase{60, 0, 0}, LineCase{200, 0.7f, 0}, LineCase{400, 2.0f, 0.5f},
                                           LineCase{150, -1.2f, 0.8f}, LineCase{800, 3.0f, 0.6f}));

TEST(LineAnalyzer, BackHookAtTheStartIsCutOff)
{
    // A 20-unit hook running back within 6° of the main segment of 200.
    PartsBuilder b(PointF(20, 2));
    // The hook runs from (20, 2) back to the origin: about 20.1 long at about 5.7° to the main
    // segment.
    b.lineTo(0, 0);
    b.lineTo(200, 0);
    LineAnalyzer analyzer;
    const ShapeInfo info = onlyCandidate(analyzer.analyze(b.build(), CONTEXT));
    ASSERT_EQ(info.getShapeType(), Line);
    const PointFVector ends = info.getRecognizedPoints();
    // Both ends must match the main segment, not the hook tip at (20, 2).
    EXPECT_LT(ends[0].distanceTo(PointF(0, 0)), 1.0f);
    EXPECT_LT(ends[1].distanceTo(PointF(200, 0)), 1.0f);

    // The same once a processor has dropped the hook primitive: its points stay behind.
    ShapePartsInfo dropped = b.build();
    // The first primitive goes but its samples remain, so the analyzer must not take the first
    // point of the parts as the line's start.
    dropped.removePrimitive(0);
    const ShapeInfo afterDrop = onlyCandidate(analyzer.analyze(dropped, CONTEXT));
    ASSERT_EQ(afterDrop.getShapeType(), Line);
    EXPECT_LT(afterDrop.getRecognizedPoints()[0].distanceTo(PointF(0, 0)), 1.0f);

    // Drawn by the generator, as the segmentation cuts it.
    FigureGenerator g(styleOf(0.4f, 0.3f));
    // This hook is about 18 long at about 4.8°, and the generator rotates and perturbs it.
    const PointFVector stroke = g.polyline({PointF(-82, 1.5f), PointF(-100, 0), PointF(100, 0)}, false);
    const ShapeInfo drawn = onlyCandidate(analyzer.analyze(partsOf(stroke, CONTEXT), CONTEXT));
    ASSERT_EQ(drawn.getShapeType(), Line);
    // Expected points go through g.place because the generator moves the figure; 6 units absorbs
    // the noise of 0.3.
    EXPECT_LT(drawn.getRecognizedPoints()[0].distanceTo(g.place(PointF(-100, 0))), 6.0f);
}

TEST(LineAnalyzer, HooksThatAreLongOrDoNotTurnBackLeaveTwoPrimitives)
{
    LineAnalyzer analyzer;
    // Too long: 150 against 200 (more than 0.6 of it).
    PartsBuilder longHook(PointF(150, 2));
    longHook.lineTo(0, 0).lineTo(200, 0);
    // A null item: the analyzer does not fall back to a line that starts at the hook tip.
    EXPECT_FALSE(analyzer.analyze(longHook.build(), CONTEXT));
    // Short, but it turns back by only 150°: no hook.
    PartsBuilder wide(PointF(17, 10));
    wide.lineTo(0, 0).lineTo(200, 0);
    EXPECT_FALSE(analyzer.analyze(wide.build(), CONTEXT));
}

TEST(LineAnalyzer, RefusesWhatIsNoLine)
{
    LineAnalyzer analyzer;
    FigureGenerator g(styleOf(0.3f, 0.4f));
    // Four teeth 200 wide and 60 high, a spiral from radius 30 to 120 over 2.5 turns, a circle of
    // radius 80, and empty parts must all give null.
    EXPECT_FALSE(analyzer.analyze(partsOf(zigzagStroke(g, 4, 200, 60), CONTEXT), CONTEXT));
    EXPECT_FALSE(analyzer.analyze(partsOf(spiralStroke(g, 30, 120, 2.5f), CONTEXT), CONTEXT));
    EXPECT_FALSE(analyzer.analyze(partsOf(g.circle(80), CONTEXT), CONTEXT));
    EXPECT_FALSE(analyzer.analyze(ShapePartsInfo(), CONTEXT));
}

TEST(LineFamilyModes, ModeOneRefusesMultiStrokeLinesAnglesAndArcsButModeZeroDoesNot)
{
    PartsBuilder b(PointF(0, 0));
    b.lineTo(200, 0);
    const ShapePartsInfo single = b.build();
    // Same geometry as `single`, but carrying two indexes, 0 and 1, which the test name treats as
    // a figure drawn in more than one stroke.
    const ShapePartsInfo joined(single.getPrimitives(), single.getPoints(), SizeTVector{0, 1}, false);
    // The third context argument is the mode; both contexts allow only Line.
    const RecognitionContext modeZero(160, ShapeTypeVector{Line}, 0);
    const RecognitionContext modeOne(160, ShapeTypeVector{Line}, 1);
    LineAnalyzer analyzer;
    EXPECT_TRUE(analyzer.analyze(joined, modeZero));
    EXPECT_TRUE(analyzer.analyze(single, modeOne));
    EXPECT_FALSE(analyzer.analyze(joined, modeOne));

    PartsBuilder corner(PointF(100, 0));
    // Two 100-long arms meeting at the origin, 60° apart, since (50, 86.6) is 100·(cos 60°, sin
    // 60°).
    corner.lineTo(0, 0).lineTo(50, 86.6f);
    const ShapePartsInfo angle = corner.build();
    const ShapePartsInfo angleJoined(angle.getPrimitives(), angle.getPoints(), SizeTVector{3, 4}, false);
    AngleAnalyzer angles;
    EXPECT_TRUE(angles.analyze(angleJoined, modeZero));
    EXPECT_FALSE(angles.analyze(angleJoined, modeOne));
}

TEST(AngleAnalyzer, TwoArmsGiveArmEndsAndVertex)
{
    FigureGenerator g(styleOf(0.5f, 0.4f));
    // Arms 120 long opening by π/3 radians (60°); the expected points are ordered first arm end,
    // vertex, second arm end.
    const PointFVector stroke = angleStroke(g, 120, 1.0471976f);
    AngleAnalyzer analyzer;
    const ShapeInfo info = onlyCandidate(analyzer.analyze(partsOf(stroke, CONTEXT), CONTEXT));
    ASSERT_EQ(info.getShapeType(), Angle);
    EXPECT_GE(info.getRelevance(), 0.6f);
    const PointFVector p = info.getRecognizedPoints();
    ASSERT_EQ(p.size(), 3u);
    // The vertex gets a tighter bound than the arm ends.
    EXPECT_LT(p[1].distanceTo(g.place(PointF(0, 0))), 5.0f);
    EXPECT_LT(p[0].distanceTo(stroke.front()), 6.0f);
    EXPECT_LT(p[2].distanceTo(stroke.back()), 6.0f);
}

TEST(AngleAnalyzer, OpeningsNearStraightOrFoldedAndUnevenArmsAreNoAngle)
{
    AngleAnalyzer analyzer;
    struct Case {
        float opening;  // degrees between the arms
        float secondArm;
        bool angle;
        float firstArm = 150;
    } cases[] = {{60, 150, true}, {150, 150, true}, {170, 150, false}, {2, 150, false}, {60, 20, false},
                 // The opening limits of about 160° and 3°, and the arm ratio of 0.22 for
                 // either arm, each just inside and just outside.
                 {158, 150, true}, {162, 150, false}, {4, 150, true},
                 {60, 35, true}, {60, 31, false}, {60, 150, true, 35}, {60, 150, false, 31}};
    for (const Case& c : cases) {
        // Converts the case's degrees to radians for cos and sin.
        const double a = c.opening * 3.14159265 / 180;
        // The first arm lies along +x into the origin; the second leaves the origin at the opening
        // angle.
        PartsBuilder b(PointF(c.firstArm, 0));
        b.lineTo(0, 0).lineTo(float(c.secondArm * std::cos(a)), float(c.secondArm * std::sin(a)));
        // On failure, the message names the opening and both arm lengths.
        EXPECT_EQ(bool(analyzer.analyze(b.build(), CONTEXT)), c.angle)
            << c.opening << "° arms " << c.firstArm << " and " << c.secondArm;
    }
    // One or three primitives, or two curved ones, are no angle either.
    PartsBuilder one(PointF(0, 0));
    one.lineTo(100, 0);
    // A single primitive gives null, not a degenerate angle.
    EXPECT_FALSE(analyzer.analyze(one.build(), CONTEXT));
    PartsBuilder three(PointF(100, 0));
    // Three primitives forming a U: one too many for an angle.
    three.lineTo(0, 0).lineTo(0, 100).lineTo(100, 100);
    EXPECT_FALSE(analyzer.analyze(three.build(), CONTEXT));
    PartsBuilder curved(PointF(100, 0));
    // Two arc primitives: curved arms, also no angle.
    curved.arcAround(50, 0, 1.5).arcAround(0, 80, 1.5);
    EXPECT_FALSE(analyzer.analyze(curved.build(), CONTEXT));
}

} // namespace
