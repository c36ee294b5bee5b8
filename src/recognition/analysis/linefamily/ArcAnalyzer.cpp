/*
 * Recognises an open curved stroke as a circular arc. analyze refuses closed strokes, a lone
 * straight primitive and fewer than four points. It then tries a circular fit over all points, and
 * again over the primitives' span when that span differs. For at most two primitives it also tries
 * an elliptic arc, whose start, middle and end points define a circle. The arc it finds is made
 * symmetric with symmetrizeArc before it is wrapped.
 */
#include "recognition/analysis/linefamily/ArcAnalyzer.h"

#include "recognition/algorithms/EllipticArc.h"
#include "recognition/algorithms/LineArcTests.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

using RecognitionAlgorithms::PrimitiveVector;

namespace {

const size_t MIN_POINTS = 4;
const size_t MAX_PRIMITIVES_FOR_ELLIPTIC_FIT = 2;

} // namespace

ArcAnalyzer::ArcAnalyzer() : AnalyzerBase(false) {}

float ArcAnalyzer::relevanceFactor(ShapeType) const { return 0.8f; }

float ArcAnalyzer::minRelevance(ShapeType) const { return 0.4f; }

CircularArc symmetrizeArc(const CircularArc& arc)
{
    if (!arc.hasCentre())
        return arc;
    const LineF axis(arc.centre, arc.apex);
    // Invalid when centre and apex coincide, leaving no axis to project onto.
    if (!axis.isValid())
        return arc;
    const PointF foot = axis.getPointProjection(arc.middle);
    CircularArc result(arc.start, foot, arc.end);
    // When start, foot and end lie in a line there is no centre; that result is returned as it is
    // and analyze then refuses it.
    if (!result.hasCentre())
        return result;
    // Middle and apex are both set to the foot, which lies on the axis through centre and apex.
    result.middle = foot;
    result.apex = foot;
    return result;
}

RecognitionItemPtr ArcAnalyzer::analyze(const ShapePartsInfo& parts, const RecognitionContext& context)
{
    if (refusedByMode(parts, context))
        return RecognitionItemPtr();
    const PrimitiveVector& primitives = parts.getPrimitives();
    const PointFVector& points = parts.getPoints();
    if (primitives.empty() || parts.isClosed())
        return RecognitionItemPtr();
    // A single straight primitive is a line, not an arc.
    if (primitives.size() == 1 && primitives.front().hasLine())
        return RecognitionItemPtr();
    if (points.size() < MIN_POINTS)
        return RecognitionItemPtr();

    RecognitionAlgorithms::ArcFitSettings settings = RecognitionAlgorithms::ArcFitSettings::standard();
    settings.skipPolylineTest = false;
    CircularArc arc = RecognitionAlgorithms::acceptArc(points, 0, points.size() - 1, settings);
    const size_t begin = primitives.front().first;
    const size_t end = primitives.back().last;
    // When the primitives already cover every point, a second fit over them would repeat the
    // first.
    const bool spansAll = begin == 0 && end == points.size() - 1;
    const bool rangeValid = begin < points.size() && end < points.size();
    if (!arc.hasCentre() && !spansAll && rangeValid)
        arc = RecognitionAlgorithms::acceptArc(points, begin, end, settings);
    if (!arc.hasCentre() && rangeValid && primitives.size() <= MAX_PRIMITIVES_FOR_ELLIPTIC_FIT) {
        const RecognitionAlgorithms::EllipticArcData elliptic = RecognitionAlgorithms::fitEllipticArc(
            points, begin, end, RecognitionAlgorithms::EllipticArcFitSettings::analyzer());
        if (elliptic.isValid())
            arc = CircularArc(elliptic.getStartPoint(), elliptic.getMiddlePoint(), elliptic.getEndPoint());
    }
    if (!arc.hasCentre())
        return RecognitionItemPtr();
    arc = symmetrizeArc(arc);
    if (!arc.hasCentre())
        return RecognitionItemPtr();
    return wrapResult(parts, Arc, PointFVector{arc.start, arc.apex, arc.end, arc.centre});
}

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek
