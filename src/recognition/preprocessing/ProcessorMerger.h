#ifndef VEK_RECOGNITION_PREPROCESSING_PROCESSORMERGER_H
#define VEK_RECOGNITION_PREPROCESSING_PROCESSORMERGER_H

#include "recognition/analysis/IShapePartsProcessor.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

// Joins the strokes of a batch whose ends meet (and closes strokes on themselves),
// then runs the rest of the chain on the joined parts.
class ProcessorMerger : public IShapePartsProcessor {
public:
    void process(ShapePartsBatch& batch, const RecognitionContext& context) override;
    std::string getDescription() const override { return "ProcessorMerger ()"; }
};

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek

#endif
