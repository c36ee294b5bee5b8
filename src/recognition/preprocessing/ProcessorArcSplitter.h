#ifndef VEK_RECOGNITION_PREPROCESSING_PROCESSORARCSPLITTER_H
#define VEK_RECOGNITION_PREPROCESSING_PROCESSORARCSPLITTER_H

#include "recognition/analysis/IShapePartsSingleProcessor.h"
#include "recognition/analysis/ShapePartsEntry.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

// Splits the most curved arc in two, so that a figure drawn too round gets a
// chance as a polygon; an entry already recognized stops here.
class ProcessorArcSplitter : public IShapePartsSingleProcessor {
public:
    bool processEntry(ShapePartsEntry& entry, const RecognitionContext& context, int pass) override;
    std::string getDescription() const override { return "ProcessorArcSplitter ()"; }
};

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek

#endif
