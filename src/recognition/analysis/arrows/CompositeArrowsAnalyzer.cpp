/*
 * Finds arrows drawn from several strokes, using one or two passes over all input figures. Each
 * pass gathers segments, cutting curved primitives according to its SplitMode, then merges them
 * and sorts them into shafts, heads and leftovers. It then tries to absorb the leftovers. Only
 * when no leftovers remain are the parts handed to the arrow analyzers, and the first one to
 * accept and build finite points wins. The second pass, which cuts at the farthest point, runs
 * only when the first found shafts. Each pass adds at most one candidate, and the item is then
 * sorted by relevance.
 */
#include "recognition/analysis/arrows/CompositeArrowsAnalyzer.h"

#include <memory>

#include "recognition/analysis/arrows/CompositeArrowAnalyzer.h"
#include "recognition/analysis/arrows/CompositeDoubleArrowAnalyzer.h"
#include "recognition/analysis/arrows/CompositeLeftArrowAnalyzer.h"
#include "recognition/analysis/arrows/CompositeLeftRightArrowAnalyzer.h"
#include "recognition/analysis/arrows/CompositeNotchArrowAnalyzer.h"
#include "recognition/analysis/arrows/HeadPairing.h"
#include "recognition/analysis/arrows/LeftoverAbsorption.h"
#include "recognition/analysis/arrows/SegmentGathering.h"
#include "recognition/analysis/arrows/SegmentMerging.h"
#include "recognition/properties/FinitePoints.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

using namespace ArrowAnalyzers;

namespace {

// foundShafts is set even when no arrow comes out, and it alone decides whether the second pass
// runs.
struct PassResult {
    bool foundShafts = false;
    ShapeInfo arrow;
    bool found = false;
};

// Sums the primitives over every figure; analyze compares this total with maxPrimitives before any
// pass.
size_t primitiveCount(const std::vector<ShapePartsInfo>& inputs)
{
    size_t count = 0;
    for (const ShapePartsInfo& parts : inputs)
        count += parts.getPrimitiveCount();
    return count;
}

// The first analyzer that takes the parts builds the arrow. A candidate with a
// non-finite point (from extreme coordinates) is no arrow: the next analyzer is asked.
bool dispatch(const ArrowAnalyzerVector& analyzers, const ArrowParts& parts, ShapeInfo& arrow)
{
    // matches is checked before accept, so accept and build may index shafts and heads by the
    // counts each analyzer was constructed with. The order of the analyzers decides which arrow
    // type wins when several would accept.
    for (const ArrowAnalyzerPtr& analyzer : analyzers) {
        if (!analyzer->matches(parts.shafts, parts.heads) || !analyzer->accept(parts.shafts, parts.heads))
            continue;
        const ShapeInfo built = analyzer->build(parts.shafts, parts.heads);
        const PointFVector points = built.getRecognizedPoints();
        // An empty point list is rejected just like a non-finite point.
        if (!points.empty() && allPointsFinite(points)) {
            arrow = built;
            return true;
        }
    }
    return false;
}

PassResult runPass(const std::vector<ShapePartsInfo>& inputs, SplitMode mode, const ArrowAnalyzerVector& analyzers,
                   const CompositeArrowsParameters& p)
{
    PassResult result;
    GatheredSegments gathered;
    // If gathering fails, the result is all false, so the second pass is skipped.
    if (!gatherSegments(inputs, mode, p, gathered))
        return result;
    mergeSegments(gathered.segments, p);
    ArrowParts parts;
    if (!classifySegments(gathered.segments, p, parts))
        return result;
    // This is recorded before leftovers are absorbed, so the second pass still runs when leftovers
    // later reject this pass.
    result.foundShafts = !parts.shafts.empty();
    absorbLeftovers(parts, gathered.splits, p);
    // A single leftover that cannot be absorbed rejects the whole pass, because an arrow must use
    // every stroke.
    if (parts.shafts.empty() || parts.heads.empty() || !parts.leftovers.empty())
        return result;
    result.found = dispatch(analyzers, parts, result.arrow);
    return result;
}

} // namespace

ArrowAnalyzerVector CompositeArrowsAnalyzer::makeArrowAnalyzers(const RecognitionContext& context)
{
    ArrowAnalyzerVector analyzers;
    // Earlier entries take precedence in dispatch; for example, Arrow is tried before DoubleArrow.
    if (context.shouldRecognize(Arrow))
        analyzers.push_back(std::make_shared<CompositeArrowAnalyzer>());
    if (context.shouldRecognize(DoubleArrow))
        analyzers.push_back(std::make_shared<CompositeDoubleArrowAnalyzer>());
    if (context.shouldRecognize(LeftArrow_Fusion))
        analyzers.push_back(std::make_shared<CompositeLeftArrowAnalyzer>());
    if (context.shouldRecognize(LeftRightArrow_Fusion))
        analyzers.push_back(std::make_shared<CompositeLeftRightArrowAnalyzer>());
    if (context.shouldRecognize(NotchArrow) || context.shouldRecognize(Chevron))
        analyzers.push_back(std::make_shared<CompositeNotchArrowAnalyzer>());
    return analyzers;
}

RecognitionItemPtr CompositeArrowsAnalyzer::analyze(const std::vector<ShapePartsInfo>& inputs,
                                                    const RecognitionContext& context)
{
    const CompositeArrowsParameters p;
    const ArrowAnalyzerVector analyzers = makeArrowAnalyzers(context);
    // With no admitted types, or more than 18 primitives, no pass runs and the result is an empty
    // pointer.
    if (analyzers.empty() || primitiveCount(inputs) > p.maxPrimitives)
        return RecognitionItemPtr();

    auto item = std::make_shared<RecognitionItem>();
    const PassResult first = runPass(inputs, SplitMode::ArcMiddle, analyzers, p);
    if (first.found)
        item->add(first.arrow);
    // The second pass cuts curved primitives at their deepest point instead.
    if (first.foundShafts) {
        // Both passes may add a candidate, so the item can hold two arrows.
        const PassResult second = runPass(inputs, SplitMode::FarthestPoint, analyzers, p);
        if (second.found)
            item->add(second.arrow);
    }
    if (item->shapeInfos.empty())
        return RecognitionItemPtr();
    item->sortByRelevance();
    return item;
}

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek
