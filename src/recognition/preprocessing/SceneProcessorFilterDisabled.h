#ifndef VEK_RECOGNITION_PREPROCESSING_SCENEPROCESSORFILTERDISABLED_H
#define VEK_RECOGNITION_PREPROCESSING_SCENEPROCESSORFILTERDISABLED_H

#include "recognition/analysis/ISceneProcessor.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

// Drops the candidates the context does not make available; a figure left without
// candidates comes back as one Unknown candidate per stroke with the stroke's points.
class SceneProcessorFilterDisabled : public ISceneProcessor {
public:
    RecognitionResultsPtr process(const VectorPointFVectors& strokes, const RecognitionContext& context) override;
};

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek

#endif
