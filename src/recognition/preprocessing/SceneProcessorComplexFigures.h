#ifndef VEK_RECOGNITION_PREPROCESSING_SCENEPROCESSORCOMPLEXFIGURES_H
#define VEK_RECOGNITION_PREPROCESSING_SCENEPROCESSORCOMPLEXFIGURES_H

#include "recognition/analysis/ISceneProcessor.h"
#include "recognition/preprocessing/ComplexAnalyzerRegistry.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

// Has the components of complex shapes recognized (even when the caller disabled
// their types) and combines them into donuts and callouts.
class SceneProcessorComplexFigures : public ISceneProcessor {
public:
    // The product's complex analyzers.
    SceneProcessorComplexFigures();
    // Another set of complex analyzers (the library's own tests).
    explicit SceneProcessorComplexFigures(const ComplexAnalyzerProvider& provider);

    RecognitionResultsPtr process(const VectorPointFVectors& strokes, const RecognitionContext& context) override;

private:
    ComplexAnalyzerProvider m_provider;
};

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek

#endif
