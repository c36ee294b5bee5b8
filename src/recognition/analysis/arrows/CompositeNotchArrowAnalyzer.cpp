#include "recognition/analysis/arrows/CompositeNotchArrowAnalyzer.h"

#include <algorithm>

#include "recognition/algorithms/SegmentTests.h"
#include "recognition/analysis/arrows/BlockBody.h"
#include "recognition/analysis/arrows/HeadFitsBody.h"
#include "recognition/analysis/arrows/HeadPlacement.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {
namespace ArrowAnalyzers {

namespace {

// A point this many times the distance from the tip to the body's middle lies behind
// the whole arrow.
const float FAR_BEHIND = 5000.0f;

bool betweenShafts(const LineF& s0, const LineF& s1, const PointF& p)
{
    return s0.getHalfPlaneIndex(p) == s0.getHalfPlaneIndex(s1.getStartPoint()) &&
           s1.getHalfPlaneIndex(p) == s1.getHalfPlaneIndex(s0.getStartPoint());
}

PointF middle(const PointF& a, const PointF& b) { return (a + b) * 0.5f; }

} // namespace

CompositeNotchArrowAnalyzer::CompositeNotchArrowAnalyzer() : IArrowAnalyzer(2, 2, NOTCH_ARROW_RELEVANCE) {}

ArrowHeadVector CompositeNotchArrowAnalyzer::headThenNotch(const LinesFVector& shafts, const ArrowHeadVector& heads)
{
    // A first V that does not point away from the body is the notch. Both V shapes open
    // toward the tail, so the pointing test alone rarely tells them apart: the first is
    // also the notch when its tip lies in the other's opening.
    const bool firstIsNotch = !headPointsAlongShaft(midAxis(shafts[0], shafts[1]), heads[0]) ||
                              liesOnOpenSide(heads[0].tip, heads[1]);
    return firstIsNotch ? ArrowHeadVector{heads[1], heads[0]} : heads;
}

bool CompositeNotchArrowAnalyzer::accept(const LinesFVector& shafts, const ArrowHeadVector& heads) const
{
    const NotchArrowParameters& p = m_parameters;
    const LineF& s0 = shafts[0];
    const LineF& s1 = shafts[1];
    const ArrowHeadVector ordered = headThenNotch(shafts, heads);
    const ArrowHead& head = ordered[0];
    const ArrowHead& notch = ordered[1];
    const float b = bodyWidth(s0, s1);
    const LineF axis = midAxis(s0, s1);
    if (b < 0 || !axis.isValid() || !shaftsParallel(s0, s1, p.shaftAngle))
        return false;
    // Tip and notch on one place between the shafts give the ideal arrow no axis.
    const PointF tm = middle(s0.getPointProjection(head.tip), s1.getPointProjection(head.tip));
    const PointF nm = middle(s0.getPointProjection(notch.tip), s1.getPointProjection(notch.tip));
    if (tm.compare(nm))
        return false;
    if (!RecognitionAlgorithms::areParallel(axis, bisectorLine(head), p.bisectorAngle) ||
        !RecognitionAlgorithms::areParallel(axis, bisectorLine(notch), p.bisectorAngle))
        return false;
    const WedgeShape wedge{0.0f, p.wedgeAngle, WEDGE_REACH_FACTOR * std::max(s0.getLength(), s1.getLength())};
    if (!tipInWedge(axis, s0, s1, head.tip, wedge) || !betweenShafts(s0, s1, notch.tip) ||
        !headPointsAlongShaft(axis, head))
        return false;
    const PointF behind = head.tip + (axis.getMiddlePoint() - head.tip) * FAR_BEHIND;
    if (!liesOnOpenSide(behind, notch))
        return false;
    const float tolerance = b / p.stripDivisor;
    if (!headFitsBody(s0, s1, head, tolerance, true, p.headBandFactor) ||
        !headFitsBody(s0, s1, notch, tolerance, false, p.headBandFactor))
        return false;
    return liesOnOpenSide(head.tip, notch) != liesOnOpenSide(notch.tip, head);
}

ShapeInfo CompositeNotchArrowAnalyzer::build(const LinesFVector& shafts, const ArrowHeadVector& heads) const
{
    const ArrowHeadVector ordered = headThenNotch(shafts, heads);
    return analyzeNotchArrow(m_parameters, shafts[0], shafts[1], ordered[0], ordered[1], true);
}

} // namespace ArrowAnalyzers
} // namespace SmartLines
} // namespace Recognition
} // namespace Vek
