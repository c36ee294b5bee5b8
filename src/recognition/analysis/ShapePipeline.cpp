/*
 * Assembles the recognizer. A scene chain runs the disabled-type filter, complex figures, the
 * clusterizer and the linearizer, and hands each cluster to a tree of shape-parts processors. over
 * links a processor to one successor, allBranches puts two subchains under a ProcessorAllBranches,
 * and leaf is the processor that records results. Every builder call creates new processor
 * objects, so a tree shares no node and runShapePipeline keeps no state between calls.
 */
#include "recognition/analysis/ShapePipeline.h"

#include "geometry/Constants.h"
#include "recognition/analysis/PipelineDensity.h"
#include "recognition/analysis/ProcessorAllBranches.h"
#include "recognition/analysis/ShapePartsProcessorMain.h"
#include "recognition/preprocessing/ClusterizerSimpleGeometry.h"
#include "recognition/preprocessing/PrimitivesLinearizer.h"
#include "recognition/preprocessing/ProcessorArcSplitter.h"
#include "recognition/preprocessing/ProcessorDuplicatesCleaner.h"
#include "recognition/preprocessing/ProcessorMergeResults.h"
#include "recognition/preprocessing/ProcessorMerger.h"
#include "recognition/preprocessing/ProcessorObtuseAngleMerger.h"
#include "recognition/preprocessing/ProcessorParallelLinesMerger.h"
#include "recognition/preprocessing/ProcessorRoundAnglesRemover.h"
#include "recognition/preprocessing/ProcessorSmallSegmentsRemover.h"
#include "recognition/preprocessing/ProcessorSmallestSegmentRemover.h"
#include "recognition/preprocessing/SceneProcessorComplexFigures.h"
#include "recognition/preprocessing/SceneProcessorFilterDisabled.h"

namespace Vek {
namespace Recognition {

using namespace Preprocessing;

namespace {

// Angle thresholds passed to the duplicates cleaner, the parallel-lines merger and the
// obtuse-angle mergers.
const float DEG3 = 0.05235988f;
const float DEG10 = 0.17453292f;
const float DEG33 = 0.5759587f;
const float DEG43 = 0.7504916f;
// The margin handed to the clusterizer.
const float CLUSTER_MARGIN_CM = 0.07f;

// Overwrites processor->next and returns the processor, so nested calls read in run order: over(a,
// over(b, c)) runs a, then b, then c. A node reused in two places would lose its first successor,
// which is why every helper builds new nodes.
ShapePartsProcessorPtr over(const ShapePartsProcessorPtr& processor, const ShapePartsProcessorPtr& next)
{
    processor->next = next;
    return processor;
}

ShapePartsProcessorPtr leaf() { return std::make_shared<ShapePartsProcessorMain>(); }

ShapePartsProcessorPtr allBranches(const ShapePartsProcessorPtr& a, const ShapePartsProcessorPtr& b)
{
    return std::make_shared<ProcessorAllBranches>(std::vector<ShapePartsProcessorPtr>{a, b});
}

// Only the factor varies; the second argument is always PI_F.
ShapePartsProcessorPtr roundAngles(float factor) { return std::make_shared<ProcessorRoundAnglesRemover>(factor, PI_F); }

ShapePartsProcessorPtr obtuse(float angle, bool continueOnRecognized)
{
    return std::make_shared<ProcessorObtuseAngleMerger>(angle, continueOnRecognized);
}

// Round angles at 1.5, then arc splitting or the smallest segment: the part both
// orders of the outer steps share.
ShapePartsProcessorPtr innerSteps()
{
    // Arc splitting is followed either directly by a leaf or by an obtuse-angle merge (not
    // continuing on recognized) and then a leaf.
    const ShapePartsProcessorPtr split =
        over(std::make_shared<ProcessorArcSplitter>(), allBranches(leaf(), over(obtuse(DEG43, false), leaf())));
    const ShapePartsProcessorPtr smallest = over(std::make_shared<ProcessorSmallestSegmentRemover>(0.1f), leaf());
    // After round-angle removal, the batch goes to a leaf or on to the split branch or the
    // smallest-segment branch.
    return over(roundAngles(1.5f), allBranches(leaf(), allBranches(split, smallest)));
}

ShapePartsProcessorPtr branchA()
{
    // Round-angle removal before the obtuse-angle merge; branchB uses the opposite order. Each
    // calls innerSteps for its own copy.
    return over(roundAngles(0.9f), allBranches(leaf(), over(obtuse(DEG33, true), allBranches(leaf(), innerSteps()))));
}

ShapePartsProcessorPtr branchB()
{
    return over(obtuse(DEG33, true), allBranches(leaf(), over(roundAngles(0.9f), allBranches(leaf(), innerSteps()))));
}

RecognitionContext saneContext(const RecognitionContext& context)
{
    // A usable density passes through unchanged. Otherwise DEFAULT_PPI replaces it, and the
    // enabled types and the mode are kept.
    if (isUsableRawPPI(context.getPPI()))
        return context;
    return RecognitionContext(DEFAULT_PPI, context.getEnabledTypes(), context.getRecognitionMode());
}

} // namespace

ShapePartsProcessorPtr buildShapePartsChain()
{
    // Either a leaf directly, or small-segment removal followed by a leaf or one of the two
    // orderings.
    const ShapePartsProcessorPtr branches =
        allBranches(leaf(), over(std::make_shared<ProcessorSmallSegmentsRemover>(0.02f, 0.3f),
                                 allBranches(leaf(), allBranches(branchA(), branchB()))));
    // The linear prefix every cluster goes through before branching: duplicates cleaner, merger,
    // parallel-lines merger, then merge results.
    return over(std::make_shared<ProcessorDuplicatesCleaner>(DEG3),
                over(std::make_shared<ProcessorMerger>(),
                     over(std::make_shared<ProcessorParallelLinesMerger>(DEG10, 0.2f),
                          over(std::make_shared<ProcessorMergeResults>(), branches))));
}

SceneProcessorPtr buildShapePipeline(const ShapePipelineOptions& options)
{
    const auto linearizer = std::make_shared<PrimitivesLinearizer>(buildShapePartsChain(), options.analyzers);
    const auto clusterizer = std::make_shared<ClusterizerSimpleGeometry>(linearizer, CLUSTER_MARGIN_CM);
    const auto complex = std::make_shared<SceneProcessorComplexFigures>(options.complexAnalyzers);
    // The clusterizer hangs off the complex-figures processor, and the filter returned below is
    // the entry point.
    complex->clusterizer = clusterizer;
    const auto filter = std::make_shared<SceneProcessorFilterDisabled>();
    filter->nextProcessor = complex;
    return filter;
}

RecognitionResultVector runShapePipeline(const VectorPointFVectors& strokes, const RecognitionContext& context,
                                         const ShapePipelineOptions& options)
{
    const RecognitionContext sane = saneContext(context);
    const RecognitionResultsPtr results = buildShapePipeline(options)->process(strokes, sane);
    // A null result set becomes an empty vector.
    return results ? *results : RecognitionResultVector();
}

} // namespace Recognition
} // namespace Vek
