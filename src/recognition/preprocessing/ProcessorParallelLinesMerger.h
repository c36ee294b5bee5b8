#ifndef VEK_RECOGNITION_PREPROCESSING_PROCESSORPARALLELLINESMERGER_H
#define VEK_RECOGNITION_PREPROCESSING_PROCESSORPARALLELLINESMERGER_H

#include "recognition/analysis/IShapePartsSingleProcessor.h"
#include "recognition/analysis/ShapePartsEntry.h"
#include "recognition/algorithms/SegmentTool.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

// Joins neighbouring lines that continue each other and drops end lines drawn
// back along their neighbour.
class ProcessorParallelLinesMerger : public IShapePartsSingleProcessor {
public:
    ProcessorParallelLinesMerger(float parallelAngle, float gapRatio);

    bool processEntry(ShapePartsEntry& entry, const RecognitionContext& context, int pass) override;
    std::string getDescription() const override;

private:
    RecognitionAlgorithms::SegmentTool m_tool;
    float m_parallelAngle;
    float m_gapRatio;
};

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek

#endif
