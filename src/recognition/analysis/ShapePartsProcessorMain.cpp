/*
 * Records what the analyzers recognize in one batch. Composite analysis runs first: runs of
 * consecutive entries recognized together go into the batch's shared results and their entries are
 * removed. Each remaining changed entry is then analyzed alone, and its answer goes into that
 * entry's own results. Batches that are unchanged or inactive are skipped entirely.
 */
#include "recognition/analysis/ShapePartsProcessorMain.h"

#include "recognition/analysis/RootAnalyzer.h"
#include "recognition/analysis/RootCompositeAnalyzer.h"
#include "recognition/analysis/ShapePartsBatch.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

namespace {

void runCompositeAnalysis(ShapePartsBatch& batch)
{
    // Taken before any entry is removed, so a batch that shrinks to one entry does not switch to
    // the single-entry case.
    const size_t initialCount = batch.entries.size();
    // Every round removes at least one entry, so the loop ends.
    while (batch.compositeAnalyzer && !batch.entries.empty()) {
        std::vector<ShapePartsInfo> inputs;
        inputs.reserve(batch.entries.size());
        for (const ShapePartsEntry& e : batch.entries)
            inputs.push_back(e.parts);

        std::pair<size_t, size_t> range(0, 0);
        const RecognitionItemPtr item = batch.compositeAnalyzer->analyze(inputs, range);
        if (!item)
            return;

        // A single-entry batch keeps its entry. The result goes into that entry's results, and its
        // types are disabled in both analyzers so that the entry's own analysis below does not
        // report them again. There is one round only.
        if (initialCount < 2) {
            ShapePartsEntry& first = batch.entries.front();
            first.results->push_back(RecognitionResult(item->shapeInfos, inputs.front().getStrokeIndexes()));
            for (const ShapeInfo& info : item->shapeInfos) {
                batch.compositeAnalyzer->disableType(info.getShapeType());
                if (first.rootAnalyzer)
                    first.rootAnalyzer->disableType(info.getShapeType());
            }
            return;
        }

        // The range is clamped to the inputs, and an empty range ends the loop instead of erasing
        // nothing forever.
        if (range.second > inputs.size())
            range.second = inputs.size();
        if (range.first >= range.second)
            return;
        // The strokes of the window are gathered in entry order, each entry's indexes kept as
        // given.
        SizeTVector strokes;
        for (size_t i = range.first; i < range.second; ++i) {
            const SizeTVector& own = inputs[i].getStrokeIndexes();
            strokes.insert(strokes.end(), own.begin(), own.end());
        }
        batch.results->push_back(RecognitionResult(item->shapeInfos, strokes));
        // Erasing shifts the later entries down; the next round rebuilds the inputs from the
        // entries that are left.
        batch.entries.erase(batch.entries.begin() + static_cast<std::ptrdiff_t>(range.first),
                            batch.entries.begin() + static_cast<std::ptrdiff_t>(range.second));
    }
}

} // namespace

void ShapePartsProcessorMain::process(ShapePartsBatch& batch, const RecognitionContext&)
{
    if (!batch.changed || !batch.active)
        return;
    runCompositeAnalysis(batch);
    // Composite analysis may already have removed entries; only the entries that remain are
    // analyzed here.
    for (ShapePartsEntry& entry : batch.entries) {
        if (!entry.changed)
            continue;
        const RecognitionItemPtr item = entry.analyze();
        if (item)
            entry.results->push_back(RecognitionResult(item->shapeInfos, entry.parts.getStrokeIndexes()));
    }
}

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek
