/*
 * Runs the shape-parts processor chain with small test processors: a lambda-driven single
 * processor that records its pass numbers, a leaf that counts its calls, and an analyzer factory.
 * The factory's one root analyzer answers a fixed type with a relevance computed from the parts.
 * Batches of three-sided polylines go through the repeat-and-penalty loop of single processors,
 * through ShapePartsProcessorMain with and without composite analyzers, through branching and
 * merging processors, and through the obtuse-angle merger. The checks read entry weights, the
 * active and changed flags, and where results land: on an entry or on the batch.
 */
#include <gtest/gtest.h>

#include "PartsFixtures.h"
#include "recognition/analysis/IShapePartsSingleProcessor.h"
#include "recognition/analysis/ProcessorAllBranches.h"
#include "recognition/analysis/RootAnalyzer.h"
#include "recognition/analysis/RootCompositeAnalyzer.h"
#include "recognition/analysis/ShapePartsBatch.h"
#include "recognition/analysis/ShapePartsProcessorMain.h"
#include "recognition/preprocessing/ProcessorMergeResults.h"
#include "recognition/preprocessing/ProcessorObtuseAngleMerger.h"

using Vek::PointF;
using Vek::SizeTVector;
using namespace Vek::Recognition;
using namespace Vek::Recognition::Preprocessing;
using namespace Vek::Recognition::Testing;

namespace {

// Each processEntry call appends its pass number to passes before asking the rule. The rule's
// return value is reported as whether the entry changed, and the repeat flag and penalty are fixed
// at construction.
class LambdaProcessor : public IShapePartsSingleProcessor {
public:
    typedef std::function<bool(ShapePartsEntry&, int)> Rule;
    LambdaProcessor(Rule rule, bool repeat = false, float penalty = 0) : m_rule(rule), m_repeat(repeat), m_penalty(penalty) {}

    bool processEntry(ShapePartsEntry& entry, const RecognitionContext&, int pass) override
    {
        passes.push_back(pass);
        return m_rule(entry, pass);
    }
    bool repeatWhileChanged() const override { return m_repeat; }
    float changePenalty() const override { return m_penalty; }
    std::string getDescription() const override { return "LambdaProcessor ()"; }

    std::vector<int> passes;

private:
    Rule m_rule;
    bool m_repeat;
    float m_penalty;
};

// Counts how often it is reached.
class CountingLeaf : public IShapePartsProcessor {
public:
    void process(ShapePartsBatch&, const RecognitionContext&) override { ++calls; }
    std::string getDescription() const override { return "CountingLeaf ()"; }
    int calls = 0;
};

// Root analyzers with one analyzer keyed Unknown (a hit never disables it) that
// answers `type` with a relevance chosen from the parts.
AnalyzerFactory factoryAnswering(ShapeType type, std::function<float(const ShapePartsInfo&)> relevance)
{
    AnalyzerFactory f;
    // The lambda captures type and relevance by value, so the factory stays usable after this
    // function returns. Each call builds a fresh root analyzer for the context it is given.
    f.makeRootAnalyzer = [type, relevance](const RecognitionContext& c) {
        auto root = std::make_shared<RootAnalyzer>(c, false);
        struct Answer : IAnalyzer {
            ShapeType type;
            std::function<float(const ShapePartsInfo&)> relevance;
            RecognitionItemPtr analyze(const ShapePartsInfo& parts, const RecognitionContext&) override
            {
                // Returns one ShapeInfo over all the parts' points, scored by the relevance
                // function: a constant 0.5 in the main tests, or a value keyed on the primitive
                // count in the branch and merger tests.
                return std::make_shared<RecognitionItem>(
                    ShapeInfoVector(1, ShapeInfo(type, parts.getPoints(), relevance(parts))));
            }
        };
        auto a = std::make_shared<Answer>();
        a->type = type;
        a->relevance = relevance;
        root->registerAnalyzer(a, Unknown, true, true);
        return root;
    };
    // This composite analyzer has nothing registered; tests that need composite hits replace this
    // member.
    f.makeCompositeAnalyzer = [](const RecognitionContext& c) { return std::make_shared<RootCompositeAnalyzer>(c, false); };
    return f;
}

ShapePartsInfo threeSides(size_t stroke = 0)
{
    // Four open corners give parts with three straight primitives. The stroke index lets several
    // entries in one batch be told apart.
    return polylineParts({PointF(0, 0), PointF(50, 0), PointF(50, 50), PointF(0, 50)}, false, stroke);
}

} // namespace

TEST(SingleProcessorLoop, NextRunsOnceForAProcessorThatDoesNotRepeat)
{
    const RecognitionContext context(160);
    ShapePartsBatch batch({threeSides()}, context, 1, false);
    // The rule never reports a change, yet next is still reached once, and only pass 0 runs
    // because the processor does not repeat.
    auto processor = std::make_shared<LambdaProcessor>([](ShapePartsEntry&, int) { return false; });
    auto leaf = std::make_shared<CountingLeaf>();
    processor->next = leaf;
    processor->process(batch, context);
    EXPECT_EQ(leaf->calls, 1);
    EXPECT_EQ(processor->passes, std::vector<int>{0});
    EXPECT_FALSE(batch.entries[0].changed);
}

TEST(SingleProcessorLoop, ARepeatingProcessorRunsUntilAPassChangesNothingAndPaysPerChange)
{
    const RecognitionContext context(160);
    ShapePartsBatch batch({threeSides()}, context, 1, false);
    int budget = 3;
    // budget-- > 0 is true for the first three calls and false from the fourth, so passes 0, 1 and
    // 2 report changes.
    auto processor =
        std::make_shared<LambdaProcessor>([&](ShapePartsEntry&, int) { return budget-- > 0; }, true, 0.1f);
    auto leaf = std::make_shared<CountingLeaf>();
    processor->next = leaf;
    processor->process(batch, context);
    // Passes 0, 1, 2 change and run next; pass 3 changes nothing and stops.
    EXPECT_EQ(processor->passes, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(leaf->calls, 3);
    // Each change costs the penalty, so 1 − 3 × 0.1 = 0.7. The unchanged pass 3 ends the loop
    // without reaching next.
    EXPECT_NEAR(batch.entries[0].weight, 0.7f, 1e-6);
}

TEST(SingleProcessorLoop, EndlessChangesAreCutAndTheWeightNeverTurnsNegative)
{
    const RecognitionContext context(160);
    ShapePartsBatch batch({threeSides()}, context, 1, false);
    // The rule reports a change on every pass, so only the MAX_PASSES cap ends the loop; no next
    // processor is attached.
    auto processor = std::make_shared<LambdaProcessor>([](ShapePartsEntry&, int) { return true; }, true, 0.055f);
    processor->process(batch, context);
    EXPECT_EQ(processor->passes.size(), size_t(IShapePartsSingleProcessor::MAX_PASSES));
    // The summed penalties exceed the starting weight, and the exact 0 expected shows the weight
    // is held at zero.
    EXPECT_EQ(batch.entries[0].weight, 0.0f);
}

TEST(SingleProcessorLoop, InactiveEntriesAndBatchesAreLeftAlone)
{
    const RecognitionContext context(160);
    ShapePartsBatch batch({threeSides(0), threeSides(1)}, context, 1, false);
    // Entry 0 starts inactive, so only entry 1 reaches the rule, which is why a single pass is
    // recorded.
    batch.entries[0].active = false;
    auto processor = std::make_shared<LambdaProcessor>([](ShapePartsEntry& e, int) {
        e.active = false;
        return false;
    });
    processor->process(batch, context);
    EXPECT_EQ(processor->passes.size(), 1u);
    // Once the rule deactivates the last active entry, the batch reports itself inactive, and a
    // second process call records no pass.
    EXPECT_FALSE(batch.active);
    processor->process(batch, context);
    EXPECT_EQ(processor->passes.size(), 1u);
}

TEST(ShapePartsProcessorMain, AnalyzesChangedEntriesWithTheirWeight)
{
    const RecognitionContext context(160);
    // Entry 0 starts with weight 0.8 and the analyzer scores 0.5, so the stored relevance is their
    // product, 0.4.
    ShapePartsBatch batch({threeSides(0), threeSides(1)}, context, 1, false,
                          factoryAnswering(Rect, [](const ShapePartsInfo&) { return 0.5f; }));
    batch.entries[0].weight = 0.8f;
    // Entry 1 is marked unchanged and gets no results. The second run clears the batch flag
    // instead, and entry 1 still gets none, so analysis needs both flags set.
    batch.entries[1].changed = false;
    ShapePartsProcessorMain().process(batch, context);
    ASSERT_EQ(batch.entries[0].results->size(), 1u);
    EXPECT_FLOAT_EQ((*batch.entries[0].results)[0].getShapeInfos()[0].getRelevance(), 0.4f);
    EXPECT_EQ((*batch.entries[0].results)[0].getIndexesOfGestures(), SizeTVector{0});
    EXPECT_TRUE(batch.entries[1].results->empty());

    batch.changed = false;
    batch.entries[1].changed = true;
    ShapePartsProcessorMain().process(batch, context);
    EXPECT_TRUE(batch.entries[1].results->empty());
}

TEST(ShapePartsProcessorMain, CompositeHitsConsumeTheirEntries)
{
    const RecognitionContext context(160, ShapeTypeVector{Arrow, Rect}, 1);
    AnalyzerFactory factory = factoryAnswering(Rect, [](const ShapePartsInfo&) { return 0.5f; });
    // The analyzer is held outside the lambda so that every composite analyzer the factory builds
    // registers this same instance under Arrow.
    auto windows = std::make_shared<WindowAnalyzer>(2, Arrow);
    factory.makeCompositeAnalyzer = [windows](const RecognitionContext& c) {
        auto composite = std::make_shared<RootCompositeAnalyzer>(c, false);
        composite->registerAnalyzer(Arrow, windows);
        return composite;
    };
    ShapePartsBatch batch({threeSides(0), threeSides(1), threeSides(2)}, context, 1, true, factory);
    // The composite hit goes to batch.results and removes the two entries it used. That leaves
    // stroke 2, which then receives the root analyzer's Rect answer.
    ShapePartsProcessorMain().process(batch, context);
    // Strokes 0 and 1 form the arrow; stroke 2 alone is then asked once more and analyzed.
    ASSERT_EQ(batch.results->size(), 1u);
    EXPECT_EQ((*batch.results)[0].getIndexesOfGestures(), (SizeTVector{0, 1}));
    ASSERT_EQ(batch.entries.size(), 1u);
    EXPECT_EQ(batch.entries[0].parts.getStrokeIndexes(), SizeTVector{2});
    EXPECT_EQ(batch.entries[0].results->size(), 1u);

    // Once the batch holds a composite result the rest of the chain is skipped.
    auto leaf = std::make_shared<CountingLeaf>();
    IShapePartsProcessor::run(leaf, batch, context);
    EXPECT_EQ(leaf->calls, 0);
}

TEST(ShapePartsProcessorMain, ASingleEntryCompositeHitGoesToTheEntryAndDisablesItsTypes)
{
    const RecognitionContext context(160, ShapeTypeVector{Arrow, Rect}, 1);
    AnalyzerFactory factory = factoryAnswering(Rect, [](const ShapePartsInfo&) { return 0.5f; });
    factory.makeCompositeAnalyzer = [](const RecognitionContext& c) {
        auto composite = std::make_shared<RootCompositeAnalyzer>(c, false);
        // A window of one entry lets a single stroke form a composite hit.
        composite->registerAnalyzer(Arrow, std::make_shared<WindowAnalyzer>(1, Arrow));
        return composite;
    };
    ShapePartsBatch batch({threeSides(4)}, context, 1, true, factory);
    ShapePartsProcessorMain().process(batch, context);
    // With one entry the hit is stored on that entry ahead of its Rect answer, and batch.results
    // stays empty. The composite analyzer then no longer offers Arrow.
    EXPECT_TRUE(batch.results->empty());
    ASSERT_EQ(batch.entries.size(), 1u);
    ASSERT_EQ(batch.entries[0].results->size(), 2u);
    EXPECT_EQ((*batch.entries[0].results)[0].getShapeInfos()[0].getShapeType(), Arrow);
    EXPECT_EQ((*batch.entries[0].results)[0].getIndexesOfGestures(), SizeTVector{4});
    EXPECT_FALSE(batch.compositeAnalyzer->hasAnalyzer(Arrow));
}

TEST(ProcessorAllBranches, BranchesRewriteTheirOwnCopiesAndShareResults)
{
    const RecognitionContext context(160, ShapeTypeVector{Rect}, 0);
    ShapePartsBatch batch({threeSides()}, context, 1, false,
                          factoryAnswering(Rect, [](const ShapePartsInfo& p) {
                              return p.getPrimitiveCount() == 3 ? 0.6f : 0.8f;
                          }));
    auto shorten = std::make_shared<LambdaProcessor>([](ShapePartsEntry& e, int) {
        // Removing the first primitive leaves two. The rule reports the change, so shorten's next,
        // a ShapePartsProcessorMain, analyzes the shortened copy.
        e.parts.removePrimitive(0);
        return true;
    });
    shorten->next = std::make_shared<ShapePartsProcessorMain>();
    auto merge = std::make_shared<ProcessorMergeResults>();
    // merge sits ahead of the branches: its next runs both of them, one analyzing the entry as it
    // is and the other shortening it first.
    merge->next = std::make_shared<ProcessorAllBranches>(
        std::vector<ShapePartsProcessorPtr>{std::make_shared<ShapePartsProcessorMain>(), shorten});
    merge->process(batch, context);

    // The batch's own parts were not touched by the branch that shortened its copy.
    EXPECT_EQ(batch.entries[0].parts.getPrimitiveCount(), 3u);
    ASSERT_EQ(batch.entries[0].results->size(), 1u);
    const ShapeInfoVector& merged = (*batch.entries[0].results)[0].getShapeInfos();
    // Of the two Rect candidates, scored 0.6 and 0.8, the merged result keeps a single Rect with
    // 0.8.
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].getShapeType(), Rect);
    EXPECT_FLOAT_EQ(merged[0].getRelevance(), 0.8f);
}

TEST(ProcessorMergeResults, AnEntryWithoutCandidatesStillGivesOneResult)
{
    const RecognitionContext context(160);
    ShapePartsBatch batch({threeSides(3)}, context, 1, false);
    // With no analyzer registered the merge still produces one result. That result carries the
    // entry's stroke index 3 and no shape infos.
    ProcessorMergeResults().process(batch, context);
    ASSERT_EQ(batch.entries[0].results->size(), 1u);
    EXPECT_TRUE((*batch.entries[0].results)[0].getShapeInfos().empty());
    EXPECT_EQ((*batch.entries[0].results)[0].getIndexesOfGestures(), SizeTVector{3});
}

TEST(ProcessorObtuseAngleMerger, TwoMergesScaleRelevancesBy089)
{
    const RecognitionContext context(160);
    // A triangle with two sides drawn in two nearly collinear pieces.
    const ShapePartsInfo parts =
        polylineParts({PointF(0, 0), PointF(30, 1), PointF(60, 0), PointF(45, 26), PointF(30, 52), PointF(0, 0)}, true);
    // The parts have five segments, with the bottom side broken at (30,1) and the right side at
    // (45,26); merging both pairs leaves three primitives.
    ShapePartsBatch batch({parts}, context, 1, false,
                          factoryAnswering(Triangle, [](const ShapePartsInfo& p) {
                              // Only a three-primitive set scores 1. A nonzero relevance on the
                              // last result therefore shows the analysis saw the fully merged
                              // triangle, scaled by the entry weight of 0.89.
                              return p.getPrimitiveCount() == 3 ? 1.0f : 0.0f;
                          }));
    auto merger = std::make_shared<ProcessorObtuseAngleMerger>(0.5759587f, true);
    merger->next = std::make_shared<ShapePartsProcessorMain>();
    merger->process(batch, context);
    EXPECT_EQ(batch.entries[0].parts.getPrimitiveCount(), 3u);
    EXPECT_NEAR(batch.entries[0].weight, 0.89f, 1e-6);
    const std::vector<RecognitionResult>& results = *batch.entries[0].results;
    ASSERT_FALSE(results.empty());
    EXPECT_NEAR(results.back().getShapeInfos()[0].getRelevance(), 0.89f, 1e-6);
}
