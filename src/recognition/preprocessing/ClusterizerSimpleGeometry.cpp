/*
 * Wraps each input stroke with its index and groups the strokes by their bounds with a margin.
 * Each group goes to the linearizer with a 1-based group number, and everything the linearizer
 * returns is concatenated into one list. The margin is given in centimetres and converted to input
 * units from the pipeline density.
 */
#include "recognition/preprocessing/ClusterizerSimpleGeometry.h"

#include "recognition/analysis/PipelineDensity.h"
#include "recognition/preprocessing/StrokeClusters.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

ClusterizerSimpleGeometry::ClusterizerSimpleGeometry(const LinearizerPtr& linearizer, float marginCm)
    : m_linearizer(linearizer), m_marginCm(marginCm)
{
}

float ClusterizerSimpleGeometry::marginFor(const RecognitionContext& context) const
{
    // Converts centimetres to inches to units. For example, a 0.5 cm margin at 96 PPI is 0.5 /
    // 2.54 × 96 ≈ 18.9 units.
    return m_marginCm / 2.54f * pipelinePPI(context);
}

RecognitionResultsPtr ClusterizerSimpleGeometry::process(const VectorPointFVectors& strokes,
                                                         const RecognitionContext& context)
{
    auto results = std::make_shared<std::vector<RecognitionResult>>();
    RawStrokeVector raw;
    std::vector<RectF> bounds;
    raw.reserve(strokes.size());
    bounds.reserve(strokes.size());
    for (size_t i = 0; i < strokes.size(); ++i) {
        raw.push_back(std::make_shared<RecognitionAlgorithms::RawStroke>(strokes[i], i));
        bounds.push_back(raw.back()->getBounds());
    }

    const std::vector<std::set<size_t>> clusters = clusterStrokes(bounds, marginFor(context));
    // Without a linearizer the clusters are still computed, but the result is an empty list, not a
    // null pointer.
    if (!m_linearizer)
        return results;
    // Group numbers start at 1 and follow the order in which clusterStrokes returns the clusters.
    int number = 0;
    for (const std::set<size_t>& cluster : clusters) {
        ++number;
        RawStrokeVector members;
        for (size_t i : cluster)
            members.push_back(raw[i]);
        const RecognitionResultsPtr found = m_linearizer->process(members, context, number);
        // A null answer from the linearizer adds nothing to the results.
        if (found)
            results->insert(results->end(), found->begin(), found->end());
    }
    return results;
}

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek
