#ifndef VEK_RECOGNITION_ANALYSIS_ISHAPEPARTSPROCESSOR_H
#define VEK_RECOGNITION_ANALYSIS_ISHAPEPARTSPROCESSOR_H

#include <memory>
#include <string>

#include "geometry/RecognitionContext.h"

namespace Vek {
namespace Recognition {

class ShapePartsBatch;

// A stage of the shape-parts chain: rewrites a batch and hands it on to `next`.
class IShapePartsProcessor {
public:
    virtual ~IShapePartsProcessor() = default;
    virtual void process(ShapePartsBatch& batch, const RecognitionContext& context) = 0;
    virtual std::string getDescription() const = 0;

    // Runs `processor` on the batch, unless it is absent or the batch already holds
    // results spanning several entries (then the figure is decided).
    static void run(const std::shared_ptr<IShapePartsProcessor>& processor, ShapePartsBatch& batch,
                    const RecognitionContext& context);

    std::shared_ptr<IShapePartsProcessor> next;

protected:
    void runNext(ShapePartsBatch& batch, const RecognitionContext& context) { run(next, batch, context); }
};

typedef std::shared_ptr<IShapePartsProcessor> ShapePartsProcessorPtr;

} // namespace Recognition
} // namespace Vek

#endif
