#ifndef VEK_RECOGNITION_ANALYSIS_SHAPEPARTSBATCH_H
#define VEK_RECOGNITION_ANALYSIS_SHAPEPARTSBATCH_H

#include <memory>
#include <vector>

#include "recognition/analysis/AnalyzerFactory.h"
#include "recognition/analysis/ShapePartsEntry.h"

namespace Vek {
namespace Recognition {

class RootCompositeAnalyzer;

// The unit that flows through the shape-parts chain: the entries of one stroke
// cluster. Copies share `results` and `compositeAnalyzer` and copy the entries
// shallowly, so the branches of the chain rewrite parts independently while
// every recognized result stays recorded.
class ShapePartsBatch {
public:
    // One entry per parts set, each with a new root analyzer for the context (which
    // must outlive the batch); a composite analyzer when `compositeAnalysis`.
    ShapePartsBatch(const std::vector<ShapePartsInfo>& parts, const RecognitionContext& context, int clusterNumber,
                    bool compositeAnalysis, const AnalyzerFactory& factory = AnalyzerFactory());

    std::vector<ShapePartsEntry> entries;
    int clusterNumber;
    bool changed = true;
    bool active = true;
    RecognitionResultsPtr results;
    std::shared_ptr<RootCompositeAnalyzer> compositeAnalyzer;
    // Batches made from this one (the stroke merger's) make their analyzers the same way.
    AnalyzerFactory analyzerFactory;
};

} // namespace Recognition
} // namespace Vek

#endif
