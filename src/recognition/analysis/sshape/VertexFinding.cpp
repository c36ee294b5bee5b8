/*
 * Reduces a chain of primitives to polygon corners by meeting each chord with the next.
 * cornerBetween takes the crossing of the two chord lines. When the lines do not cross, or cross
 * too far off both segments, it takes the midpoint between a's end and b's start. findVertices
 * applies it to each neighbouring pair, then either closes the ring or adds the two outer end
 * points of an open chain.
 */
#include "recognition/analysis/sshape/VertexFinding.h"

namespace Vek {
namespace Recognition {
namespace SShape {

using RecognitionAlgorithms::Primitive;
using RecognitionAlgorithms::PrimitiveVector;

void cornerBetween(const LineF& a, const LineF& b, float gap, PointFVector& corners)
{
    const PointF aStart = a.getStartPoint();
    const PointF aEnd = a.getEndPoint();
    const PointF bStart = b.getStartPoint();
    const PointF bEnd = b.getEndPoint();

    const PointF cross = a.getCrossPoint(b);
    bool useCross = cross.isValid();
    // With a gap of 0 or less, any valid crossing is taken, even one far outside the segments.
    if (useCross && gap > 0 && !(a.containsPoint(cross) && b.containsPoint(cross))) {
        // Off the segments the crossing still counts while it is near one of the two ends.
        const float g2 = gap * gap;
        useCross = cross.squareDistance(aEnd) <= g2 || cross.squareDistance(bStart) <= g2;
    }
    const PointF candidate = useCross ? cross : (aEnd + bStart) * 0.5f;

    // This holds when the candidate lies nearer a's start than a's end and nearer b's end than b's
    // start. Each such pair then adds two corners instead of one, so the corner count can exceed
    // the primitive count.
    if (candidate.squareDistance(aStart) < candidate.squareDistance(aEnd) &&
        candidate.squareDistance(bEnd) < candidate.squareDistance(bStart)) {
        corners.push_back(aEnd);
        corners.push_back(bStart);
    } else {
        corners.push_back(candidate);
    }
}

PointFVector findVertices(const PrimitiveVector& primitives, bool closed, float gap, float singleLimit,
                          float totalLimit)
{
    PointFVector corners;
    if (primitives.empty() || (closed && primitives.size() < 3))
        return corners;
    // Only the first chord is checked here; each later chord is checked in the loop before it is
    // used.
    if (!primitives.front().chord.isValid())
        return PointFVector();

    float total = 0;
    for (size_t i = 0; i + 1 < primitives.size(); ++i) {
        const float deviation = primitives[i].getRelativeDeviation();
        // The !(<) form also rejects a NaN deviation.
        if (!(deviation < singleLimit) || !primitives[i + 1].chord.isValid())
            return PointFVector();
        cornerBetween(primitives[i].chord, primitives[i + 1].chord, gap, corners);
        total += deviation;
    }
    // The last primitive's deviation is added only after the loop, so every primitive is counted
    // exactly once in the total.
    const float last = primitives.back().getRelativeDeviation();
    total += last;
    if (!(last < singleLimit) || !(total < totalLimit))
        return PointFVector();

    // A closed chain of n primitives gives at least n corners, the last between back and front. An
    // open chain gives n−1 joins plus its two outer end points.
    if (closed) {
        cornerBetween(primitives.back().chord, primitives.front().chord, gap, corners);
    } else {
        corners.insert(corners.begin(), primitives.front().chord.getStartPoint());
        corners.push_back(primitives.back().chord.getEndPoint());
    }
    return corners;
}

} // namespace SShape
} // namespace Recognition
} // namespace Vek
