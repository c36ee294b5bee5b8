/*
 * Recognizes a block arrow drawn as two long sides with a V at each end. accept checks several
 * things: a defined body width, parallel and overlapping shafts, each head against the body, each
 * tip lying in the other head's opening, and the heads' spans lying apart along the foot mid-axis.
 * build uses the drawn shafts only for the body width. It lays a symmetric ten-corner outline on
 * the line from tip to tip, with corner offsets averaged from the barbs.
 */
#include "recognition/analysis/arrows/CompositeLeftRightArrowAnalyzer.h"

#include <algorithm>
#include <cmath>

#include "recognition/analysis/arrows/BlockBody.h"
#include "recognition/analysis/arrows/HeadFitsBody.h"
#include "recognition/analysis/arrows/HeadPlacement.h"
#include "recognition/analysis/sshape/PolygonGeometry.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {
namespace ArrowAnalyzers {

using SShape::unitVector;

namespace {

const float LEFT_RIGHT_ARROW_RELEVANCE = 1.0f;

// Distance of p from the axis through `origin` along the unit direction `u`, and of
// its foot from `origin`.
float across(const PointF& p, const PointF& origin, const PointF& u) { return std::fabs(u.cross(p - origin)); }
float along(const PointF& p, const PointF& origin, const PointF& u) { return std::fabs((p - origin).dot(u)); }

} // namespace

CompositeLeftRightArrowAnalyzer::CompositeLeftRightArrowAnalyzer() : IArrowAnalyzer(2, 2, LEFT_RIGHT_ARROW_RELEVANCE) {}

// The wedge's apex is placed wedgeApex (0.05) of the way into the mid-axis.
bool CompositeLeftRightArrowAnalyzer::headFits(const LineF& s0, const LineF& s1, const ArrowHead& head, float b) const
{
    const LeftRightArrowParameters& p = m_parameters;
    // The strips use the body width truncated to whole units.
    const float tolerance = std::fabs(std::trunc(b)) / p.stripDivisor;
    const BlockHeadLimits limits{p.bisectorAngle, tolerance, p.bandFactor, p.widthRatio, p.wedgeApex, p.wedgeAngle};
    return blockHeadFits(s0, s1, head, b, limits);
}

bool CompositeLeftRightArrowAnalyzer::accept(const LinesFVector& shafts, const ArrowHeadVector& heads) const
{
    const LeftRightArrowParameters& p = m_parameters;
    const LineF& s0 = shafts[0];
    const LineF& s1 = shafts[1];
    const ArrowHead& v0 = heads[0];
    const ArrowHead& v1 = heads[1];
    // Tips on one place give the ideal arrow no axis.
    if (v0.tip.compare(v1.tip))
        return false;
    const float b = bodyWidth(s0, s1);
    if (b < 0 || !shaftsParallel(s0, s1, p.shaftAngle) || !shaftsOverlap(s0, s1, p.minOverlap))
        return false;
    if (!headFits(s0, s1, v0, b) || !headFits(s0, s1, v1, b))
        return false;
    // The heads open toward each other, so each tip must lie inside the other head's opening.
    if (!liesOnOpenSide(v0.tip, v1) || !liesOnOpenSide(v1.tip, v0))
        return false;
    // The foot mid-axis is used here rather than the mid-axis; the two differ when the shafts are
    // not parallel.
    return spansApart(footMidAxis(s0, s1), v0, v1, p.spanFraction);
}

ShapeInfo CompositeLeftRightArrowAnalyzer::build(const LinesFVector& shafts, const ArrowHeadVector& heads) const
{
    const LeftRightArrowParameters& p = m_parameters;
    const ArrowHead& v0 = heads[0];
    const ArrowHead& v1 = heads[1];
    const PointF t1 = v0.tip;
    const PointF t2 = v1.tip;
    const PointF a = unitVector(t2 - t1);
    const PointF n(-a.y, a.x);

    // The width is the distance of s1's start from s0's line, not bodyWidth, and it is at least
    // minBodyWidth.
    const float w = std::max(std::sqrt(shafts[0].squareDistanceToLine(shafts[1].getStartPoint())), p.minBodyWidth);
    // This is the mean perpendicular distance of all four barb ends from the line from tip to tip.
    const float barbOffset = (across(v0.barb1, t1, a) + across(v0.barb2, t1, a) + across(v1.barb1, t1, a) +
                              across(v1.barb2, t1, a)) / 4;
    // h is how far the barb corners lie from the axis. It is at least w + 8, so the heads always
    // stand out beyond the body edges at w / 2.
    const float h = std::max(w + 2 * p.headMargin, barbOffset);
    // Each barb is measured along the axis from its own head's tip.
    const float drawnLength = (along(v0.barb1, t1, a) + along(v0.barb2, t1, a) + along(v1.barb1, t2, a) +
                               along(v1.barb2, t2, a)) / 4;
    // Never past the middle, so the two heads never overlap, and never negative.
    const float l = std::max(std::min(drawnLength, (t1.distanceTo(t2) - p.minBodyLength) / 2), 0.0f);

    const PointF base1 = t1 + a * l;
    const PointF base2 = t2 - a * l;
    const PointF body = n * (w / 2);
    const PointF barb = n * h;
    // The corners go from t1 along the +n side to t2, then back along the −n side.
    return ShapeInfo(LeftRightArrow_Fusion,
                     PointFVector{t1, base1 + barb, base1 + body, base2 + body, base2 + barb, t2, base2 - barb,
                                  base2 - body, base1 - body, base1 - barb},
                     relevance());
}

} // namespace ArrowAnalyzers
} // namespace SmartLines
} // namespace Recognition
} // namespace Vek
