/*
 * Runs a scene processor's inner stage, preferring the next processor over the clusterizer.
 */
#include "recognition/analysis/ISceneProcessor.h"

namespace Vek {
namespace Recognition {

RecognitionResultsPtr ISceneProcessor::processInner(const VectorPointFVectors& strokes,
                                                    const RecognitionContext& context)
{
    // When nextProcessor is set, clusterizer is never consulted.
    if (nextProcessor)
        return nextProcessor->process(strokes, context);
    if (clusterizer)
        return clusterizer->process(strokes, context);
    return RecognitionResultsPtr();
}

} // namespace Recognition
} // namespace Vek
