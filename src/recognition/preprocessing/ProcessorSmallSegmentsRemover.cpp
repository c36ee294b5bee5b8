/*
 * Cleans a figure's primitive list in two passes. The first drops primitives no longer than a
 * threshold taken from the figure's total length. The second drops short kinks between two much
 * longer neighbours. Both passes edit the list in place and step the index only when nothing was
 * removed, so the primitive that slides into a removed one's place is tested next. processEntry
 * runs the passes in that order and, when something changed on an open figure, has the parts
 * recompute whether the figure is now closed.
 */
#include "recognition/preprocessing/ProcessorSmallSegmentsRemover.h"

#include <algorithm>

#include "recognition/analysis/PipelineDensity.h"
#include "recognition/preprocessing/ProcessorDescription.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

using RecognitionAlgorithms::Primitive;

namespace {

// A kink is at most this long (inches) ...
const float KINK_INCHES = 0.16f;
// ... and at most this fraction of each neighbour.
const float KINK_FRACTION = 0.18f;

bool removeTinyPrimitives(ShapePartsInfo& parts, float lengthFraction, float meanLengthFraction)
{
    const size_t n = parts.getPrimitiveCount();
    if (n <= 1)
        return false;
    const float total = parts.getTotalLength();
    // The threshold is the smaller of the two limits. Example: total 200, n = 4, lengthFraction
    // 0.05 gives 10, meanLengthFraction 0.1 gives 0.1 × 200 / 4 = 5, so the threshold is 5. It is
    // computed once, from the count and length before any removal.
    const float threshold = std::min(lengthFraction * total, meanLengthFraction * total / float(n));
    bool changed = false;
    // Stops at one primitive left, so the list is never emptied.
    for (size_t i = 0; i < parts.getPrimitiveCount() && parts.getPrimitiveCount() > 1;) {
        if (parts.getPrimitiveLength(i) <= threshold) {
            parts.removePrimitive(i);
            changed = true;
        } else {
            ++i;
        }
    }
    return changed;
}

bool removeKinks(ShapePartsInfo& parts, float ppi)
{
    // Inches are turned into pixels here; at 100 ppi a kink is at most 16 long.
    const float threshold = KINK_INCHES * ppi;
    bool changed = false;
    for (size_t i = 0; i < parts.getPrimitiveCount();) {
        const size_t n = parts.getPrimitiveCount();
        // Needs a distinct neighbour on each side.
        if (n < 3)
            break;
        const bool closed = parts.isClosed();
        // On an open figure the first and last primitives have only one neighbour and are never
        // kinks.
        if (!closed && (i == 0 || i + 1 >= n)) {
            ++i;
            continue;
        }
        const size_t prev = (i + n - 1) % n;
        const size_t next = (i + 1) % n;
        const float len = parts.getPrimitiveLength(i);
        const Primitive& p = parts.getPrimitives()[prev];
        const Primitive& q = parts.getPrimitives()[next];
        const Primitive& self = parts.getPrimitives()[i];
        const PointF& prevEnd = p.chord.getEndPoint();
        // Besides being short against the threshold and against both neighbours, a kink is removed
        // only when the next primitive starts farther from the previous one's end than the kink
        // itself starts.
        if (len <= threshold && len <= KINK_FRACTION * parts.getPrimitiveLength(prev) &&
            len <= KINK_FRACTION * parts.getPrimitiveLength(next) &&
            prevEnd.squareDistance(q.chord.getStartPoint()) > prevEnd.squareDistance(self.chord.getStartPoint())) {
            parts.removePrimitive(i);
            changed = true;
        } else {
            ++i;
        }
    }
    return changed;
}

} // namespace

ProcessorSmallSegmentsRemover::ProcessorSmallSegmentsRemover(float lengthFraction, float meanLengthFraction)
    : m_lengthFraction(lengthFraction), m_meanLengthFraction(meanLengthFraction)
{
}

bool ProcessorSmallSegmentsRemover::processEntry(ShapePartsEntry& entry, const RecognitionContext& context, int)
{
    bool changed = removeTinyPrimitives(entry.parts, m_lengthFraction, m_meanLengthFraction);
    // removeKinks is called before the ||, so it runs even when the first pass already changed
    // something.
    changed = removeKinks(entry.parts, pipelinePPI(context)) || changed;
    if (changed && !entry.parts.isClosed())
        entry.parts.updateClosed(context);
    return changed;
}

std::string ProcessorSmallSegmentsRemover::getDescription() const
{
    return describeProcessor("ProcessorSmallSegmentsRemover", {m_lengthFraction, m_meanLengthFraction});
}

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek
