/*
 * Simplifies a primitive chain by merging neighbours that together stay nearly straight and that
 * the segment tool accepts, then tries to join the chain's two ends. The forward pass re-tests the
 * same index after each merge, so a run of several straight pieces collapses into one. When more
 * than three primitives remain, a closed chain may merge its last primitive with its first. An
 * open chain whose last piece overlaps the start of the first along the same line is merged and
 * marked closed.
 */
#include "recognition/preprocessing/AdjacentMerging.h"

#include <cmath>

#include "recognition/algorithms/BasicFunctions.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

using RecognitionAlgorithms::Primitive;
using RecognitionAlgorithms::SegmentTool;

namespace {

// Neighbours this curved together are not one straight side.
const float MAX_DEVIATION_SUM = 0.12f;

PointF direction(const LineF& chord) { return chord.getEndPoint() - chord.getStartPoint(); }

// The test is on the sum, so two pieces each bent 0.06 still pass at exactly 0.12.
bool straightEnough(const Primitive& p, const Primitive& q)
{
    return p.getRelativeDeviation() + q.getRelativeDeviation() <= MAX_DEVIATION_SUM;
}

bool closesAlongStart(const ShapePartsInfo& parts, double cosAlpha)
{
    const Primitive& f = parts.getPrimitives().front();
    const Primitive& l = parts.getPrimitives().back();
    if (!straightEnough(f, l))
        return false;
    const PointF gap = f.chord.getStartPoint() - l.chord.getEndPoint();
    // The overshoot between the two ends may be no longer than either chord.
    const float t = std::sqrt(gap.x * gap.x + gap.y * gap.y);
    if (!(t <= f.chord.getLength() && t <= l.chord.getLength()))
        return false;
    // The first and last chords must point the same way within the tool's parallel angle. A
    // degenerate chord yields −1 and fails for any angle below 180°.
    if (!(chordCos(f, l, -1.0) >= cosAlpha))
        return false;
    // A zero gap has no direction; the ends then meet exactly, which passes.
    const double withL = RecognitionAlgorithms::vectorCos(gap, direction(l.chord), -1.0);
    const double withF = RecognitionAlgorithms::vectorCos(gap, direction(f.chord), -1.0);
    // Both cosines at or below −cosAlpha mean the gap runs backwards along both chords: the last
    // chord ends past the first chord's start, in the first chord's direction.
    return withL <= -cosAlpha && withF <= -cosAlpha;
}

} // namespace

double chordCos(const Primitive& p, const Primitive& q, double fallback)
{
    return RecognitionAlgorithms::vectorCos(direction(p.chord), direction(q.chord), fallback);
}

bool mergeAdjacentPrimitives(ShapePartsInfo& parts, const SegmentTool& tool)
{
    if (parts.getPrimitiveCount() < 2)
        return false;
    bool changed = false;
    for (size_t i = 1; i < parts.getPrimitiveCount();) {
        const Primitive& p = parts.getPrimitives()[i - 1];
        const Primitive& q = parts.getPrimitives()[i];
        // After a merge, i stays put, so the merged primitive is tested against its new neighbour.
        // If mergePrimitives leaves the count unchanged, the loop moves on, which avoids retrying
        // the same pair forever.
        if (straightEnough(p, q) && tool.acceptsMerge(p, q)) {
            const size_t before = parts.getPrimitiveCount();
            parts.mergePrimitives(i - 1);
            if (parts.getPrimitiveCount() < before) {
                changed = true;
                continue;
            }
        }
        ++i;
    }

    const size_t n = parts.getPrimitiveCount();
    // Chains of three or fewer primitives keep their ends apart.
    if (n <= 3)
        return changed;
    if (parts.isClosed()) {
        const Primitive& last = parts.getPrimitives().back();
        const Primitive& first = parts.getPrimitives().front();
        if (straightEnough(last, first) && tool.acceptsMerge(last, first)) {
            parts.mergePrimitives(n - 1);
            changed = changed || parts.getPrimitiveCount() < n;
        }
    } else if (SegmentTool::isOn(tool.parallelAngle) && closesAlongStart(parts, std::cos(double(tool.parallelAngle)))) {
        parts.mergePrimitives(n - 1);
        parts.setClosed(true);
        changed = true;
    }
    return changed;
}

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek
