#ifndef VEK_RECOGNITION_PREPROCESSING_PROCESSORROUNDANGLESREMOVER_H
#define VEK_RECOGNITION_PREPROCESSING_PROCESSORROUNDANGLESREMOVER_H

#include "recognition/analysis/IShapePartsSingleProcessor.h"
#include "recognition/analysis/ShapePartsEntry.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

// Turns a rounded corner (line, short arc, line) back into the sharp corner
// where the two lines meet.
class ProcessorRoundAnglesRemover : public IShapePartsSingleProcessor {
public:
    ProcessorRoundAnglesRemover(float chordFactor, float maxArcAngle);

    bool processEntry(ShapePartsEntry& entry, const RecognitionContext& context, int pass) override;
    std::string getDescription() const override;

private:
    float m_chordFactor;
    float m_maxArcAngle;
};

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek

#endif
