#ifndef VEK_RECOGNITION_ANALYSIS_SHAPEPARTSPROCESSORMAIN_H
#define VEK_RECOGNITION_ANALYSIS_SHAPEPARTSPROCESSORMAIN_H

#include "recognition/analysis/IShapePartsProcessor.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

// The leaf of the chain: runs the composite analyzers over the batch and the root
// analyzer of every changed entry, recording what they recognize.
class ShapePartsProcessorMain : public IShapePartsProcessor {
public:
    void process(ShapePartsBatch& batch, const RecognitionContext& context) override;
    std::string getDescription() const override { return "ShapePartsProcessorMain ()"; }
};

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek

#endif
