/*
 * Turns a cluster's raw strokes into recognition results. Each stroke with at least two points is
 * segmented into primitives. A stroke cut into too many primitives goes straight out as Unknown;
 * every other one becomes a parts set. Those sets are thinned of specks and run as one batch
 * through the processor chain. Results are returned in this order: scribbles first, then the
 * batch's composite results, then each entry's own results in entry order.
 */
#include "recognition/preprocessing/PrimitivesLinearizer.h"

#include <algorithm>

#include "recognition/algorithms/Segmentation.h"
#include "recognition/analysis/PipelineDensity.h"
#include "recognition/analysis/ShapePartsBatch.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

void removeSpecks(std::vector<ShapePartsInfo>& parts, float ppi)
{
    if (parts.empty())
        return;
    double sum = 0;
    // Seeded with the first set's bounds, so the union never starts from an empty rectangle.
    RectF box = parts.front().getBounds();
    for (const ShapePartsInfo& p : parts) {
        sum += p.getTotalLength();
        box = box.mergeBounds(p.getBounds());
    }
    // The mean is taken over the number of sets; the empty check above rules out division by zero.
    const float mean = float(sum / double(parts.size()));
    const float side = std::max(box.getWidth(), box.getHeight());
    parts.erase(std::remove_if(parts.begin(), parts.end(),
                               [&](const ShapePartsInfo& p) {
                                   const float len = p.getTotalLength();
                                   // All three tests must hold, so a short part in a small drawing
                                   // survives. With ppi 96, a set of length 10 is dropped only if
                                   // the mean exceeds 100, the larger side exceeds about 66.7, and
                                   // 10 < 11.52.
                                   return len < 0.1f * mean && len < 0.15f * side && len < 0.12f * ppi;
                               }),
                parts.end());
}

PrimitivesLinearizer::PrimitivesLinearizer(const ShapePartsProcessorPtr& processor, const AnalyzerFactory& factory)
    : m_processor(processor), m_factory(factory)
{
}

RecognitionResultsPtr PrimitivesLinearizer::process(const RawStrokeVector& strokes, const RecognitionContext& context,
                                                    int clusterNumber)
{
    auto results = std::make_shared<std::vector<RecognitionResult>>();
    std::vector<ShapePartsInfo> parts;
    for (const std::shared_ptr<RecognitionAlgorithms::RawStroke>& stroke : strokes) {
        // Strokes with fewer than two points are skipped and produce no result at all.
        if (!stroke || stroke->getPoints().size() < 2)
            continue;
        RecognitionAlgorithms::SegmentationResult cut = RecognitionAlgorithms::segment(*stroke, context);
        if (cut.primitives.empty())
            continue;
        if (cut.primitives.size() >= MAX_PRIMITIVES) {
            results->push_back(RecognitionResult(ShapeInfoVector(1, ShapeInfo(Unknown, stroke->getPoints(), 1.0f)),
                                                 SizeTVector(1, stroke->getIndex())));
            continue;
        }
        parts.push_back(ShapePartsInfo(cut.primitives, cut.points, stroke->getIndex(), false));
    }

    // Parts can be empty here when every stroke was skipped or reported as a scribble.
    removeSpecks(parts, pipelinePPI(context));
    if (parts.empty())
        return results;

    ShapePartsBatch batch(parts, context, clusterNumber, true, m_factory);
    IShapePartsProcessor::run(m_processor, batch, context);
    // Composite batch results come before the per-entry results.
    results->insert(results->end(), batch.results->begin(), batch.results->end());
    for (const ShapePartsEntry& entry : batch.entries) {
        if (entry.results)
            results->insert(results->end(), entry.results->begin(), entry.results->end());
    }
    return results;
}

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek
