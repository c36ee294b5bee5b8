#include "recognition/preprocessing/ProcessorMerger.h"

#include "recognition/analysis/ShapePartsBatch.h"
#include "recognition/preprocessing/PartsJoining.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

void ProcessorMerger::process(ShapePartsBatch& batch, const RecognitionContext& context)
{
    std::vector<ShapePartsInfo> parts;
    parts.reserve(batch.entries.size());
    RectF box;
    for (const ShapePartsEntry& entry : batch.entries) {
        box = parts.empty() ? entry.parts.getBounds() : box.mergeBounds(entry.parts.getBounds());
        parts.push_back(entry.parts);
    }

    const std::vector<ShapePartsInfo> joined = joinParts(parts, JoinSettings::make(context, box));
    ShapePartsBatch merged(joined, context, batch.clusterNumber, false, batch.analyzerFactory);
    // The joined batch makes no composite analyzer of its own but keeps the one the
    // strokes were given, so shapes drawn as several strokes stay recognizable.
    merged.compositeAnalyzer = batch.compositeAnalyzer;
    for (ShapePartsEntry& entry : merged.entries) {
        if (!entry.parts.isClosed())
            entry.parts.updateClosed(context);
    }
    runNext(merged, context);

    if (!merged.results->empty())
        batch.results = merged.results;
    // The joined entries, with what was recognized for them, take the strokes' place.
    batch.entries = merged.entries;
}

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek
