/*
 * Tests two scene processors that wrap an inner clusterizer. The first is a filter that keeps only
 * the shape candidates the caller enabled and hands back strokes left with no candidate as Unknown
 * results. The second combines results: it sorts them by stroke index and merges neighbouring
 * results into one complex shape through registered analyzers. FixedClusterizer answers with a
 * fixed list of results, so each test decides exactly what the inner stage returns. The
 * ComplexCombination fixture drives ComplexAnalyzerRegistry directly, without a processor around
 * it.
 */
#include <gtest/gtest.h>

#include "FakeStages.h"
#include "recognition/preprocessing/SceneProcessorComplexFigures.h"
#include "recognition/preprocessing/SceneProcessorFilterDisabled.h"

using Vek::PointF;
using Vek::PointFVector;
using Vek::RectF;
using Vek::SizeTVector;
using Vek::VectorPointFVectors;
using namespace Vek::Recognition;
using namespace Vek::Recognition::Preprocessing;
using namespace Vek::Recognition::Testing;

namespace {

// Collects the candidate types of a result in their stored order, so a whole candidate list can be
// checked with one equality.
std::vector<ShapeType> typesOf(const RecognitionResult& r)
{
    std::vector<ShapeType> types;
    for (const ShapeInfo& info : r.getShapeInfos())
        types.push_back(info.getShapeType());
    return types;
}

// Three two-point strokes with distinct points, so recognized points returned for a stroke can be
// matched to the input stroke at the same index.
VectorPointFVectors threeStrokes()
{
    return {{PointF(0, 0), PointF(1, 1)}, {PointF(2, 2), PointF(3, 3)}, {PointF(4, 4), PointF(5, 5)}};
}

} // namespace

TEST(SceneProcessorFilterDisabled, DropsUnavailableCandidatesAndReturnsOrphansAsUnknown)
{
    // Polygon is never available; Rect is.
    auto inner = std::make_shared<FixedClusterizer>(std::vector<RecognitionResult>{
        resultOf({Polygon, Rect}, {0}), resultOf({Polygon}, {2, 1}), resultOf({}, {7})});
    // Expected output: the first result keeps only Rect. The Polygon-only result loses every
    // candidate, so its strokes 2 and 1 each come back alone. The third result names stroke 7,
    // which does not exist, so it yields nothing.
    SceneProcessorFilterDisabled filter;
    // The filter has no inner stage of its own, so the fake must be assigned before process is
    // called.
    filter.clusterizer = inner;

    const VectorPointFVectors strokes = threeStrokes();
    const RecognitionResultsPtr out = filter.process(strokes, RecognitionContext(160));
    ASSERT_TRUE(out);
    // The index 7 names no input stroke and has no points to give back.
    ASSERT_EQ(out->size(), 3u);
    EXPECT_EQ(typesOf((*out)[0]), std::vector<ShapeType>{Rect});
    // Results 1 and 2 come from the emptied Polygon result. They follow its listed stroke order, 2
    // then 1, rather than sorted order, and each carries relevance 1 and that stroke's own points.
    for (size_t k = 1; k < 3; ++k) {
        const RecognitionResult& r = (*out)[k];
        const size_t stroke = k == 1 ? 2 : 1;
        ASSERT_EQ(r.getShapeInfos().size(), 1u);
        EXPECT_EQ(r.getShapeInfos()[0].getShapeType(), Unknown);
        EXPECT_FLOAT_EQ(r.getShapeInfos()[0].getRelevance(), 1.0f);
        EXPECT_EQ(r.getShapeInfos()[0].getRecognizedPoints(), strokes[stroke]);
        EXPECT_EQ(r.getIndexesOfGestures(), SizeTVector{stroke});
    }
}

TEST(SceneProcessorFilterDisabled, WithoutInnerStageAnswersNothing)
{
    SceneProcessorFilterDisabled filter;
    // With no clusterizer assigned, process returns a null pointer rather than an empty list.
    EXPECT_FALSE(filter.process(threeStrokes(), RecognitionContext(160)));
}

class ComplexCombination : public ::testing::Test {
protected:
    // Only Donut and RectCallout_Fusion are enabled here, and the registry is built from this
    // context, so an analyzer that reports any other type cannot win.
    ComplexCombination() : context(160, ShapeTypeVector{Donut, RectCallout_Fusion}, 0), registry(context) {}

    // Registers an analyzer keyed by the combination of the given component types, reporting
    // `reports`. It is returned so a test can inspect the components and PPI it was given.
    std::shared_ptr<KeyedComplexAnalyzer> add(std::initializer_list<ShapeType> combo, ShapeType reports)
    {
        auto analyzer = std::make_shared<KeyedComplexAnalyzer>(CombinationKeySet{combinationKey(ShapeTypeVector(combo))},
                                                               ShapeTypeSet(combo), reports);
        registry.add(analyzer);
        return analyzer;
    }

    RecognitionResultsPtr combine(const std::vector<RecognitionResult>& results)
    {
        // The registry takes a shared pointer, so the list is copied into one.
        return registry.combine(std::make_shared<std::vector<RecognitionResult>>(results));
    }

    RecognitionContext context;
    ComplexAnalyzerRegistry registry;
};

TEST_F(ComplexCombination, AdjacentRingsBecomeOneDonutAndUncodedResultsComeLast)
{
    add({Ellipse, Ellipse}, Donut);
    // After sorting by stroke index the order is Ellipse 0, Diamond 1, Ellipse 2. Diamond has no
    // combination code, so it is set aside and placed after the merged results, which leaves the
    // two ellipses next to each other.
    const RecognitionResultsPtr out =
        combine({resultOf({Ellipse}, {2}), resultOf({Diamond}, {1}), resultOf({Ellipse}, {0})});
    ASSERT_EQ(out->size(), 2u);
    EXPECT_EQ(typesOf((*out)[0]), std::vector<ShapeType>{Donut});
    EXPECT_EQ((*out)[0].getIndexesOfGestures(), (SizeTVector{0, 2}));
    EXPECT_EQ(typesOf((*out)[1]), std::vector<ShapeType>{Diamond});
}

TEST_F(ComplexCombination, ACodedFigureBetweenTheRingsBlocksTheDonut)
{
    add({Ellipse, Ellipse}, Donut);
    const RecognitionResultsPtr out =
        combine({resultOf({Ellipse}, {0}), resultOf({Line}, {1}), resultOf({Ellipse}, {2})});
    ASSERT_EQ(out->size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ((*out)[i].getIndexesOfGestures(), SizeTVector{i});
}

TEST_F(ComplexCombination, TheFirstCodedCandidateMakesTheComponent)
{
    auto callout = add({Rect, Angle}, RectCallout_Fusion);
    // The first result's candidates are Diamond then Rect. Diamond is passed over and Rect, the
    // first coded candidate, becomes the component. The analyzer also sees the context's PPI of
    // 160.
    const RecognitionResultsPtr out = combine({resultOf({Diamond, Rect}, {0}), resultOf({Angle}, {1})});
    ASSERT_EQ(out->size(), 1u);
    EXPECT_EQ(typesOf((*out)[0]), std::vector<ShapeType>{RectCallout_Fusion});
    ASSERT_EQ(callout->lastComponents.size(), 2u);
    EXPECT_EQ(callout->lastComponents[0].getShapeType(), Rect);
    EXPECT_FLOAT_EQ(callout->seenPPI, 160.0f);
}

TEST_F(ComplexCombination, TheLongestAcceptedWindowWins)
{
    add({Circle, Circle}, Donut);
    add({Circle, Circle, Circle}, RectCallout_Fusion);
    // Both the two-circle and the three-circle window are accepted, and the three-stroke one wins,
    // so all strokes end up in a single result.
    const RecognitionResultsPtr out =
        combine({resultOf({Circle}, {0}), resultOf({Circle}, {1}), resultOf({Circle}, {2})});
    ASSERT_EQ(out->size(), 1u);
    EXPECT_EQ(typesOf((*out)[0]), std::vector<ShapeType>{RectCallout_Fusion});
    EXPECT_EQ((*out)[0].getIndexesOfGestures(), (SizeTVector{0, 1, 2}));
}

TEST_F(ComplexCombination, AnUnavailableAnswerDoesNotWin)
{
    // Moon is not enabled by the caller: the window is not accepted.
    add({Circle, Circle}, Moon);
    // The Moon answer is refused, so the two circles stay separate and only sorting takes effect,
    // putting stroke 0 first.
    const RecognitionResultsPtr out = combine({resultOf({Circle}, {1}), resultOf({Circle}, {0})});
    ASSERT_EQ(out->size(), 2u);
    EXPECT_EQ((*out)[0].getIndexesOfGestures(), SizeTVector{0});
}

TEST_F(ComplexCombination, ShortOrUncodedListsComeBackOnlySorted)
{
    add({Circle, Circle}, Donut);
    // A null input gives a null output. A single result and a list with no matching pair are only
    // sorted.
    EXPECT_FALSE(registry.combine(RecognitionResultsPtr()));
    const RecognitionResultsPtr single = combine({resultOf({Circle}, {3})});
    ASSERT_EQ(single->size(), 1u);
    const RecognitionResultsPtr uncoded =
        combine({resultOf({Diamond}, {2}), resultOf({Circle}, {1}), resultOf({Pentagon}, {0})});
    ASSERT_EQ(uncoded->size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ((*uncoded)[i].getIndexesOfGestures(), SizeTVector{i});
}

TEST(SceneProcessorComplexFigures, ComponentTypesAreRecognizedEvenWhenTheCallerDisabledThem)
{
    // The provider is handed the context and returns the analyzers to use for it. Here it returns
    // one Circle, Circle analyzer that reports Donut.
    const ComplexAnalyzerProvider provider = [](const RecognitionContext&) {
        return ComplexAnalyzerList{std::make_shared<KeyedComplexAnalyzer>(
            CombinationKeySet{combinationKey(ShapeTypeVector{Circle, Circle})}, ShapeTypeSet{Circle}, Donut)};
    };
    SceneProcessorComplexFigures processor(provider);
    auto inner = std::make_shared<FixedClusterizer>(
        std::vector<RecognitionResult>{resultOf({Circle}, {0}), resultOf({Circle}, {1})});
    bool circleWanted = false, lineWanted = true;
    // Records what the inner stage is asked to recognize. The caller enabled only Donut, but the
    // inner stage must see Circle, the analyzer's component type, as wanted, while Line stays
    // unwanted.
    inner->onContext = [&](const RecognitionContext& c) {
        circleWanted = c.shouldRecognize(Circle);
        lineWanted = c.shouldRecognize(Line);
    };
    processor.clusterizer = inner;

    const RecognitionContext onlyDonut(160, ShapeTypeVector{Donut}, 0);
    const RecognitionResultsPtr out = processor.process(threeStrokes(), onlyDonut);
    EXPECT_TRUE(circleWanted);
    EXPECT_FALSE(lineWanted);
    ASSERT_EQ(out->size(), 1u);
    EXPECT_EQ(typesOf((*out)[0]), std::vector<ShapeType>{Donut});
}

TEST(SceneProcessorComplexFigures, WithoutComplexAnalyzersOnlyTheOrderChanges)
{
    // A default-constructed processor has no analyzers. Its output is the inner results sorted by
    // stroke, and the inner stage is called exactly once.
    SceneProcessorComplexFigures processor;
    auto inner = std::make_shared<FixedClusterizer>(
        std::vector<RecognitionResult>{resultOf({Circle}, {1}), resultOf({Circle}, {0})});
    processor.clusterizer = inner;
    const RecognitionResultsPtr out = processor.process(threeStrokes(), RecognitionContext(160));
    ASSERT_EQ(out->size(), 2u);
    EXPECT_EQ((*out)[0].getIndexesOfGestures(), SizeTVector{0});
    EXPECT_EQ(inner->calls, 1);
}
