/*
 * Runs composite analyzers over windows of consecutive parts, widest first, and cuts their
 * candidates down to what the context makes available. Analyzers are kept one per type key in a
 * std::map, so they are tried in key order rather than registration order, a second registration
 * under a key replaces the first, and disableType erases the key. analyze copies each window out
 * of the inputs and hands it to analyzeWindow. The context is held by reference and must outlive
 * the analyzer.
 */
#include "recognition/analysis/RootCompositeAnalyzer.h"

#include <algorithm>

#include "recognition/analysis/arrows/CompositeArrowsAnalyzer.h"

namespace Vek {
namespace Recognition {

// Delegates with the product's analyzers on.
RootCompositeAnalyzer::RootCompositeAnalyzer(const RecognitionContext& context) : RootCompositeAnalyzer(context, true) {}

RootCompositeAnalyzer::RootCompositeAnalyzer(const RecognitionContext& context, bool withProductAnalyzers)
    : m_context(context)
{
    // The product's composite analyzers, one line each, registered whatever the context:
    if (withProductAnalyzers)
        registerAnalyzer(Arrow, std::make_shared<SmartLines::CompositeArrowsAnalyzer>());
}

void RootCompositeAnalyzer::registerAnalyzer(ShapeType key, const CompositeAnalyzerPtr& analyzer)
{
    // A null analyzer is ignored; a non-null one overwrites whatever the key held.
    if (analyzer)
        m_analyzers[key] = analyzer;
}

// Erasing a key that is absent does nothing.
void RootCompositeAnalyzer::disableType(ShapeType type) { m_analyzers.erase(type); }

RecognitionItemPtr RootCompositeAnalyzer::analyzeWindow(const std::vector<ShapePartsInfo>& window) const
{
    // The first analyzer that answers decides the window; the others are not asked, even when
    // every candidate of that answer is filtered out below.
    for (const auto& entry : m_analyzers) {
        const RecognitionItemPtr item = entry.second->analyze(window, m_context);
        if (!item)
            continue;
        // Sorting before filtering keeps the surviving candidates in relevance order without
        // sorting again.
        item->sortByRelevance();
        ShapeInfoVector kept;
        for (const ShapeInfo& info : item->shapeInfos) {
            if (m_context.isShapeAvailable(info.getShapeType()))
                kept.push_back(info);
        }
        // Nothing dropped: the analyzer's own item is returned, already sorted in place.
        if (kept.size() == item->shapeInfos.size())
            return item;
        // Every candidate unavailable: the window counts as unrecognized.
        if (kept.empty())
            return RecognitionItemPtr();
        return std::make_shared<RecognitionItem>(kept);
    }
    return RecognitionItemPtr();
}

RecognitionItemPtr RootCompositeAnalyzer::analyze(const std::vector<ShapePartsInfo>& inputs,
                                                  std::pair<size_t, size_t>& usedRange)
{
    const size_t n = inputs.size();
    // Example: 7 inputs give widths 5 down to 2, with 3, 4, 5 and 6 start positions respectively;
    // a single input gives the one window [0, 1); no inputs return null with usedRange untouched.
    const size_t widest = std::min(n, MAX_WINDOW);
    const size_t narrowest = n > 1 ? 2 : n;
    if (widest == 0)
        return RecognitionItemPtr();
    for (size_t w = widest; w >= narrowest && w > 0; --w) {
        for (size_t start = 0; start + w <= n; ++start) {
            const std::vector<ShapePartsInfo> window(inputs.begin() + static_cast<std::ptrdiff_t>(start),
                                                     inputs.begin() + static_cast<std::ptrdiff_t>(start + w));
            const RecognitionItemPtr item = analyzeWindow(window);
            // In mode 0 the first window tried, the widest one at start 0, ends the search even
            // when nothing was recognized. usedRange is written only here.
            if (item || m_context.getRecognitionMode() == 0) {
                usedRange = std::make_pair(start, start + w);
                return item;
            }
        }
    }
    return RecognitionItemPtr();
}

} // namespace Recognition
} // namespace Vek
