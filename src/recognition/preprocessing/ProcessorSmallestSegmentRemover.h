#ifndef VEK_RECOGNITION_PREPROCESSING_PROCESSORSMALLESTSEGMENTREMOVER_H
#define VEK_RECOGNITION_PREPROCESSING_PROCESSORSMALLESTSEGMENTREMOVER_H

#include "recognition/analysis/IShapePartsSingleProcessor.h"
#include "recognition/analysis/ShapePartsEntry.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

// Drops the one shortest primitive (when short enough) and lets its neighbours join.
class ProcessorSmallestSegmentRemover : public IShapePartsSingleProcessor {
public:
    explicit ProcessorSmallestSegmentRemover(float lengthFraction);

    bool processEntry(ShapePartsEntry& entry, const RecognitionContext& context, int pass) override;
    std::string getDescription() const override;

private:
    float m_lengthFraction;
};

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek

#endif
