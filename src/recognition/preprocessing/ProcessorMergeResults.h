#ifndef VEK_RECOGNITION_PREPROCESSING_PROCESSORMERGERESULTS_H
#define VEK_RECOGNITION_PREPROCESSING_PROCESSORMERGERESULTS_H

#include "recognition/analysis/IShapePartsProcessor.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

// Has every entry analyzed afresh by the stages below, then folds what all
// branches recognized into one ranked result per entry (and per composite result).
class ProcessorMergeResults : public IShapePartsProcessor {
public:
    void process(ShapePartsBatch& batch, const RecognitionContext& context) override;
    std::string getDescription() const override { return "ProcessorMergeResults ()"; }
};

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek

#endif
