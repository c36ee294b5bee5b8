/*
 * Marks the batch and every entry as changed before the rest of the chain runs, then reduces the
 * results. Each composite result is merged alone over its gestures' indexes. Each entry's results
 * are merged into one over its parts' stroke indexes.
 */
#include "recognition/preprocessing/ProcessorMergeResults.h"

#include "recognition/analysis/ShapePartsBatch.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

void ProcessorMergeResults::process(ShapePartsBatch& batch, const RecognitionContext& context)
{
    batch.changed = true;
    for (ShapePartsEntry& entry : batch.entries)
        entry.changed = true;

    runNext(batch, context);

    if (batch.results && !batch.results->empty()) {
        std::vector<RecognitionResult> merged;
        merged.reserve(batch.results->size());
        for (const RecognitionResult& r : *batch.results)
            merged.push_back(mergeCandidates(std::vector<RecognitionResult>(1, r), r.getIndexesOfGestures()));
        *batch.results = merged;
    }
    for (ShapePartsEntry& entry : batch.entries) {
        // Entries without results get an empty list here, so every entry leaves with exactly one
        // merged result.
        if (!entry.results)
            entry.results = std::make_shared<std::vector<RecognitionResult>>();
        const RecognitionResult merged = mergeCandidates(*entry.results, entry.parts.getStrokeIndexes());
        entry.results->assign(1, merged);
    }
}

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek
