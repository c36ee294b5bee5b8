/*
 * Chooses the complex analyzers a context wants and keeps them for lookup by combination key. add
 * stores only analyzers that accept some combination, but still collects every analyzer's needed
 * types. find scans all stored analyzers and returns those whose combinations contain the key. The
 * context is held by reference, so it must outlive the registry.
 */
#include "recognition/preprocessing/ComplexAnalyzerRegistry.h"

#include <memory>

#include "recognition/analysis/complex/ComplexOvalCalloutAnalyzer.h"
#include "recognition/analysis/complex/ComplexRectCalloutAnalyzer.h"
#include "recognition/analysis/complex/DonutAnalyzer.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

ComplexAnalyzerList standardComplexAnalyzers(const RecognitionContext& context)
{
    ComplexAnalyzerList list;
    // One line per complex analyzer, in this order.
    if (context.shouldRecognize(Donut))
        list.push_back(std::make_shared<ShapeAnalysis::DonutAnalyzer>());
    if (context.shouldRecognize(RectCallout_Fusion))
        list.push_back(std::make_shared<ShapeAnalysis::ComplexRectCalloutAnalyzer>());
    if (context.shouldRecognize(OvalCallout_Fusion))
        list.push_back(std::make_shared<ShapeAnalysis::ComplexOvalCalloutAnalyzer>());
    return list;
}

ComplexAnalyzerRegistry::ComplexAnalyzerRegistry(const RecognitionContext& context) : m_context(context) {}

void ComplexAnalyzerRegistry::add(const ShapeAnalysis::ComplexShapeInfoAnalyzerPtr& analyzer)
{
    // A null analyzer is ignored and contributes no needed types.
    if (!analyzer)
        return;
    // An analyzer with no combinations could never be found by find, so it is not stored, yet its
    // needed types below still count.
    if (!analyzer->combinations().empty())
        m_analyzers.push_back(analyzer);
    const ShapeTypeSet& needed = analyzer->neededTypes();
    m_neededTypes.insert(needed.begin(), needed.end());
}

ComplexAnalyzerList ComplexAnalyzerRegistry::find(CombinationKey key) const
{
    ComplexAnalyzerList accepting;
    for (const ShapeAnalysis::ComplexShapeInfoAnalyzerPtr& analyzer : m_analyzers) {
        // A key that no analyzer accepts gives an empty list, which the caller treats as nothing
        // to try.
        if (analyzer->combinations().count(key))
            accepting.push_back(analyzer);
    }
    return accepting;
}

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek
