/*
 * Builds a pipeline's analyzers: a maker callback is used when set, and the default analyzer built
 * from the context is the fallback.
 */
#include "recognition/analysis/AnalyzerFactory.h"

#include "recognition/analysis/RootAnalyzer.h"
#include "recognition/analysis/RootCompositeAnalyzer.h"

namespace Vek {
namespace Recognition {

std::shared_ptr<RootAnalyzer> AnalyzerFactory::rootAnalyzer(const RecognitionContext& context) const
{
    if (makeRootAnalyzer) {
        // A maker that returns an empty pointer also falls back to the default, so a maker may
        // decline a context.
        if (std::shared_ptr<RootAnalyzer> made = makeRootAnalyzer(context))
            return made;
    }
    return std::make_shared<RootAnalyzer>(context);
}

std::shared_ptr<RootCompositeAnalyzer> AnalyzerFactory::compositeAnalyzer(const RecognitionContext& context) const
{
    if (makeCompositeAnalyzer) {
        if (std::shared_ptr<RootCompositeAnalyzer> made = makeCompositeAnalyzer(context))
            return made;
    }
    return std::make_shared<RootCompositeAnalyzer>(context);
}

} // namespace Recognition
} // namespace Vek
