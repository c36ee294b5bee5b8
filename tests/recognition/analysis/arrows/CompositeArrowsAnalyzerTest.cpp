#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>

#include "ArrowFigures.h"
#include "geometry/ShapeTypeSets.h"
#include "recognition/analysis/PartsFixtures.h"
#include "recognition/analysis/RootCompositeAnalyzer.h"
#include "recognition/analysis/arrows/CompositeArrowsAnalyzer.h"
#include "support/GeometryMatchers.h"

using Vek::LineF;
using Vek::PI_F;
using Vek::PointF;
using Vek::PointFVector;
using Vek::SizeTVector;
using Vek::VectorPointFVectors;
using Vek::Testing::AllPointsFinite;
using Vek::Testing::PointNear;
using namespace Vek::Recognition;
using namespace Vek::Recognition::Testing;

namespace {

const RecognitionContext DEFAULT_CONTEXT(160);

struct Drawing {
    float size;
    float rotation;
    float noise;
    unsigned seed;
};

const Drawing DRAWINGS[] = {{120, 0.0f, 0.0f, 1}, {300, 0.6f, 0.5f, 3}, {600, -2.1f, 0.8f, 5}, {300, 3.0f, 0.8f, 9},
                            {200, 1.6f, 0.3f, 11}};

::testing::AssertionResult near(const PointF& actual, const PointF& expected, float tolerance)
{
    if (actual.distanceTo(expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is "
                                         << actual.distanceTo(expected) << " from (" << expected.x << ", "
                                         << expected.y << ")";
}

// p[0] and p[other] lie on the drawn tip and tail, in either order.
void expectTipsOnTheEnds(const PointFVector& p, size_t other, FigureGenerator& g, float size)
{
    const float tolerance = 0.03f * size + 2;
    const PointF tip = g.place(arrowTip(size));
    const PointF tail = g.place(arrowTail(size));
    const bool tipFirst = p[0].distanceTo(tip) < p[0].distanceTo(tail);
    EXPECT_TRUE(near(p[0], tipFirst ? tip : tail, tolerance)) << size;
    EXPECT_TRUE(near(p[other], tipFirst ? tail : tip, tolerance)) << size;
}

TEST(CompositeArrows, ShaftAndHeadMakeAnArrowWithMirroredBarbs)
{
    for (const Drawing& d : DRAWINGS) {
        FigureGenerator g(arrowStyle(d.rotation, d.noise, d.seed));
        const VectorPointFVectors drawings[] = {lineArrowStrokes(g, d.size), shaftIntoHeadStrokes(g, d.size)};
        for (const VectorPointFVectors& strokes : drawings) {
            const ShapeInfo info = bestOfAll(strokes, DEFAULT_CONTEXT);
            ASSERT_EQ(info.getShapeType(), Arrow) << d.size << " " << d.rotation;
            EXPECT_FLOAT_EQ(info.getRelevance(), 0.95f);
            const PointFVector p = info.getRecognizedPoints();
            ASSERT_EQ(p.size(), 4u);
            const float tolerance = 0.03f * d.size + 2;
            EXPECT_TRUE(near(p[0], g.place(arrowTip(d.size)), tolerance)) << d.size;
            EXPECT_TRUE(near(p[3], g.place(arrowTail(d.size)), tolerance)) << d.size;
            // The barbs are mirror images across the shaft's line.
            EXPECT_THAT(LineF(p[0], p[3]).getPointRelfection(p[1]), PointNear(p[2], 1e-3 * d.size));
            EXPECT_NEAR(p[0].distanceTo(p[1]), BARB_SHARE * d.size, 0.15f * BARB_SHARE * d.size);
        }
    }
}

TEST(CompositeArrows, AVAtEachEndMakesADoubleArrow)
{
    for (const Drawing& d : DRAWINGS) {
        FigureGenerator g(arrowStyle(d.rotation, d.noise, d.seed));
        const ShapeInfo info = bestOfAll(doubleArrowStrokes(g, d.size), DEFAULT_CONTEXT);
        ASSERT_EQ(info.getShapeType(), DoubleArrow) << d.size << " " << d.rotation;
        EXPECT_FLOAT_EQ(info.getRelevance(), 1.0f);
        const PointFVector p = info.getRecognizedPoints();
        ASSERT_EQ(p.size(), 6u);
        expectTipsOnTheEnds(p, 3, g, d.size);
        // One opening and one barb length for both heads.
        EXPECT_NEAR(p[0].distanceTo(p[1]), p[3].distanceTo(p[4]), 1e-3f * d.size);
        EXPECT_NEAR(p[1].distanceTo(p[2]), p[4].distanceTo(p[5]), 1e-3f * d.size);
    }
}

// Block arrows reach the head pairing only when their tips lie nearer the shaft lines
// than the pairing's limit (a squared distance below 0.4 × the mean shaft length), so
// their bodies are thin: half-width below √(0.4 × shaft length).
struct BlockDrawing {
    float size;
    float body;
    float rotation;
    float noise;
    unsigned seed;
};

const BlockDrawing BLOCK_DRAWINGS[] = {{120, 9, 0.0f, 0.0f, 1}, {300, 14, 0.6f, 0.5f, 3}, {600, 20, -2.1f, 0.8f, 5},
                                       {300, 14, 3.0f, 0.8f, 9}, {200, 12, 1.6f, 0.3f, 11}};

TEST(CompositeArrows, TwoSidesAndAHeadMakeALeftArrow)
{
    for (const BlockDrawing& d : BLOCK_DRAWINGS) {
        FigureGenerator g(arrowStyle(d.rotation, d.noise, d.seed));
        const BlockArrow a = blockArrow(d.size, d.body, d.size / 5, d.size / 5);
        const ShapeInfo info = bestOfAll(blockArrowStrokes(g, a), DEFAULT_CONTEXT);
        ASSERT_EQ(info.getShapeType(), LeftArrow_Fusion) << d.size << " " << d.rotation;
        EXPECT_FLOAT_EQ(info.getRelevance(), 1.0f);
        const PointFVector p = info.getRecognizedPoints();
        ASSERT_EQ(p.size(), 7u);
        const float tolerance = 0.03f * d.size + 2;
        EXPECT_TRUE(near(p[0], g.place(arrowTip(d.size)), tolerance));
        EXPECT_NEAR(p[1].distanceTo(p[6]), a.headWidth, tolerance);
        EXPECT_NEAR(p[2].distanceTo(p[5]), d.body, 2 + d.noise * 2);
        EXPECT_NEAR(p[3].distanceTo(p[2]), d.size - a.headLength, tolerance);
    }
}

TEST(CompositeArrows, TwoSidesAndTwoHeadsMakeALeftRightArrow)
{
    for (const BlockDrawing& d : BLOCK_DRAWINGS) {
        FigureGenerator g(arrowStyle(d.rotation, d.noise, d.seed));
        const BlockArrow a = blockArrow(d.size, d.body, d.size / 5, d.size / 5, BlockTail::Head, d.size / 5);
        const ShapeInfo info = bestOfAll(blockArrowStrokes(g, a), DEFAULT_CONTEXT);
        ASSERT_EQ(info.getShapeType(), LeftRightArrow_Fusion) << d.size << " " << d.rotation;
        EXPECT_FLOAT_EQ(info.getRelevance(), 1.0f);
        const PointFVector p = info.getRecognizedPoints();
        ASSERT_EQ(p.size(), 10u);
        expectTipsOnTheEnds(p, 5, g, d.size);
    }
}

TEST(CompositeArrows, NotchedTailMakesANotchArrowTipFirst)
{
    for (const BlockDrawing& d : BLOCK_DRAWINGS) {
        FigureGenerator g(arrowStyle(d.rotation, d.noise, d.seed));
        // A notch opening wider than 20°: at most 2.8 body widths deep.
        const BlockArrow a = blockArrow(d.size, d.body, d.size / 5, d.size / 5, BlockTail::Notch, 1.5f * d.body);
        // With the head's stubs too short to be corners, the closed outline may also be
        // graded as a six-corner chevron, and better.
        const ShapeInfo info = candidateOfAll(blockArrowStrokes(g, a), DEFAULT_CONTEXT, NotchArrow);
        ASSERT_EQ(info.getShapeType(), NotchArrow) << d.size << " " << d.rotation;
        EXPECT_FLOAT_EQ(info.getRelevance(), 0.6f);
        const PointFVector p = info.getRecognizedPoints();
        ASSERT_EQ(p.size(), 8u);
        const float tolerance = 0.03f * d.size + 2;
        EXPECT_TRUE(near(p[0], g.place(arrowTip(d.size)), tolerance));
        EXPECT_TRUE(near(p[4], g.place(PointF(-d.size / 2 + a.tailDepth, 0)), tolerance));
    }
}

TEST(CompositeArrows, HeadNoWiderThanTheBodyMakesAChevronNotchFirst)
{
    // Chevron barbs stand just outside the body: within (b / 0.3) / 7 = 0.476 b of its
    // sides, but farther from the sides' ends than the continuation gap (5, or 0.03 × the
    // mean length of side and barb), or side and barb would be joined into one line.
    const BlockDrawing drawings[] = {{300, 18, 0.0f, 0.0f, 1}, {300, 18, 0.6f, 0.5f, 3}, {600, 24, -2.1f, 0.6f, 5},
                                     {600, 24, 3.0f, 0.4f, 9}};
    for (const BlockDrawing& d : drawings) {
        FigureGenerator g(arrowStyle(d.rotation, d.noise, d.seed));
        const BlockArrow a =
            blockArrow(d.size, d.body, 1.875f * d.body, d.size / 5, BlockTail::Notch, 1.5f * d.body);
        const ShapeInfo info = bestOfAll(blockArrowStrokes(g, a), DEFAULT_CONTEXT);
        ASSERT_EQ(info.getShapeType(), Chevron) << d.size << " " << d.rotation;
        // 0.6 from the composite analysis, or the closed outline's own grade as a polygon
        // chevron when that is better.
        EXPECT_GE(info.getRelevance(), 0.6f);
        const PointFVector p = info.getRecognizedPoints();
        ASSERT_EQ(p.size(), 6u);
        const float tolerance = 0.03f * d.size + 2;
        EXPECT_TRUE(near(p[0], g.place(PointF(-d.size / 2 + a.tailDepth, 0)), tolerance));
        EXPECT_TRUE(near(p[3], g.place(arrowTip(d.size)), tolerance));
    }
}

TEST(CompositeArrows, AllSixTypesAreAvailableForReporting)
{
    for (ShapeType type : {Arrow, DoubleArrow, LeftArrow_Fusion, LeftRightArrow_Fusion, NotchArrow, Chevron})
        EXPECT_TRUE(DEFAULT_CONTEXT.isShapeAvailable(type)) << type;
}

TEST(CompositeArrows, RestrictedContextsGiveWhatTheTypeTestsSay)
{
    FigureGenerator g(arrowStyle(0.4f, 0.3f, 4));
    const VectorPointFVectors single = lineArrowStrokes(g, 300);
    const VectorPointFVectors twoHeads = doubleArrowStrokes(g, 300);
    const VectorPointFVectors notched =
        blockArrowStrokes(g, blockArrow(300, 14, 60, 60, BlockTail::Notch, 21));

    const RecognitionContext onlyArrow(160, ShapeTypeVector{Arrow}, 0);
    EXPECT_EQ(bestOfAll(single, onlyArrow).getShapeType(), Arrow);
    EXPECT_FALSE(anyCandidate(recognizeStrokes(twoHeads, onlyArrow), DoubleArrow));
    EXPECT_FALSE(anyCandidate(recognizeStrokes(notched, onlyArrow), NotchArrow));

    // The composite analyzer is registered under Arrow whatever the context: with Arrow
    // disabled it still finds the other arrows, only no Arrow is made.
    ShapeTypeVector allButArrow;
    for (ShapeType t : availableShapeTypes()) {
        if (t != Arrow)
            allButArrow.push_back(t);
    }
    const RecognitionContext noArrow(160, allButArrow, 0);
    EXPECT_FALSE(anyCandidate(recognizeStrokes(single, noArrow), Arrow));
    EXPECT_EQ(bestOfAll(twoHeads, noArrow).getShapeType(), DoubleArrow);
    EXPECT_EQ(candidateOfAll(notched, noArrow, NotchArrow).getShapeType(), NotchArrow);

    // The notch analyzer runs when Chevron is admitted, but a NotchArrow it makes is
    // dropped when that type is not available.
    const RecognitionContext onlyChevron(160, ShapeTypeVector{Chevron}, 0);
    EXPECT_FALSE(anyCandidate(recognizeStrokes(notched, onlyChevron), NotchArrow));
    EXPECT_EQ(bestOfAll(notched, RecognitionContext(160, ShapeTypeVector{NotchArrow}, 0)).getShapeType(), NotchArrow);
}

TEST(CompositeArrows, AnalyzersAreMadePerCallByTheShouldRecognizeTest)
{
    using SmartLines::CompositeArrowsAnalyzer;
    EXPECT_EQ(CompositeArrowsAnalyzer::makeArrowAnalyzers(DEFAULT_CONTEXT).size(), 5u);
    EXPECT_EQ(CompositeArrowsAnalyzer::makeArrowAnalyzers(RecognitionContext(160, ShapeTypeVector{Arrow}, 0)).size(), 1u);
    EXPECT_EQ(CompositeArrowsAnalyzer::makeArrowAnalyzers(RecognitionContext(160, ShapeTypeVector{Chevron}, 0)).size(),
              1u);
    EXPECT_TRUE(CompositeArrowsAnalyzer::makeArrowAnalyzers(RecognitionContext(160, ShapeTypeVector{Line}, 0)).empty());
    // Extra types are recognized although disabled.
    RecognitionContext extra(160, ShapeTypeVector{Line}, 0);
    extra.setExtraTypes({DoubleArrow});
    EXPECT_EQ(CompositeArrowsAnalyzer::makeArrowAnalyzers(extra).size(), 1u);
    // With no analyzer the call gives nothing at once.
    const std::vector<ShapePartsInfo> parts(2);
    CompositeArrowsAnalyzer analyzer;
    EXPECT_FALSE(analyzer.analyze(parts, RecognitionContext(160, ShapeTypeVector{Line}, 0)));
}

TEST(CompositeArrows, RegisteredUnderArrowWhateverTheContext)
{
    for (const RecognitionContext& context :
         {RecognitionContext(160), RecognitionContext(160, ShapeTypeVector{Line}, 0)}) {
        EXPECT_TRUE(RootCompositeAnalyzer(context).hasAnalyzer(Arrow));
        EXPECT_FALSE(RootCompositeAnalyzer(context, false).hasAnalyzer(Arrow));
    }
}

TEST(CompositeArrows, ModeZeroTriesOnlyTheWidestWindowAtTheStart)
{
    // A circle drawn first, touching the tail, falls into the arrow's cluster: in mode 0
    // only the window of all three strokes is tried, and the circle spoils it; mode 1
    // tries the narrower windows too and finds the arrow in strokes 1 and 2.
    FigureGenerator g(arrowStyle(0.3f, 0.3f, 2));
    VectorPointFVectors strokes{g.circle(40)};
    for (PointFVector& s : lineArrowStrokes(g, 300)) {
        for (PointF& p : s)
            p = p + PointF(150 + 40 - 1, 0);
        strokes.push_back(s);
    }
    EXPECT_FALSE(anyCandidate(recognizeStrokes(strokes, DEFAULT_CONTEXT), Arrow));

    const RecognitionContext modeOne(160, availableShapeTypes(), 1);
    EXPECT_EQ(strokesOfTheArrow(recognizeStrokes(strokes, modeOne)), (std::set<size_t>{1, 2}));
}

TEST(CompositeArrows, OneStraightStrokeIsALineNotAnArrow)
{
    FigureGenerator g(arrowStyle(0.2f, 0.3f, 6));
    const VectorPointFVectors strokes{g.stroke(arrowTail(300), arrowTip(300))};
    const RecognitionResultVector results = recognizeStrokes(strokes, DEFAULT_CONTEXT);
    EXPECT_FALSE(anyCandidate(results, Arrow));
    EXPECT_EQ(bestOfAll(strokes, DEFAULT_CONTEXT).getShapeType(), Line);
}

} // namespace

namespace {

using SmartLines::CompositeArrowsAnalyzer;

// A shaft along +x from 0 to 300 cut into `pieces` line primitives with small kinks, and
// a V at its right end.
std::vector<ShapePartsInfo> kinkedArrow(int pieces)
{
    PartsBuilder shaft(PointF(0, 0));
    for (int k = 1; k <= pieces; ++k)
        shaft.lineTo(300.0f * k / pieces, k % 2 == 1 && k < pieces ? 0.5f : 0.0f);
    return {shaft.build(), polylineParts({PointF(250, 25), PointF(300, 0), PointF(250, -25)}, false, 1)};
}

TEST(CompositeArrows, AtMost18PrimitivesInABatch)
{
    CompositeArrowsAnalyzer analyzer;
    const RecognitionItemPtr eighteen = analyzer.analyze(kinkedArrow(16), DEFAULT_CONTEXT);
    ASSERT_TRUE(eighteen);
    EXPECT_EQ(eighteen->shapeInfos.front().getShapeType(), Arrow);
    EXPECT_FALSE(analyzer.analyze(kinkedArrow(17), DEFAULT_CONTEXT));
}

TEST(CompositeArrows, BothGatheringPassesAddTheirArrow)
{
    // Without curved primitives the two passes see the same segments: two equal arrows.
    CompositeArrowsAnalyzer analyzer;
    const RecognitionItemPtr item = analyzer.analyze(kinkedArrow(1), DEFAULT_CONTEXT);
    ASSERT_TRUE(item);
    ASSERT_EQ(item->shapeInfos.size(), 2u);
    EXPECT_TRUE(item->shapeInfos[0].compare(item->shapeInfos[1]));
    EXPECT_THAT(item->shapeInfos[0].getRecognizedPoints(),
                Vek::Testing::PointsNear(PointFVector{PointF(300, 0), PointF(250, 25), PointF(250, -25), PointF(0, 0)},
                                         1e-3));
}

TEST(CompositeArrows, ACurvedBarbIsCutAndStillMakesAHead)
{
    // The V's second barb bows (an arc of 100° from the tip to (250, −25)): its first half
    // pairs with the straight barb, its second half is absorbed as part of that head.
    PartsBuilder v(PointF(250, 25));
    v.lineTo(300, 0).arcAround(264.5f, 8.5f, Vek::toRadians(-100), 12);
    const std::vector<ShapePartsInfo> parts{polylineParts({PointF(0, 0), PointF(300, 0)}), v.build(false, 1)};
    ASSERT_FALSE(parts[1].getPrimitives()[1].isNearlyStraight(0.22f));
    CompositeArrowsAnalyzer analyzer;
    const RecognitionItemPtr item = analyzer.analyze(parts, DEFAULT_CONTEXT);
    ASSERT_TRUE(item);
    const ShapeInfo& arrow = item->shapeInfos.front();
    EXPECT_EQ(arrow.getShapeType(), Arrow);
    const PointFVector p = arrow.getRecognizedPoints();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_THAT(p[0], PointNear(PointF(300, 0), 1e-3));
    EXPECT_THAT(p[2], PointNear(PointF(p[1].x, -p[1].y), 1e-3));
    EXPECT_GT(p[1].x, 250.0f);
    EXPECT_LT(p[1].x, 290.0f);
}

TEST(CompositeArrows, AnArrowThatCannotBeBuiltFiniteIsNoArrow)
{
    // The first barb stands straight across the tip: every test passes, but its drawn
    // line runs parallel to the ideal head's base, so the ideal barb would be the
    // infinite point. Such a candidate is dropped rather than graded on its finite
    // corners alone.
    const std::vector<ShapePartsInfo> parts{polylineParts({PointF(0, 0), PointF(200, 0)}),
                                            polylineParts({PointF(200, 20), PointF(200, 0), PointF(120, -40)}, false, 1)};
    CompositeArrowsAnalyzer analyzer;
    EXPECT_FALSE(analyzer.analyze(parts, DEFAULT_CONTEXT));
    // Turned a little, the same drawing is an arrow.
    const std::vector<ShapePartsInfo> turned{polylineParts({PointF(0, 0), PointF(200, 0)}),
                                             polylineParts({PointF(195, 20), PointF(200, 0), PointF(120, -40)}, false, 1)};
    const RecognitionItemPtr item = analyzer.analyze(turned, DEFAULT_CONTEXT);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->shapeInfos.front().getShapeType(), Arrow);
    EXPECT_THAT(item->shapeInfos.front().getRecognizedPoints(), AllPointsFinite());
}

// Every candidate of every figure has finite points, and arrows have their corner counts.
void expectSoundCandidates(const RecognitionResultVector& results, const char* what)
{
    const std::map<ShapeType, size_t> corners = {{Arrow, 4},           {DoubleArrow, 6}, {LeftArrow_Fusion, 7},
                                                 {LeftRightArrow_Fusion, 10}, {NotchArrow, 8},  {Chevron, 6}};
    for (const RecognitionResult& r : results) {
        for (const ShapeInfo& info : r.getShapeInfos()) {
            if (info.getShapeType() == Unknown)
                continue;
            EXPECT_THAT(info.getRecognizedPoints(), AllPointsFinite()) << what << " " << info.shapeTypeToString();
            const auto expected = corners.find(info.getShapeType());
            if (expected != corners.end()) {
                EXPECT_EQ(info.getRecognizedPoints().size(), expected->second) << what;
            }
        }
    }
}

TEST(CompositeArrows, DegenerateBatchesGiveNothingOrSoundArrows)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    FigureGenerator g(arrowStyle(0.3f, 0.2f, 8));
    const PointF tip = arrowTip(300), tail = arrowTail(300);
    FigureGenerator huge(arrowStyle(0.3f, 0.0f, 8));
    DrawStyle far = arrowStyle(0.0f, 0.0f, 1);
    far.centre = PointF(1e30f, 1e30f);
    FigureGenerator distant(far);
    // Unknown: no arrow of any type may come out; Arrow: an arrow drawn with a doubled
    // stroke may be found as one (or not, as the duplicates happen to merge), nothing else.
    const struct {
        VectorPointFVectors strokes;
        ShapeType allowed;
        const char* what;
    } cases[] = {
        {{g.stroke(tail, PointF(0, 0)), g.stroke(PointF(4, 0), tip)}, Unknown, "collinear strokes"},
        {{g.stroke(tail, tip), g.stroke(tail, tip), g.headV(tip, PI_F, 60, 0.45f)}, Arrow, "a doubled shaft"},
        {{g.stroke(tail, tip), g.polyline({tip, tip, PointF(240, -28)}, false)}, Unknown,
         "a V whose tip and barb coincide"},
        {VectorPointFVectors(5, PointFVector(6, PointF(10, 10))), Unknown, "five strokes on one point"},
        {{g.stroke(tail, tip), PointFVector{PointF(nan, 0), PointF(300, nan), PointF(nan, nan)}}, Unknown,
         "NaN samples"},
        {{g.stroke(tail, tip), PointFVector{PointF(inf, 0), PointF(300, -inf), PointF(1, 1)}}, Unknown,
         "infinite samples"},
        // Out of the float range of the drawing, or smaller than a dot.
        {{huge.stroke(PointF(-1e18f, 0), PointF(1e18f, 0)), huge.headV(PointF(1e18f, 0), PI_F, 2e17f, 0.45f)},
         Unknown, "an arrow 2e18 long"},
        {{distant.stroke(tail, tip), distant.headV(tip, PI_F, 60, 0.45f)}, Unknown, "an arrow far from the origin"},
        {{g.stroke(PointF(-1, 0), PointF(1, 0)), g.headV(PointF(1, 0), PI_F, 0.4f, 0.45f)}, Unknown,
         "an arrow 2 long"},
        {{g.stroke(tail, tip), g.headV(tip, PI_F, 60, 0.45f), g.stroke(tail, tip), g.headV(tip, PI_F, 60, 0.45f)},
         Arrow, "an arrow drawn twice"},
    };
    for (const auto& c : cases) {
        const RecognitionResultVector results = recognizeStrokes(c.strokes, DEFAULT_CONTEXT);
        expectSoundCandidates(results, c.what);
        for (ShapeType type : {Arrow, DoubleArrow, LeftArrow_Fusion, LeftRightArrow_Fusion, NotchArrow, Chevron}) {
            if (type != c.allowed) {
                EXPECT_FALSE(anyCandidate(results, type)) << c.what << " " << ShapeInfo::nameByType(type);
            }
        }
    }
}

TEST(CompositeArrows, SoundArrowsAmongBadStrokesAreStillFound)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    FigureGenerator g(arrowStyle(0.3f, 0.2f, 8));
    VectorPointFVectors strokes = lineArrowStrokes(g, 300);
    strokes.insert(strokes.begin(), PointFVector{PointF(nan, 0), PointF(5000, nan)});
    strokes.push_back(PointFVector(4, PointF(-4000, -4000)));
    const RecognitionResultVector results = recognizeStrokes(strokes, DEFAULT_CONTEXT);
    expectSoundCandidates(results, "arrow among bad strokes");
    EXPECT_EQ(strokesOfTheArrow(results), (std::set<size_t>{1, 2}));
}

TEST(CompositeArrows, DegeneratePartsHandedToTheAnalyzerDoNoHarm)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    CompositeArrowsAnalyzer analyzer;
    const std::vector<std::vector<ShapePartsInfo>> batches = {
        {},
        {ShapePartsInfo(), ShapePartsInfo()},
        {polylineParts({PointF(5, 5), PointF(5, 5), PointF(5, 5)})},
        {polylineParts({PointF(nan, 0), PointF(300, 0)}), polylineParts({PointF(250, 25), PointF(300, 0), PointF(250, -25)})},
        {polylineParts({PointF(0, inf), PointF(300, 0)}), polylineParts({PointF(250, 25), PointF(300, 0), PointF(250, -25)})},
        {polylineParts({PointF(-3e38f, 0), PointF(3e38f, 0)}),
         polylineParts({PointF(2e38f, 1e38f), PointF(3e38f, 0), PointF(2e38f, -1e38f)})},
        {polylineParts({PointF(0, 0), PointF(300, 0)}), polylineParts({PointF(300, 0), PointF(300, 0), PointF(250, -25)})},
    };
    // Each is refused: no segment, a lone V (the shaft is not finite, or too long for its
    // length to be finite), or a single barb.
    for (size_t i = 0; i < batches.size(); ++i)
        EXPECT_FALSE(analyzer.analyze(batches[i], DEFAULT_CONTEXT)) << i;
}

} // namespace
