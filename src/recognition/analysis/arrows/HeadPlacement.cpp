/*
 * Tests that place an arrow head, given as a tip and two barbs, against a shaft or a block arrow's
 * mid-axis: its bisector, width, pointing, balance, the wedge its tip must fall in, and whether
 * two heads' spans stay apart. Each public test stands alone and uses only the local helpers.
 * `orient` turns an axis into a point at a fraction of its length from the tip-side end and the
 * unit direction toward that end, and both wedge tests use it. Squared distances and positions are
 * computed in double.
 */
#include "recognition/analysis/arrows/HeadPlacement.h"

#include <algorithm>
#include <cmath>

#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/algorithms/SegmentTests.h"
#include "recognition/analysis/sshape/PolygonGeometry.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {
namespace ArrowAnalyzers {

using SShape::footOnLine;
using SShape::unitVector;

namespace {

// Barb feet closer than this to the tip's foot give the pointing test no direction.
const float MIN_FOOT_SEPARATION = 0.1f;
// Two shaft feet of the wedge apex closer than this give no line to stand behind.
const float MIN_FEET_SEPARATION = 0.1f;

double squareDistance(const PointF& a, const PointF& b)
{
    const double dx = double(a.x) - b.x;
    const double dy = double(a.y) - b.y;
    return dx * dx + dy * dy;
}

// Position of p along the unit direction `dir` from `origin`.
double along(const PointF& p, const PointF& origin, const PointF& dir)
{
    return (double(p.x) - origin.x) * dir.x + (double(p.y) - origin.y) * dir.y;
}

// The point at `fraction` of the shaft from its end nearer the tip, and the unit
// direction from the far end toward that end.
struct OrientedAxis {
    PointF tipEnd;
    PointF apex;
    PointF towardTip;
};

// directLineFromPoint starts the line at the end nearer the tip, so d runs away from the tip. The
// apex moves that fraction of the axis inward, and unit(−d) points back out toward the tip-side
// end. Example: axis (0,0)–(10,0), tip (12,0), fraction 0.25 gives apex (7.5,0) and towardTip
// (1,0).
OrientedAxis orient(const LineF& axis, const PointF& tip, float fraction)
{
    const LineF oriented = axis.directLineFromPoint(tip);
    const PointF d = oriented.getEndPoint() - oriented.getStartPoint();
    return OrientedAxis{oriented.getStartPoint(), oriented.getStartPoint() + d * fraction, unitVector(-d)};
}

} // namespace

PointF headBisector(const ArrowHead& head)
{
    const PointF u1 = unitVector(head.barb1 - head.tip);
    const PointF u2 = unitVector(head.barb2 - head.tip);
    // A zero unit vector means a barb lies on the tip. Opposite barbs make the sum zero, which
    // also ends as (0, 0).
    if (u1 == PointF() || u2 == PointF())
        return PointF();
    return unitVector(u1 + u2);
}

LineF bisectorLine(const ArrowHead& head)
{
    const PointF bisector = headBisector(head);
    if (bisector == PointF())
        return LineF();
    return LineF(head.tip, head.tip + bisector);
}

bool headWidthFits(const LineF& shaft, const ArrowHead& head, float minRatio, float maxRatio)
{
    const float width = head.barb1.distanceTo(head.barb2);
    const float length = shaft.getLength();
    return minRatio * length <= width && width <= maxRatio * length;
}

bool headAlongShaft(const LineF& shaft, const ArrowHead& head, float angle)
{
    return RecognitionAlgorithms::areParallel(bisectorLine(head), shaft, angle);
}

bool liesOnOpenSide(const PointF& p, const ArrowHead& v)
{
    // back and front lie on the line through the tip T and the barbs' midpoint M, at M + (M − T)
    // and T + 2(T − M), symmetric about T. The test therefore keeps points on the barbs' side of
    // the line through T square to T–M, ties included. Example: T (0,0) with barbs (2,±1) gives
    // back (4,0) and front (−4,0); p (1,5) is 34 from back against 50 from front, squared, so it
    // passes.
    const PointF back = v.barb1 + v.barb2 - v.tip;
    const PointF front = v.tip * 3.0f - v.barb1 - v.barb2;
    return squareDistance(p, back) <= squareDistance(p, front);
}

bool headPointsAlongShaft(const LineF& shaft, const ArrowHead& head)
{
    const PointF f0 = shaft.getPointProjection(head.tip);
    PointF f1 = shaft.getPointProjection(head.barb1);
    // Falls back to the second barb when the first barb's foot lands on the tip's foot, which
    // leaves F1 − F0 without a usable direction.
    if (f1.isPointClose(f0, MIN_FOOT_SEPARATION))
        f1 = shaft.getPointProjection(head.barb2);
    // Both feet on the tip's: the barbs stand across the shaft and give it no direction.
    if (f1.isPointClose(f0, MIN_FOOT_SEPARATION))
        return false;
    const PointF towardBarbs = unitVector(f1 - f0);
    if (towardBarbs == PointF())
        return false;
    // P stands a shaft length from the tip's foot, on the barb feet's side. It passes only when it
    // falls on the barbs' side of the line through the tip square to the V's axis.
    return liesOnOpenSide(f0 + towardBarbs * shaft.getLength(), head);
}

bool headBalanced(const LineF& shaft, const ArrowHead& head, float pointFraction, float maxRatio)
{
    // A product of zero or more means both barbs lie on one side, or one lies on the line, so the
    // test fails before any distance is computed.
    if (shaft.getHalfPlaneIndex(head.barb1) * shaft.getHalfPlaneIndex(head.barb2) >= 0)
        return false;
    const OrientedAxis axis = orient(shaft, head.tip, pointFraction);
    const LineF reach(shaft.getPointProjection(head.tip), axis.apex);
    if (!reach.isValid())
        return false;
    if (!reach.containsPoint(reach.getPointProjection(head.barb1)) ||
        !reach.containsPoint(reach.getPointProjection(head.barb2)))
        return false;
    const double d1 = reach.squareDistanceToLine(head.barb1);
    const double d2 = reach.squareDistanceToLine(head.barb2);
    // Each squared distance may be at most maxRatio times the other. Example: maxRatio 2 with d1 =
    // 9 and d2 = 4 fails, since 9 > 8.
    return d1 <= maxRatio * d2 && d2 <= maxRatio * d1;
}

bool tipInWedge(const LineF& axis, const PointF& tip, const WedgeShape& wedge)
{
    const OrientedAxis o = orient(axis, tip, wedge.apexFraction);
    // towardTip is (0, 0) for a degenerate axis. The reach bound compares squares, so a reach of
    // 200 allows a squared distance up to 40000.
    if (o.towardTip == PointF() || !(squareDistance(o.apex, tip) <= double(wedge.reach) * wedge.reach))
        return false;
    // The tip on the apex lies on both rays.
    return RecognitionAlgorithms::vectorCos(tip - o.apex, o.towardTip, 1.0) >= std::cos(double(wedge.halfAngle));
}

bool tipInWedge(const LineF& axis, const LineF& s0, const LineF& s1, const PointF& tip, const WedgeShape& wedge)
{
    const OrientedAxis o = orient(axis, tip, wedge.apexFraction);
    if (o.towardTip == PointF() || !(squareDistance(o.apex, tip) <= double(wedge.reach) * wedge.reach))
        return false;
    const PointF feet[2] = {s0.getPointProjection(o.apex), s1.getPointProjection(o.apex)};
    PointF outward[2] = {unitVector(feet[0] - o.apex), unitVector(feet[1] - o.apex)};
    // When the apex lies on a shaft line, its foot gives no direction. That side then takes the
    // opposite of the other side's direction, or a perpendicular of towardTip when both feet sit
    // on the apex.
    if (outward[0] == PointF())
        outward[0] = outward[1] == PointF() ? PointF(-o.towardTip.y, o.towardTip.x) : -outward[1];
    if (outward[1] == PointF())
        outward[1] = -outward[0];

    // When a shaft runs parallel to the axis, outward is square to towardTip. The ray from feet[i]
    // then runs along c·towardTip + s·outward[i], and the normal below is perpendicular to it, so
    // a tip with a positive component along the normal lies outside. Example: a half-angle of 30°
    // gives s 0.5 and c about 0.866.
    const double s = std::sin(double(wedge.halfAngle));
    const double c = std::cos(double(wedge.halfAngle));
    for (int i = 0; i < 2; ++i) {
        // Outer normal of the ray that leaves feet[i] turned by halfAngle toward its shaft's side.
        const PointF normal(float(-s * o.towardTip.x + c * outward[i].x), float(-s * o.towardTip.y + c * outward[i].y));
        if (along(tip, feet[i], normal) > 0)
            return false;
    }
    // Feet this close define no line, so the two ray tests alone decide.
    if (feet[0].isPointClose(feet[1], MIN_FEET_SEPARATION))
        return true;
    const LineF feetLine(feet[0], feet[1]);
    // tipSide is 0 when towardTip runs along the feet line, and then no tip passes. Otherwise the
    // tip must lie strictly on the side the axis points toward.
    const int tipSide = feetLine.getHalfPlaneIndex(feet[0] + o.towardTip);
    return tipSide != 0 && feetLine.getHalfPlaneIndex(tip) == tipSide;
}

bool spansApart(const LineF& axis, const ArrowHead& first, const ArrowHead& second, float fraction)
{
    const PointF dir = unitVector(axis.getEndPoint() - axis.getStartPoint());
    if (dir == PointF())
        return false;
    const PointF origin = axis.getStartPoint();
    double tip[2];
    double farEnd[2];
    const ArrowHead* heads[2] = {&first, &second};
    for (int i = 0; i < 2; ++i) {
        const ArrowHead& h = *heads[i];
        const PointF bisector = headBisector(h);
        const PointF foot1 = footOnLine(h.barb1, h.tip, h.tip + bisector);
        const PointF foot2 = footOnLine(h.barb2, h.tip, h.tip + bisector);
        // The foot farther from the tip marks where this V's span ends along its bisector.
        const PointF far = squareDistance(foot1, h.tip) >= squareDistance(foot2, h.tip) ? foot1 : foot2;
        tip[i] = along(h.tip, origin, dir);
        farEnd[i] = along(far, origin, dir);
    }
    // lo and hi bound the overlap of the two projected spans. Spans that only touch (lo == hi)
    // still count as apart; for example, [0, 20] and [20, 50] pass this step.
    const double lo = std::max(std::min(tip[0], farEnd[0]), std::min(tip[1], farEnd[1]));
    const double hi = std::min(std::max(tip[0], farEnd[0]), std::max(tip[1], farEnd[1]));
    if (lo < hi)
        return false;
    // Example: an axis of length 100 with fraction 0.5 needs far ends more than 50 apart, so far
    // ends at 10 and 70 pass.
    return std::fabs(farEnd[0] - farEnd[1]) > double(fraction) * axis.getLength();
}

} // namespace ArrowAnalyzers
} // namespace SmartLines
} // namespace Recognition
} // namespace Vek
