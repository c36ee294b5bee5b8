/*
 * Tests the recognizer end to end: ShapeRecognizerV2 with its own analyzers, and runShapePipeline
 * with options whose factories build a RootAnalyzer and a RootCompositeAnalyzer for each context.
 * FixedAnswer, registered under Unknown for open and closed parts, lets tests drive known
 * candidates through the pipeline's merging and filtering, and its shared counter shows whether
 * analysis ran at all. Inputs come from the support figure generators. The cases cover empty input
 * and taps, repeatability, scribbles, strokes joined into one figure, loop trimming, hostile
 * coordinates and densities, and rigid motions.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "recognition/analysis/RootAnalyzer.h"
#include "recognition/analysis/RootCompositeAnalyzer.h"
#include "recognition/analysis/ShapePipeline.h"
#include "recognition/analysis/ShapeRecognizerV2.h"
#include "support/FigureGenerator.h"
#include "support/GeometryMatchers.h"

using Vek::PointF;
using Vek::PointFVector;
using Vek::SizeTVector;
using Vek::VectorPointFVectors;
using namespace Vek::Recognition;
using Vek::Testing::DrawStyle;
using Vek::Testing::FigureGenerator;
using Vek::Testing::PointNear;
using Vek::Testing::PointsNear;
using Vek::Testing::rectangleStroke;
using Vek::Testing::RigidMotion;
using Vek::Testing::rigidMotions;
using Vek::Testing::sampledPolyline;
using Vek::Testing::sawStroke;
using Vek::Testing::translated;

namespace {

// Answers fixed candidates for every parts set it is shown and counts the calls.
class FixedAnswer : public IAnalyzer {
public:
    // The counter is shared so that it outlives the analyzer, which the pipeline's root owns.
    FixedAnswer(const std::vector<std::pair<ShapeType, float>>& answer, std::shared_ptr<int> calls)
        : m_answer(answer), m_calls(calls)
    {
    }
    RecognitionItemPtr analyze(const ShapePartsInfo& parts, const RecognitionContext&) override
    {
        // The counter is bumped before answering, so every call is counted.
        ++*m_calls;
        auto item = std::make_shared<RecognitionItem>();
        for (const auto& a : m_answer)
            item->shapeInfos.push_back(ShapeInfo(a.first, parts.getPoints(), a.second));
        return item;
    }

private:
    std::vector<std::pair<ShapeType, float>> m_answer;
    std::shared_ptr<int> m_calls;
};

ShapePipelineOptions answering(const std::vector<std::pair<ShapeType, float>>& answer, std::shared_ptr<int> calls)
{
    ShapePipelineOptions options;
    // The factory runs for each context the pipeline uses; each root gets a fresh FixedAnswer, but
    // all of them bump the same counter, since answer and calls are captured by value.
    options.analyzers.makeRootAnalyzer = [answer, calls](const RecognitionContext& c) {
        auto root = std::make_shared<RootAnalyzer>(c, false);
        root->registerAnalyzer(std::make_shared<FixedAnswer>(answer, calls), Unknown, true, true);
        return root;
    };
    options.analyzers.makeCompositeAnalyzer = [](const RecognitionContext& c) {
        return std::make_shared<RootCompositeAnalyzer>(c, false);
    };
    return options;
}

// The product's pipeline with empty root analyzers: every figure comes back Unknown.
ShapePipelineOptions withoutAnalyzers()
{
    ShapePipelineOptions options;
    options.analyzers.makeRootAnalyzer = [](const RecognitionContext& c) {
        return std::make_shared<RootAnalyzer>(c, false);
    };
    options.analyzers.makeCompositeAnalyzer = [](const RecognitionContext& c) {
        return std::make_shared<RootCompositeAnalyzer>(c, false);
    };
    return options;
}

// An unrecognised figure is expected as exactly one Unknown candidate of relevance 1 that carries
// the given points unchanged and the single stroke index.
void expectUnknownWithPoints(const RecognitionResult& r, const PointFVector& points, size_t stroke)
{
    ASSERT_EQ(r.getShapeInfos().size(), 1u);
    EXPECT_EQ(r.getShapeInfos()[0].getShapeType(), Unknown);
    EXPECT_FLOAT_EQ(r.getShapeInfos()[0].getRelevance(), 1.0f);
    EXPECT_EQ(r.getShapeInfos()[0].getRecognizedPoints(), points);
    EXPECT_EQ(r.getIndexesOfGestures(), SizeTVector{stroke});
}

// Relevances and points are compared exactly, because two runs on the same input are expected to
// match bit for bit.
bool sameResults(const RecognitionResultVector& a, const RecognitionResultVector& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].getIndexesOfGestures() != b[i].getIndexesOfGestures() ||
            a[i].getShapeInfos().size() != b[i].getShapeInfos().size())
            return false;
        for (size_t k = 0; k < a[i].getShapeInfos().size(); ++k) {
            const ShapeInfo& x = a[i].getShapeInfos()[k];
            const ShapeInfo& y = b[i].getShapeInfos()[k];
            if (x.getShapeType() != y.getShapeType() || x.getRelevance() != y.getRelevance() ||
                x.getRecognizedPoints() != y.getRecognizedPoints())
                return false;
        }
    }
    return true;
}

// The best candidate's type of the result made of the stroke alone; Unknown when there is none.
ShapeType bestTypeOf(const RecognitionResultVector& results, size_t stroke)
{
    // Only a result made of this stroke alone counts; results that join it with other strokes are
    // skipped.
    for (const RecognitionResult& r : results) {
        if (r.getIndexesOfGestures() == SizeTVector{stroke} && !r.getShapeInfos().empty())
            return r.getShapeInfos().front().getShapeType();
    }
    return Unknown;
}

} // namespace

TEST(ShapeRecognizerV2, EmptyInputAndTapsGiveNoResult)
{
    ShapeRecognizerV2 recognizer;
    EXPECT_TRUE(recognizer.recognize({}, RecognitionContext(160)).empty());
    EXPECT_TRUE(recognizer.recognize({{}}, RecognitionContext(160)).empty());
    // A single point and two equal points give no result, like an empty stroke.
    EXPECT_TRUE(recognizer.recognize({{PointF(5, 5)}}, RecognitionContext(160)).empty());
    EXPECT_TRUE(recognizer.recognize({{PointF(5, 5), PointF(5, 5)}}, RecognitionContext(160)).empty());
}

TEST(ShapeRecognizerV2, WithoutAnalyzersEveryFigureComesBackUnknownWithItsPoints)
{
    const VectorPointFVectors strokes = {rectangleStroke(0, 0, 200, 120), rectangleStroke(1000, 1000, 80, 80)};
    // With no analyzers, each of the two distant rectangles is its own result: Unknown, with its
    // raw points.
    const RecognitionResultVector results = runShapePipeline(strokes, RecognitionContext(160), withoutAnalyzers());
    ASSERT_EQ(results.size(), 2u);
    for (const RecognitionResult& r : results) {
        ASSERT_EQ(r.getIndexesOfGestures().size(), 1u);
        // The expected points are picked by stroke index, so the check does not depend on the
        // order of the results.
        const size_t stroke = r.getIndexesOfGestures()[0];
        expectUnknownWithPoints(r, strokes[stroke], stroke);
    }
}

TEST(ShapeRecognizerV2, TwoCallsWithTheSameInputAgree)
{
    const VectorPointFVectors strokes = {rectangleStroke(0, 0, 200, 120), sawStroke(5),
                                         sampledPolyline({PointF(300, 0), PointF(500, 10)})};
    ShapeRecognizerV2 recognizer;
    const RecognitionContext context(160);
    // The same recognizer object is used twice, so any state it keeps between calls must not
    // change the answer.
    const RecognitionResultVector first = recognizer.recognize(strokes, context);
    EXPECT_TRUE(sameResults(first, recognizer.recognize(strokes, context)));
    // Agreeing on nothing would prove nothing: the rectangle is found both times.
    EXPECT_EQ(bestTypeOf(first, 0), Rect);
    auto calls = std::make_shared<int>(0);
    const ShapePipelineOptions options = answering({{Rect, 0.7f}}, calls);
    // Each pipeline run builds fresh roots from the same options, so the runs are compared from a
    // clean start.
    const RecognitionResultVector piped = runShapePipeline(strokes, context, options);
    EXPECT_TRUE(sameResults(piped, runShapePipeline(strokes, context, options)));
    EXPECT_EQ(bestTypeOf(piped, 0), Rect);
}

TEST(ShapeRecognizerV2, AScribbleIsUnknownWithoutAnalysis)
{
    const PointFVector saw = sawStroke(30);
    auto calls = std::make_shared<int>(0);
    const RecognitionResultVector results =
        runShapePipeline({saw}, RecognitionContext(160), answering({{Rect, 0.7f}}, calls));
    // The scribble never reaches an analyzer: calls stays 0, and the stroke comes back Unknown
    // with its points.
    EXPECT_EQ(*calls, 0);
    ASSERT_EQ(results.size(), 1u);
    expectUnknownWithPoints(results[0], saw, 0);
}

TEST(ShapeRecognizerV2, CandidatesFlowThroughMergingAndFiltering)
{
    const VectorPointFVectors strokes = {rectangleStroke(0, 0, 200, 120)};
    auto calls = std::make_shared<int>(0);
    // Polygon is never available to callers; Diamond is given twice and merged.
    const ShapePipelineOptions options = answering({{Rect, 0.7f}, {Polygon, 0.9f}, {Diamond, 0.2f}, {Diamond, 0.4f}}, calls);
    const RecognitionResultVector results = runShapePipeline(strokes, RecognitionContext(160), options);
    EXPECT_GT(*calls, 0);
    ASSERT_EQ(results.size(), 1u);
    const ShapeInfoVector& infos = results[0].getShapeInfos();
    // Four answers become two: Polygon is filtered out, and the two Diamonds merge into the one at
    // 0.4, which ranks below Rect at 0.7.
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].getShapeType(), Rect);
    EXPECT_FLOAT_EQ(infos[0].getRelevance(), 0.7f);
    EXPECT_EQ(infos[1].getShapeType(), Diamond);
    EXPECT_FLOAT_EQ(infos[1].getRelevance(), 0.4f);
    EXPECT_EQ(results[0].getIndexesOfGestures(), SizeTVector{0});

    // With only Line wanted, Rect and Diamond are filtered out as well, and the rectangle falls
    // back to Unknown.
    const RecognitionResultVector onlyLines =
        runShapePipeline(strokes, RecognitionContext(160, ShapeTypeVector{Line}, 0), options);
    ASSERT_EQ(onlyLines.size(), 1u);
    expectUnknownWithPoints(onlyLines[0], strokes[0], 0);
}

TEST(ShapeRecognizerV2, TwoHalvesOfARectangleAreOneFigure)
{
    // The second stroke starts 2 units off the first stroke's end and ends 2 above its start, so
    // the halves only nearly meet, yet they come back as one result for strokes 0 and 1.
    const VectorPointFVectors strokes = {
        sampledPolyline({PointF(0, 0), PointF(200, 0), PointF(200, 120)}),
        sampledPolyline({PointF(202, 122), PointF(0, 120), PointF(0, 2)})};
    auto calls = std::make_shared<int>(0);
    const RecognitionResultVector results =
        runShapePipeline(strokes, RecognitionContext(160), answering({{Rect, 0.7f}}, calls));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].getIndexesOfGestures(), (SizeTVector{0, 1}));
}

TEST(ShapeRecognizerV2, AClosingLoopOvershootIsTrimmedBeforeRecognition)
{
    // Starts left of the corner and ends below it: the loop through (0, 0) is 93 % of the stroke.
    const PointFVector stroke =
        sampledPolyline({PointF(-20, 0), PointF(200, 0), PointF(200, 120), PointF(0, 120), PointF(0, -30)});
    // Only lines wanted: the closed figure then comes back Unknown with the points it was given.
    const RecognitionContext linesOnly(160, ShapeTypeVector{Line});
    const RecognitionResultVector results = ShapeRecognizerV2().recognize({stroke}, linesOnly);
    ASSERT_EQ(results.size(), 1u);
    ASSERT_EQ(results[0].getShapeInfos()[0].getShapeType(), Unknown);
    const PointFVector seen = results[0].getShapeInfos()[0].getRecognizedPoints();
    ASSERT_FALSE(seen.empty());
    // Trimming leaves fewer points than were drawn, and the kept loop starts and ends at the
    // corner (0, 0) within 1e-3.
    EXPECT_LT(seen.size(), stroke.size());
    EXPECT_THAT(seen.front(), PointNear(PointF(0, 0), 1e-3));
    EXPECT_THAT(seen.back(), PointNear(PointF(0, 0), 1e-3));
}

namespace {

// Zigzags between x = 150 and x = 0, rising 0.3 per corner, so 400 turns fold back and forth
// within a strip under 120 high.
PointFVector doublingBack(int turns)
{
    PointFVector corners;
    for (int i = 0; i < turns; ++i)
        corners.push_back(PointF(i % 2 ? 0.0f : 150.0f, 0.3f * float(i)));
    return sampledPolyline(corners);
}

// An ellipse with radii 200 and 120 about (300, 300), sampled n times without repeating the first
// point.
PointFVector longStroke(size_t n)
{
    PointFVector points;
    for (size_t i = 0; i < n; ++i) {
        const double a = 2 * 3.14159265358979 * double(i) / double(n);
        points.push_back(PointF(float(300 + 200 * std::cos(a)), float(300 + 120 * std::sin(a))));
    }
    return points;
}

} // namespace

TEST(ShapeRecognizerV2, BadStrokesAndDensitiesNeverBreakRecognition)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<std::pair<const char*, PointFVector>> strokes = {
        {"empty", {}},
        {"one point", {PointF(3, 4)}},
        {"two equal points", {PointF(3, 4), PointF(3, 4)}},
        {"NaN", {PointF(0, 0), PointF(nan, 5), PointF(10, nan), PointF(20, 20)}},
        {"infinite", {PointF(0, 0), PointF(inf, 5), PointF(-inf, inf), PointF(20, 20)}},
        {"near FLT_MAX", {PointF(-FLT_MAX, -FLT_MAX), PointF(FLT_MAX, -FLT_MAX), PointF(FLT_MAX, FLT_MAX),
                          PointF(-FLT_MAX * 0.9f, FLT_MAX)}},
        {"100 000 points", longStroke(100000)},
        {"doubles back", doublingBack(400)},
        {"rectangle", rectangleStroke(0, 0, 200, 120)},
    };
    const float densities[] = {160, 0, nan, inf, -inf, -160, 1e-6f, 1e30f};
    ShapeRecognizerV2 recognizer;
    for (float ppi : densities) {
        for (const auto& s : strokes) {
            SCOPED_TRACE(std::string(s.first) + " at " + std::to_string(ppi));
            const RecognitionResultVector results = recognizer.recognize({s.second}, RecognitionContext(ppi));
            // Every returned result must have candidates, belong to stroke 0 and have finite
            // relevances; an empty result list also passes.
            for (const RecognitionResult& r : results) {
                EXPECT_FALSE(r.getShapeInfos().empty());
                EXPECT_EQ(r.getIndexesOfGestures(), SizeTVector{0});
                for (const ShapeInfo& info : r.getShapeInfos())
                    EXPECT_TRUE(std::isfinite(info.getRelevance()));
            }
            // Densities that are not finite and positive count as the default one, so
            // the sound rectangle is still a rectangle there.
            const bool defaultDensity = ppi == 160 || !(ppi > 0) || !std::isfinite(ppi);
            if (std::string(s.first) == "rectangle" && defaultDensity) {
                EXPECT_EQ(bestTypeOf(results, 0), Rect);
            }
        }
        // All of them at once, as one drawing.
        VectorPointFVectors all;
        for (const auto& s : strokes)
            all.push_back(s.second);
        // Run together, every stroke index must stay within the nine strokes; the rectangle is
        // last, and its type is checked by that index only at 160.
        const RecognitionResultVector together = recognizer.recognize(all, RecognitionContext(ppi));
        for (const RecognitionResult& r : together) {
            for (size_t i : r.getIndexesOfGestures())
                EXPECT_LT(i, all.size());
        }
        if (ppi == 160) {
            EXPECT_EQ(bestTypeOf(together, all.size() - 1), Rect);
        }
    }
}

// A figure turned and moved is the same figure: the same best candidate, its ideal points
// where the motion takes them (a circle's box stays on the axes and only moves with the
// centre). Moved or turned by right angles it also keeps its relevance to float error.
// Turned by other angles the relevance still drifts, by up to 0.04 (a rectangle's area
// overlap is sampled on a grid along the axes): only that bound is held there.
TEST(ShapeRecognizerV2, TurnedAndMovedFiguresGiveTheSameAnswer)
{
    DrawStyle style;
    style.noise = 0.6f;
    FigureGenerator g(style);
    // axisBound marks figures whose ideal points are expected only to move with the centre, not to
    // turn.
    const struct {
        const char* name;
        PointFVector stroke;
        bool axisBound;  // ideal points on the axes whatever the drawing's turn
    } figures[] = {
        {"rectangle", g.rectangle(160, 90), false},
        {"triangle", g.triangle(120), false},
        {"circle", g.circle(70), true},
        {"line", g.polyline({PointF(-90, -40), PointF(80, 35)}, false), false},
    };
    ShapeRecognizerV2 recognizer;
    const RecognitionContext context(160);
    for (const auto& figure : figures) {
        SCOPED_TRACE(figure.name);
        // The unmoved drawing's best candidate is the reference that each motion is compared with.
        const RecognitionResultVector reference = recognizer.recognize({figure.stroke}, context);
        ASSERT_EQ(reference.size(), 1u);
        ASSERT_FALSE(reference[0].getShapeInfos().empty());
        const ShapeInfo& expected = reference[0].getShapeInfos()[0];
        const PointFVector ideal = expected.getRecognizedPoints();
        // The centre of the ideal points' bounds is the point whose motion gives an axis-bound
        // figure's shift.
        const PointF centre = Vek::boundsOf(ideal).getCenter();
        for (const RigidMotion& m : rigidMotions(style.centre)) {
            SCOPED_TRACE(m);
            const RecognitionResultVector results = recognizer.recognize({m(figure.stroke)}, context);
            ASSERT_EQ(results.size(), 1u);
            ASSERT_FALSE(results[0].getShapeInfos().empty());
            const ShapeInfo& got = results[0].getShapeInfos()[0];
            EXPECT_EQ(got.getShapeType(), expected.getShapeType());
            EXPECT_NEAR(got.getRelevance(), expected.getRelevance(), m.byRightAngles() ? 1e-4f : 0.05f);
            // A circle's ideal points are shifted by how far the motion carries the centre; every
            // other figure's points are put through the whole motion.
            const PointFVector moved = figure.axisBound ? translated(ideal, m(centre) - centre) : m(ideal);
            EXPECT_THAT(got.getRecognizedPoints(), PointsNear(moved, 1e-2f));
        }
    }
}
