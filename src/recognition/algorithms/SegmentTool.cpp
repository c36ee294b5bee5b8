/*
 * Decides whether the chords of two neighbouring primitives are close enough in direction and
 * position to merge, and whether a short piece lies along a longer one. Both tests look only at
 * the chords.
 */
#include "recognition/algorithms/SegmentTool.h"

#include <algorithm>
#include <cmath>

#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/algorithms/Residuals.h"

namespace Vek {
namespace RecognitionAlgorithms {

bool SegmentTool::acceptsMerge(const Primitive& p, const Primitive& q) const
{
    if (!isOn(parallelAngle) || !isOn(gapRatio))
        return false;
    const LineF& a = p.chord;
    const LineF& b = q.chord;
    // Unlike areParallel, the sign matters here: the chords must point the same way.
    const double c = vectorCos(a.getEndPoint() - a.getStartPoint(), b.getEndPoint() - b.getStartPoint(), -1.0);
    if (c < std::cos(double(parallelAngle)))
        return false;
    // Chords that meet exactly merge without the gap test.
    if (a.getEndPoint().compare(b.getStartPoint()))
        return true;
    // Takes the larger of two cross distances: b's start from a's line, and a's end from b's line.
    const double d = std::max(distanceToLineThrough(b.getStartPoint(), a.getStartPoint(), a.getEndPoint()),
                              distanceToLineThrough(a.getEndPoint(), b.getStartPoint(), b.getEndPoint()));
    const double shorter = std::min(double(a.getLength()), double(b.getLength()));
    // For example, a gapRatio of 0.1 and a shorter chord of 40 allow an offset of 4 units.
    return d <= double(gapRatio) * shorter;
}

bool runsAlong(const Primitive& main, const Primitive& piece)
{
    const LineF& m = main.chord;
    const LineF& k = piece.chord;
    if (!m.isValid())
        return false;
    const float ml = m.getLength();
    // The test is negated so that a NaN length refuses; the piece must be under 30% of the main
    // chord.
    if (!(k.getLength() < 0.3f * ml))
        return false;
    // Both ends must lie within 5.5% of the main length from its infinite line, which is 5.5 units
    // for a 100-unit main chord.
    const float limit = 0.055f * ml;
    return std::sqrt(m.squareDistanceToLine(k.getStartPoint())) < limit &&
           std::sqrt(m.squareDistanceToLine(k.getEndPoint())) < limit;
}

} // namespace RecognitionAlgorithms
} // namespace Vek
