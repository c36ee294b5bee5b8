/*
 * Drives a per-entry processor in passes over a batch. Each pass rewrites the active entries,
 * charges the change penalty and updates the batch's changed and active flags, then runs the next
 * stage.
 */
#include "recognition/analysis/IShapePartsSingleProcessor.h"

#include "recognition/analysis/ShapePartsBatch.h"

namespace Vek {
namespace Recognition {

void IShapePartsSingleProcessor::process(ShapePartsBatch& batch, const RecognitionContext& context)
{
    if (!batch.active)
        return;
    for (int pass = 0; pass < MAX_PASSES; ++pass) {
        batch.changed = false;
        bool anyActive = false;
        for (ShapePartsEntry& entry : batch.entries) {
            if (!entry.active)
                continue;
            // Skipped inactive entries keep their previous changed flag.
            entry.changed = processEntry(entry, context, pass);
            if (entry.changed)
                entry.charge(changePenalty());
            batch.changed = batch.changed || entry.changed;
            // Read after processEntry, so an entry that deactivates itself in this pass no longer
            // keeps the batch active.
            anyActive = anyActive || entry.active;
        }
        batch.active = anyActive;
        // Pass 0 always reaches runNext even without changes. Later passes stop once nothing
        // changed.
        if (!batch.changed && pass > 0)
            break;
        runNext(batch, context);
        // Non-repeating processors run exactly one pass. Repeating ones are capped at MAX_PASSES.
        if (!repeatWhileChanged())
            break;
    }
}

} // namespace Recognition
} // namespace Vek
