#ifndef VEK_RECOGNITION_PREPROCESSING_PROCESSOROBTUSEANGLEMERGER_H
#define VEK_RECOGNITION_PREPROCESSING_PROCESSOROBTUSEANGLEMERGER_H

#include "recognition/analysis/IShapePartsSingleProcessor.h"
#include "recognition/analysis/ShapePartsEntry.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

// Straightens the flattest turn of a closed figure, one per pass, until none is
// left; every merge costs the entry PENALTY of its weight.
class ProcessorObtuseAngleMerger : public IShapePartsSingleProcessor {
public:
    ProcessorObtuseAngleMerger(float angle, bool continueOnRecognized);

    bool processEntry(ShapePartsEntry& entry, const RecognitionContext& context, int pass) override;
    bool repeatWhileChanged() const override { return true; }
    float changePenalty() const override { return PENALTY; }
    std::string getDescription() const override;

    static constexpr float PENALTY = 0.055f;

private:
    float m_angle;
    bool m_continueOnRecognized;
};

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek

#endif
