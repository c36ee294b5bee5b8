#ifndef VEK_RECOGNITION_ANALYSIS_ISHAPEPARTSSINGLEPROCESSOR_H
#define VEK_RECOGNITION_ANALYSIS_ISHAPEPARTSSINGLEPROCESSOR_H

#include "recognition/analysis/IShapePartsProcessor.h"

namespace Vek {
namespace Recognition {

struct ShapePartsEntry;

// A processor that rewrites each entry on its own; `process` runs it over the
// active entries, charges the penalty for every change and runs `next`.
class IShapePartsSingleProcessor : public IShapePartsProcessor {
public:
    void process(ShapePartsBatch& batch, const RecognitionContext& context) override;
    // Rewrites one entry's parts; true when they changed. `pass` counts from 0.
    virtual bool processEntry(ShapePartsEntry& entry, const RecognitionContext& context, int pass) = 0;
    // Repeat the pass (and `next`) until a pass changes nothing.
    virtual bool repeatWhileChanged() const { return false; }
    // Subtracted from an entry's weight for every change.
    virtual float changePenalty() const { return 0.0f; }

    // A guard for repeating processors: every product rule shrinks the parts, so
    // real input stops far earlier.
    static constexpr int MAX_PASSES = 256;
};

} // namespace Recognition
} // namespace Vek

#endif
