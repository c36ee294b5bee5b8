/*
 * Forwards to recognizeScene with default-constructed ShapePipelineOptions, so the default
 * analyzers run; the enum mode converts to recognizeScene's int unchanged.
 */
#include "beautifier/SceneRecognizer.h"

#include "beautifier/ScenePasses.h"

namespace Vek {
namespace Beautifier {

SceneRecognizer::SceneRecognizer() = default;
SceneRecognizer::~SceneRecognizer() = default;

bool SceneRecognizer::recognize(Scene& scene, const SceneStrokeVector& strokes,
                                const Recognition::RecognitionContext& context, SceneRecognitionMode mode) const
{
    return recognizeScene(scene, strokes, context, mode, Recognition::ShapePipelineOptions());
}

} // namespace Beautifier
} // namespace Vek
