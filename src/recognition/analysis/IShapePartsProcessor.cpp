/*
 * Gate for running a shape-parts stage: the stage runs only if it exists and the batch has no
 * results yet.
 */
#include "recognition/analysis/IShapePartsProcessor.h"

#include "recognition/analysis/ShapePartsBatch.h"

namespace Vek {
namespace Recognition {

void IShapePartsProcessor::run(const std::shared_ptr<IShapePartsProcessor>& processor, ShapePartsBatch& batch,
                               const RecognitionContext& context)
{
    // Results that are absent or empty both count as "not yet decided"; any result stops the rest
    // of the chain.
    if (processor && (!batch.results || batch.results->empty()))
        processor->process(batch, context);
}

} // namespace Recognition
} // namespace Vek
