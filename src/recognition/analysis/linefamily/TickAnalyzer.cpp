/*
 * Recognizes a check mark drawn in one stroke of 2 to 6 primitives. A drawing under 0.4 inch
 * counts as small, which loosens the hook test and the side balance. End hooks are trimmed, and
 * the corner is the point farthest from the chord of what remains. Each side, from an end to the
 * corner, must pass measureTickSide and the straightness limit. The ideal corner is then built,
 * and its opening must lie between 10° and 110°.
 */
#include "recognition/analysis/linefamily/TickAnalyzer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "recognition/algorithms/AngleFit.h"
#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/analysis/linefamily/TickSide.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

using RecognitionAlgorithms::Primitive;
using RecognitionAlgorithms::PrimitiveVector;

namespace {

const size_t MIN_PRIMITIVES = 2;
const size_t MAX_PRIMITIVES = 6;
// If the larger side of the bounds, in inches, is below this, the tick is small.
const float SMALL_INCHES = 0.4f;
// A hook must turn back to within this angle of the opposite direction: 25° when small, 15°
// otherwise.
const float SMALL_HOOK_ANGLE = 0.43633232f;  // 25°
const float HOOK_ANGLE = 0.2617994f;         // 15°
const float HOOK_LENGTH_RATIO = 1.5f;
// Balance limits: a tick is refused only when both its chord ratio and its length ratio fall below
// them.
const float SMALL_MIN_RATIO = 0.4f;
const float MIN_RATIO = 0.5f;
// The arms open between 10° and 110°.
const double MIN_COS = -0.34202012;
const double MAX_COS = 0.98480773;

bool isTickHook(const Primitive& hook, const Primitive& neighbour, float hookCos)
{
    // The negated test also rejects NaN lengths.
    if (!(hook.chord.getLength() <= HOOK_LENGTH_RATIO * neighbour.chord.getLength()))
        return false;
    return hook.chord.cos(neighbour.chord) <= -hookCos;
}

} // namespace

TickAnalyzer::TickAnalyzer() : AnalyzerBase(false) {}

float TickAnalyzer::relevanceFactor(ShapeType) const { return 0.4f; }

float TickAnalyzer::minRelevance(ShapeType) const { return 0.2f; }

RecognitionItemPtr TickAnalyzer::analyze(const ShapePartsInfo& parts, const RecognitionContext& context)
{
    const PrimitiveVector& primitives = parts.getPrimitives();
    const PointFVector& points = parts.getPoints();
    const size_t n = primitives.size();
    if (parts.getStrokeIndexes().size() > 1 || n < MIN_PRIMITIVES || n > MAX_PRIMITIVES || points.empty())
        return RecognitionItemPtr();

    const float ppi = context.getPPI();
    const RectF bounds = parts.getBounds();
    // A zero PPI never counts as small; for example, at 100 PPI a 30 × 20 box is 0.3 inch, so it
    // is small.
    const bool small = ppi != 0 && std::max(bounds.getWidth(), bounds.getHeight()) / ppi < SMALL_INCHES;
    const float hookCos = std::cos(small ? SMALL_HOOK_ANGLE : HOOK_ANGLE);

    size_t first = primitives.front().first;
    size_t last = primitives.back().last;
    // With two primitives, both are always the sides and never hooks.
    if (n > 2) {
        if ((small || primitives[1].hasLine()) && isTickHook(primitives[0], primitives[1], hookCos))
            first = primitives[1].first;
        if ((small || primitives[n - 2].hasLine()) && isTickHook(primitives[n - 1], primitives[n - 2], hookCos))
            last = primitives[n - 2].last;
    }
    // A degenerate range falls back to every point.
    if (first == last) {
        first = 0;
        last = points.size() - 1;
    }
    if (first > last)
        std::swap(first, last);
    if (last >= points.size())
        return RecognitionItemPtr();

    const LineF chord(points[first], points[last]);
    if (!chord.isValid())
        return RecognitionItemPtr();
    // A farthest point at an end of the range leaves no corner.
    const size_t corner = chord.getFarthestPointIndex(points, first, last);
    if (corner == first || corner == last)
        return RecognitionItemPtr();
    const float cornerDepth = std::sqrt(chord.squareDistanceToLine(points[corner]));

    // The corner point belongs to both sides.
    const TickSide side1 = measureTickSide(points, first, corner, cornerDepth);
    if (!side1.acceptable)
        return RecognitionItemPtr();
    const TickSide side2 = measureTickSide(points, corner, last, cornerDepth);
    if (!side2.acceptable)
        return RecognitionItemPtr();
    // Each side's chord length is positive once measureTickSide has accepted it, so these
    // divisions are defined.
    if (side1.length / side1.chordLength > tickStraightnessLimit(side1.chordLength, ppi) ||
        side2.length / side2.chordLength > tickStraightnessLimit(side2.chordLength, ppi))
        return RecognitionItemPtr();

    const float shorter = std::min(side1.length, side2.length);
    const float longer = std::max(side1.length, side2.length);
    // chordRatio keeps the order side1 over side2, while lengthRatio is always shorter over
    // longer.
    const float chordRatio = side1.chordLength / side2.chordLength;
    const float lengthRatio = shorter / longer;
    PointFVector ideal;
    if (small) {
        if (chordRatio < SMALL_MIN_RATIO && lengthRatio < SMALL_MIN_RATIO)
            return RecognitionItemPtr();
        // Small ticks use the drawn end and corner points; larger ones use the corner from
        // fitAngle.
        ideal = {points[first], points[corner], points[last]};
    } else {
        if (chordRatio < MIN_RATIO && lengthRatio < MIN_RATIO)
            return RecognitionItemPtr();
        const RecognitionAlgorithms::Corner fit = RecognitionAlgorithms::fitAngle(points, first, last);
        if (!fit.isValid())
            return RecognitionItemPtr();
        ideal = {fit.a, fit.x, fit.b};
    }
    // This is the cosine of the opening at the corner; for example, a right angle gives 0, which
    // lies inside [cos 110°, cos 10°].
    const double cosine = RecognitionAlgorithms::vectorCos(ideal[0] - ideal[1], ideal[2] - ideal[1], 1.0);
    if (cosine < MIN_COS || cosine > MAX_COS)
        return RecognitionItemPtr();
    return wrapResult(parts, Tick, ideal);
}

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek
