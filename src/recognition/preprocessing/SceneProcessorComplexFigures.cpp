/*
 * Wraps the inner scene stages. It builds a registry of complex-shape analyzers for the context,
 * runs the inner stages with the registry's needed types added as extra types, and lets the
 * registry combine the inner results. The provider is called on every process call, so the
 * analyzers follow each context.
 */
#include "recognition/preprocessing/SceneProcessorComplexFigures.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

SceneProcessorComplexFigures::SceneProcessorComplexFigures() : m_provider(standardComplexAnalyzers) {}

// An empty provider falls back to the standard analyzers, so m_provider can always be called.
SceneProcessorComplexFigures::SceneProcessorComplexFigures(const ComplexAnalyzerProvider& provider)
    : m_provider(provider ? provider : ComplexAnalyzerProvider(standardComplexAnalyzers))
{
}

RecognitionResultsPtr SceneProcessorComplexFigures::process(const VectorPointFVectors& strokes,
                                                            const RecognitionContext& context)
{
    ComplexAnalyzerRegistry registry(context);
    for (const ShapeAnalysis::ComplexShapeInfoAnalyzerPtr& analyzer : m_provider(context))
        registry.add(analyzer);

    RecognitionContext inner(context);
    inner.setExtraTypes(registry.neededTypes());
    return registry.combine(processInner(strokes, inner));
}

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek
