/*
 * Recognizes a line arrow with one head. lineHeadFits runs five tests of a head against one shaft,
 * and idealLineHead turns the drawn head into a symmetric one on the shaft's line. accept runs
 * those tests with PARAMETERS. build replaces the drawn head with its ideal and adds the tail,
 * which is the shaft end farther from the drawn tip.
 */
#include "recognition/analysis/arrows/CompositeArrowAnalyzer.h"

#include "recognition/analysis/arrows/HeadPlacement.h"
#include "recognition/analysis/sshape/PolygonGeometry.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {
namespace ArrowAnalyzers {

using SShape::unitVector;

// balanceRatio 27 lets one barb's squared distance from the shaft be up to 27 times the other's,
// in either direction.
const LineArrowParameters CompositeArrowAnalyzer::PARAMETERS = {
    0.05f, 0.85f, 0.87266463f /* 50° */, 0.6f, 27.0f, 0.43633232f /* 25° */, 0.4f, FLT_MAX};

namespace {

const float ARROW_RELEVANCE = 0.95f;

} // namespace

bool lineHeadFits(const LineF& shaft, const ArrowHead& head, const LineArrowParameters& p)
{
    // The wedge's reach grows with the shaft, so long shafts allow a proportionally larger tip
    // offset.
    const WedgeShape wedge{p.wedgePoint, p.wedgeAngle, WEDGE_REACH_FACTOR * shaft.getLength()};
    // All five tests must hold; && stops at the first that fails.
    return headWidthFits(shaft, head, p.minWidth, p.maxWidth) && headAlongShaft(shaft, head, p.bisectorAngle) &&
           headPointsAlongShaft(shaft, head) && headBalanced(shaft, head, p.balancePoint, p.balanceRatio) &&
           tipInWedge(shaft, head.tip, wedge);
}

ArrowHead idealLineHead(const LineF& shaft, const ArrowHead& head)
{
    // Worked example: shaft (0,0)→(10,0), tip (10,1), barbs (8,3) and (7,-2). The tip projects to
    // (10,0), s1 = -2 and s2 = -3, so base = (7.5,0). The line from the tip through (8,3) meets x
    // = 7.5 at (7.5,3.75), and its mirror is (7.5,-3.75).
    const PointF tip = shaft.getPointProjection(head.tip);
    const PointF u = unitVector(shaft.getEndPoint() - shaft.getStartPoint());
    const float s1 = (shaft.getPointProjection(head.barb1) - tip).dot(u);
    const float s2 = (shaft.getPointProjection(head.barb2) - tip).dot(u);
    const PointF base = tip + u * ((s1 + s2) / 2);
    const LineF across(base, base + PointF(-u.y, u.x));
    const PointF barb1 = LineF(tip, head.barb1).getCrossPoint(across);
    return ArrowHead(barb1, tip, shaft.getPointRelfection(barb1));
}

CompositeArrowAnalyzer::CompositeArrowAnalyzer() : IArrowAnalyzer(1, 1, ARROW_RELEVANCE) {}

bool CompositeArrowAnalyzer::accept(const LinesFVector& shafts, const ArrowHeadVector& heads) const
{
    return lineHeadFits(shafts[0], heads[0], PARAMETERS);
}

ShapeInfo CompositeArrowAnalyzer::build(const LinesFVector& shafts, const ArrowHeadVector& heads) const
{
    const LineF& shaft = shafts[0];
    const ArrowHead ideal = idealLineHead(shaft, heads[0]);
    const PointF tail = shaft.directLineFromPoint(heads[0].tip).getEndPoint();
    return ShapeInfo(Arrow, PointFVector{ideal.tip, ideal.barb1, ideal.barb2, tail}, relevance());
}

} // namespace ArrowAnalyzers
} // namespace SmartLines
} // namespace Recognition
} // namespace Vek
