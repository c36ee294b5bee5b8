#include "recognition/preprocessing/ProcessorSmallestSegmentRemover.h"

#include <algorithm>

#include "recognition/analysis/PipelineDensity.h"
#include "recognition/preprocessing/AdjacentMerging.h"
#include "recognition/preprocessing/ProcessorDescription.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

namespace {

const float MAX_INCHES = 0.6f;
// 7.5°: the neighbours of the removed primitive join when this parallel.
const RecognitionAlgorithms::SegmentTool JOIN_TOOL{0.1308997f, 0.1308997f, 0.2f};

} // namespace

ProcessorSmallestSegmentRemover::ProcessorSmallestSegmentRemover(float lengthFraction) : m_lengthFraction(lengthFraction)
{
}

bool ProcessorSmallestSegmentRemover::processEntry(ShapePartsEntry& entry, const RecognitionContext& context, int)
{
    ShapePartsInfo& parts = entry.parts;
    const size_t n = parts.getPrimitiveCount();
    // The only primitive is the whole figure, never a stray piece of it.
    if (n < 2)
        return false;
    const float threshold = std::min(m_lengthFraction * parts.getTotalLength(), MAX_INCHES * pipelinePPI(context));
    size_t shortest = n;
    float shortestLength = 0;
    for (size_t i = 0; i < n; ++i) {
        const float len = parts.getPrimitiveLength(i);
        if (len <= threshold && (shortest == n || len < shortestLength)) {
            shortest = i;
            shortestLength = len;
        }
    }
    if (shortest == n)
        return false;

    const bool wasClosed = parts.isClosed();
    if (wasClosed && n >= 3) {
        // Put the neighbours on both sides of the removed one next to each other.
        parts.rotatePrimitives((shortest + n - 1) % n);
        parts.removePrimitive(1);
    } else {
        parts.removePrimitive(shortest);
    }
    mergeAdjacentPrimitives(parts, JOIN_TOOL);
    parts.updateClosed(context);
    return !(wasClosed && !parts.isClosed());
}

std::string ProcessorSmallestSegmentRemover::getDescription() const
{
    return describeProcessor("ProcessorSmallestSegmentRemover", {m_lengthFraction});
}

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek
