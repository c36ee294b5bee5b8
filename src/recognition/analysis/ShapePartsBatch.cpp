/*
 * Builds a batch for one cluster. Each entry gets its own root analyzer from the factory, so types
 * disabled on one entry stay enabled on the others. The batch results start as an empty shared
 * vector.
 */
#include "recognition/analysis/ShapePartsBatch.h"

#include "recognition/analysis/RootAnalyzer.h"
#include "recognition/analysis/RootCompositeAnalyzer.h"

namespace Vek {
namespace Recognition {

ShapePartsBatch::ShapePartsBatch(const std::vector<ShapePartsInfo>& parts, const RecognitionContext& context,
                                 int number, bool compositeAnalysis, const AnalyzerFactory& factory)
    : clusterNumber(number), results(std::make_shared<std::vector<RecognitionResult>>()), analyzerFactory(factory)
{
    entries.reserve(parts.size());
    for (const ShapePartsInfo& p : parts)
        entries.push_back(ShapePartsEntry(p, factory.rootAnalyzer(context)));
    // Without composite analysis the pointer stays null, and composite analysis then does nothing
    // for this batch.
    if (compositeAnalysis)
        compositeAnalyzer = factory.compositeAnalyzer(context);
}

} // namespace Recognition
} // namespace Vek
