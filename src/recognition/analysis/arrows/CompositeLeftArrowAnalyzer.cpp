#include "recognition/analysis/arrows/CompositeLeftArrowAnalyzer.h"

#include <algorithm>
#include <cmath>

#include "recognition/analysis/arrows/BlockBody.h"
#include "recognition/analysis/arrows/HeadFitsBody.h"
#include "recognition/analysis/sshape/PolygonGeometry.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {
namespace ArrowAnalyzers {

using SShape::unitVector;

namespace {

const float LEFT_ARROW_RELEVANCE = 1.0f;
// A shaft end this close to a barb end: the head was drawn onto the body, not beyond it.
const float MIN_END_GAP = 1.0f;

bool shaftEndOnBarb(const LinesFVector& shafts, const ArrowHead& head)
{
    for (const LineF& s : shafts) {
        for (const PointF& end : {s.getStartPoint(), s.getEndPoint()}) {
            if (end.isPointClose(head.barb1, MIN_END_GAP) || end.isPointClose(head.barb2, MIN_END_GAP))
                return true;
        }
    }
    return false;
}

} // namespace

CompositeLeftArrowAnalyzer::CompositeLeftArrowAnalyzer() : IArrowAnalyzer(2, 1, LEFT_ARROW_RELEVANCE) {}

bool CompositeLeftArrowAnalyzer::accept(const LinesFVector& shafts, const ArrowHeadVector& heads) const
{
    const LeftArrowParameters& p = m_parameters;
    const LineF& s0 = shafts[0];
    const LineF& s1 = shafts[1];
    const ArrowHead& head = heads[0];
    const float b = bodyWidth(s0, s1);
    if (b < 0 || !shaftsParallel(s0, s1, p.shaftAngle) || !shaftsOverlap(s0, s1, p.minOverlap) ||
        shaftEndOnBarb(shafts, head))
        return false;
    // The wedge's apex is the mid-axis's tip-side end.
    const BlockHeadLimits limits{p.bisectorAngle, b / p.stripDivisor, p.bandFactor, p.widthRatio, 0.0f, p.wedgeAngle};
    return blockHeadFits(s0, s1, head, b, limits);
}

ShapeInfo CompositeLeftArrowAnalyzer::build(const LinesFVector& shafts, const ArrowHeadVector& heads) const
{
    const LeftArrowParameters& p = m_parameters;
    const LineF& s0 = shafts[0];
    const LineF& s1 = shafts[1];
    const ArrowHead& head = heads[0];
    const PointF t = head.tip;

    // The axis through the tip along the first shaft.
    const PointF u = unitVector(s0.getEndPoint() - s0.getStartPoint());
    const PointF n(-u.y, u.x);
    const float body = std::max(std::max(bodyWidth(s0, s1), 0.0f), p.minBodyWidth);
    const float d1 = std::fabs((head.barb1 - t).dot(n));
    const float d2 = std::fabs((head.barb2 - t).dot(n));
    const float headHalf = std::max(d1 + d2, body + 2 * p.headMargin) / 2;

    // The head's base runs across the axis through the foot of the wider barb.
    const PointF& wider = d1 >= d2 ? head.barb1 : head.barb2;
    const PointF base = t + u * (wider - t).dot(u);
    const PointF j1 = base + n * (body / 2);
    const PointF j2 = base - n * (body / 2);

    // The body runs back from the base as far as the farther drawn shaft end.
    const PointF far0 = s0.directLineFromPoint(t).getEndPoint();
    const PointF far1 = s1.directLineFromPoint(t).getEndPoint();
    const float length =
        std::max({std::fabs((far0 - base).dot(u)), std::fabs((far1 - base).dot(u)), p.minBodyLength});
    PointF back = unitVector(base - t);
    if (back == PointF())
        back = (far0 + far1 - base * 2.0f).dot(u) < 0 ? -u : u;

    return ShapeInfo(LeftArrow_Fusion,
                     PointFVector{t, base + n * headHalf, j1, j1 + back * length, j2 + back * length, j2,
                                  base - n * headHalf},
                     relevance());
}

} // namespace ArrowAnalyzers
} // namespace SmartLines
} // namespace Recognition
} // namespace Vek
