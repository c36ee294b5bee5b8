/*
 * Recognizes a single straight stroke. analyze trims short hooks that turn back at either end and
 * refuses when more than one primitive still counts. It then fits a line over the remaining
 * points; if that fails and one primitive counts, it retries on that primitive's own range, and
 * for a lone short primitive it finally takes that primitive's fitted line. The result is the
 * line's two end points, reported as Line, which makeShapeInfo later grades against the drawing.
 */
#include "recognition/analysis/linefamily/LineAnalyzer.h"

#include <algorithm>
#include <cmath>

#include "recognition/algorithms/LineArcTests.h"
#include "recognition/analysis/relevance/PolylineSimilarity.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

using RecognitionAlgorithms::Primitive;
using RecognitionAlgorithms::PrimitiveVector;

namespace {

// cos 9°: a hook turns back at least this sharply.
const float HOOK_COS = std::cos(0.15707964f);
// A hook's curve length may be at most 0.6 of its neighbour's chord length.
const float HOOK_LENGTH_RATIO = 0.6f;
// A primitive this short (inches) keeps its own fitted line when the run refuses one.
const float SHORT_PRIMITIVE_INCHES = 0.3f;

// Does `hook` run back along `neighbour` and is it short against it?
bool isHook(const Primitive& hook, const Primitive& neighbour)
{
    const float neighbourLength = neighbour.chord.getLength();
    // The negated test also rejects a NaN length.
    if (!(hook.getCurveLength() <= HOOK_LENGTH_RATIO * neighbourLength))
        return false;
    // cos ≤ −cos 9° holds when the two chords point within 9° of opposite directions.
    return hook.chord.cos(neighbour.chord) <= -HOOK_COS;
}

} // namespace

LineAnalyzer::LineAnalyzer() : AnalyzerBase(false) {}

float LineAnalyzer::relevanceFactor(ShapeType) const { return 0.8f; }

float LineAnalyzer::minRelevance(ShapeType) const { return 0.5f; }

RecognitionItemPtr LineAnalyzer::analyze(const ShapePartsInfo& parts, const RecognitionContext& context)
{
    if (refusedByMode(parts, context))
        return RecognitionItemPtr();
    const PointFVector& points = parts.getPoints();
    if (points.empty())
        return RecognitionItemPtr();
    const PrimitiveVector& primitives = parts.getPrimitives();
    const size_t n = primitives.size();
    size_t first = 0;
    size_t last = points.size() - 1;
    // End primitives the processors dropped (a hook run back along the line) leave
    // their points behind: the line runs over what the primitives still cover.
    if (n > 0 && primitives.front().first < primitives.back().last && primitives.back().last < points.size()) {
        // Taken only when the range is ordered and lies inside the points; otherwise the whole
        // stroke is used.
        first = primitives.front().first;
        last = primitives.back().last;
    }
    // The primitives that make up the line: n, less one for each trimmed end hook.
    size_t counted = n;
    size_t remaining = 0;  // the primitive left when exactly one counts
    if (n >= 2) {
        if (primitives[1].hasLine() && isHook(primitives[0], primitives[1])) {
            first = primitives[1].first;
            --counted;
            remaining = 1;
        }
        if (primitives[n - 2].hasLine() && isHook(primitives[n - 1], primitives[n - 2])) {
            last = primitives[n - 2].last;
            --counted;
        }
        // Two or more primitives left means the stroke bends; for example, three primitives with
        // no hooks are refused.
        if (counted > 1)
            return RecognitionItemPtr();
    }
    if (first >= points.size() || last >= points.size())
        return RecognitionItemPtr();

    const RecognitionAlgorithms::LineFitSettings settings = RecognitionAlgorithms::LineFitSettings::standard();
    LineF line = acceptLine(points, first, last, settings);
    if (!line.isValid() && counted == 1) {
        const Primitive& only = primitives[remaining];
        // A primitive that spans every point is not fitted a second time.
        const bool spansAll = only.first == 0 && only.last == points.size() - 1;
        if (!spansAll && only.first < points.size() && only.last < points.size())
            line = acceptLine(points, only.first, only.last, settings);
        const float ppi = context.getPPI();
        // Last resort for a stroke of one primitive: a plain line shorter than 0.3 inch keeps its
        // own fit. For example, at 100 PPI a 25-pixel chord is 0.25 inch. A zero PPI skips this
        // rather than divide by it.
        if (!line.isValid() && n == 1 && ppi != 0 && only.hasLine() && !only.hasArc() &&
            only.chord.getLength() / ppi < SHORT_PRIMITIVE_INCHES)
            line = only.fittedLine;
    }
    if (!line.isValid())
        return RecognitionItemPtr();
    return wrapResult(parts, Line, PointFVector{line.getStartPoint(), line.getEndPoint()});
}

ShapeInfo LineAnalyzer::makeShapeInfo(const ShapePartsInfo& parts, ShapeType type, const PointFVector& points) const
{
    const PointFVector& drawn = parts.getPoints();
    const PointFVector ideal = idealPolyline(type, points, drawn.size());
    if (drawn.empty() || ideal.size() < 2)
        return ShapeInfo();
    const LineF axis(ideal.front(), ideal.back());
    const float length = axis.getLength();
    // A zero, NaN or infinite length leaves nothing to grade against.
    if (!(length > 0) || !std::isfinite(length))
        return ShapeInfo();
    float dmax = 0;
    // Both extremes start at 0, so the spread is measured from the axis on each side even when
    // every point lies on one side.
    float dmin = 0;
    for (const PointF& p : drawn) {
        const float d = axis.getSignedDistanceToPoint(p) / length;
        dmax = std::max(dmax, d);
        dmin = std::min(dmin, d);
    }
    // The factor is 1.1 when the drawing lies on the axis and falls as the drawn points spread
    // across it.
    const float straightness = 1.1f - (dmax - dmin) / length;
    return gradedShapeInfo(type, points, polylineSimilarity(drawn, ideal) * straightness);
}

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek
