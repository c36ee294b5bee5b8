#ifndef VEK_RECOGNITION_PREPROCESSING_PROCESSORSMALLSEGMENTSREMOVER_H
#define VEK_RECOGNITION_PREPROCESSING_PROCESSORSMALLSEGMENTSREMOVER_H

#include "recognition/analysis/IShapePartsSingleProcessor.h"
#include "recognition/analysis/ShapePartsEntry.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

// Drops primitives that are tiny against the whole figure, and small kinks
// between two much longer neighbours.
class ProcessorSmallSegmentsRemover : public IShapePartsSingleProcessor {
public:
    ProcessorSmallSegmentsRemover(float lengthFraction, float meanLengthFraction);

    bool processEntry(ShapePartsEntry& entry, const RecognitionContext& context, int pass) override;
    std::string getDescription() const override;

private:
    float m_lengthFraction;
    float m_meanLengthFraction;
};

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek

#endif
