#ifndef VEK_RECOGNITION_PREPROCESSING_PROCESSORDUPLICATESCLEANER_H
#define VEK_RECOGNITION_PREPROCESSING_PROCESSORDUPLICATESCLEANER_H

#include "recognition/analysis/IShapePartsSingleProcessor.h"
#include "recognition/analysis/ShapePartsEntry.h"
#include "recognition/algorithms/SegmentTool.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

// Removes hooks and doublings: a short end piece drawn back along the main
// stroke, and an end primitive running back along its neighbour.
class ProcessorDuplicatesCleaner : public IShapePartsSingleProcessor {
public:
    explicit ProcessorDuplicatesCleaner(float angle);

    bool processEntry(ShapePartsEntry& entry, const RecognitionContext& context, int pass) override;
    std::string getDescription() const override;

private:
    RecognitionAlgorithms::SegmentTool m_tool;
    float m_angle;
};

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek

#endif
