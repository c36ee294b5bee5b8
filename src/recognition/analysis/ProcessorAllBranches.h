#ifndef VEK_RECOGNITION_ANALYSIS_PROCESSORALLBRANCHES_H
#define VEK_RECOGNITION_ANALYSIS_PROCESSORALLBRANCHES_H

#include <vector>

#include "recognition/analysis/IShapePartsProcessor.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

// Runs each branch on its own copy of the batch, so the branches' rewrites never
// meet; what they recognize is shared. A branch that consumed entries (a composite
// hit) hands its copy on.
class ProcessorAllBranches : public IShapePartsProcessor {
public:
    explicit ProcessorAllBranches(const std::vector<ShapePartsProcessorPtr>& branches);

    void process(ShapePartsBatch& batch, const RecognitionContext& context) override;
    std::string getDescription() const override;

private:
    std::vector<ShapePartsProcessorPtr> m_branches;
};

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek

#endif
