/*
 * Builds the outlines of flowchart symbols from recognized points. Each builder's normalizePoints
 * puts the points into a fixed order, and boundingQuad and buildSegments then read them by index,
 * so both expect that order. buildSegments emits MOVETO, LINETO, ARCTO, CUBICTO and CLOSE
 * commands. The terminator and the stored-data builders share their base's point order and its end
 * arcs, and differ only in the second arc's sweep, the last command and where the list starts.
 */
#include "shapepath/FlowchartPathBuilders.h"

#include <algorithm>
#include <cmath>

#include "recognition/analysis/sshape/PolygonGeometry.h"
#include "shapepath/CubicTangentPoints.h"
#include "shapepath/PathPointOrder.h"
#include "shapepath/SolidPathBuilders.h"

namespace Vek {
namespace Recognition {

namespace O = PathPointOrder;
typedef PathSegment S;
using O::lineTo;
using O::moveTo;

namespace {

// A bar runs along a box side when their directions differ by under 10°.
const float BAR_PARALLEL_COSINE = std::cos(0.17453292f);
// Start angles for the ARCTO commands: the first rounded end starts at UP_START; the delay's arc
// and the second rounded end start at DOWN_START.
const float UP_START = 90.0f;
const float DOWN_START = 270.0f;

S closePath() { return S(S::TYPE_CLOSE, 0, 0); }

// Squared distance from p to its foot on the line through a and b, so two distances compare
// without a square root.
float squaredDistanceToLine(const PointF& p, const PointF& a, const PointF& b)
{
    return p.squareDistance(SShape::footOnLine(p, a, b));
}

// The box points P0 … P3 rotated so that box point k comes first.
void startBoxAt(PointFVector& p, size_t k)
{
    // Only the four box corners rotate; the bar ends P4 … P7 keep their places.
    PointFVector box(p.begin(), p.begin() + 4);
    O::startAt(box, k);
    std::copy(box.begin(), box.end(), p.begin());
}

} // namespace

void FlowchartPredefinedProcessPathBuilder::normalizePoints(PointFVector& p) const
{
    // Swapping P1 and P3 runs the box the other way around while P0 stays first.
    if (O::turn(p[0], p[1], p[2]) < 0)
        std::swap(p[1], p[3]);
    // If the bar P4–P5 runs along P0 → P1, shifting the box by one makes P0 → P1 run across the
    // bars. Starting at P0 or P2 afterwards keeps that.
    if (std::fabs(SShape::cosBetween(p[5] - p[4], p[1] - p[0])) >= BAR_PARALLEL_COSINE)
        startBoxAt(p, 1);
    startBoxAt(p, O::leftmostVertex(p, {0, 2}));
    // The bar nearer P0 becomes P4–P5; P4 is its end nearer P0, and P6 is the other bar's end
    // nearer P1.
    if (squaredDistanceToLine(p[0], p[4], p[5]) > squaredDistanceToLine(p[0], p[6], p[7])) {
        std::swap(p[4], p[6]);
        std::swap(p[5], p[7]);
    }
    if (p[4].squareDistance(p[0]) > p[5].squareDistance(p[0]))
        std::swap(p[4], p[5]);
    if (p[6].squareDistance(p[1]) > p[7].squareDistance(p[1]))
        std::swap(p[6], p[7]);
}

PointFVector FlowchartPredefinedProcessPathBuilder::boundingQuad(const PointFVector& p) const
{
    return PointFVector(p.begin(), p.begin() + 4);
}

float FlowchartPredefinedProcessPathBuilder::shapeAngle(const PointFVector& quad) const
{
    return quadBaseDirection(quad);
}

PathSegmentVector FlowchartPredefinedProcessPathBuilder::buildSegments(const PointFVector& p) const
{
    // A closed box followed by two open subpaths, one for each bar.
    return {moveTo(p[0]), lineTo(p[1]), lineTo(p[2]), lineTo(p[3]), closePath(),
            moveTo(p[4]), lineTo(p[5]), moveTo(p[6]), lineTo(p[7])};
}

void FlowchartDocumentPathBuilder::normalizePoints(PointFVector& p) const
{
    p.resize(6);
    // Example of both branches for points 0 … 5: if P0–P5 is shorter than P3–P4, the order becomes
    // 4, 5, 0, 1, 2, 3. Otherwise reverseTail gives 0, 5, 4, 3, 2, 1 and startAt(1) gives 5, 4, 3,
    // 2, 1, 0.
    if (p[0].distanceTo(p[5]) < p[3].distanceTo(p[4])) {
        O::startAt(p, 4);
    } else {
        O::reverseTail(p);
        O::startAt(p, 1);
    }
}

PointFVector FlowchartDocumentPathBuilder::boundingQuad(const PointFVector& p) const
{
    const bool hangs = O::turn(p[0], p[1], p[2]) < 0;
    // alpha is the direction of P0 → P1, turned half a turn when P0 → P1 → P2 has a negative turn.
    const float alpha = O::direction(hangs ? p[0] - p[1] : p[1] - p[0]);
    return turnedCurveBox({p[0], p[1], p[2], p[5]}, {p[2], p[3], p[4], p[5]}, alpha, p[0], false, p[1] - p[0]);
}

PathSegmentVector FlowchartDocumentPathBuilder::buildSegments(const PointFVector& p) const
{
    // Two straight sides, then one cubic with controls P3 and P4 ending at P5.
    return {moveTo(p[0]), lineTo(p[1]), lineTo(p[2]), S(S::TYPE_CUBICTO, p[3].x, p[3].y, p[4].x, p[4].y, p[5].x, p[5].y),
            closePath()};
}

void FlowchartDelayPathBuilder::normalizePoints(PointFVector& p) const
{
    p.resize(5);
    // Points 0 … 4 become 3, 2, 1, 0, 4 on a negative turn (tail reversed, then started at 2), and
    // 4, 0, 1, 2, 3 otherwise.
    if (O::turn(p[0], p[1], p[2]) < 0) {
        O::reverseTail(p);
        O::startAt(p, 2);
    } else {
        O::startAt(p, 4);
    }
}

PointFVector FlowchartDelayPathBuilder::boundingQuad(const PointFVector& p) const
{
    // f is P2's foot on line P4–P3. The check avoids a line through two equal points. The quad is
    // the parallelogram spanned from P4 by P4 → P0 and P4 → f.
    const PointF f = p[3] == p[4] ? PointF() : SShape::footOnLine(p[2], p[4], p[3]);
    return {p[0], p[0] + (f - p[4]), f, p[4]};
}

float FlowchartDelayPathBuilder::shapeAngle(const PointFVector& quad) const { return quadBaseDirection(quad); }

PathSegmentVector FlowchartDelayPathBuilder::buildSegments(const PointFVector& p) const
{
    // c, the P0–P4 distance, is both the arc's width and its height. u falls back to (1, 0) when
    // P0 equals P1. Example: P0 (0,0), P1 (10,0), P4 (0,6) gives c = 6 and corner (7,0).
    const float c = p[0].distanceTo(p[4]);
    const PointF u = O::unitOr(p[1] - p[0], PointF(1, 0));
    const PointF corner = p[1] - u * (c / 2);
    return {moveTo(p[0]), lineTo(p[1]), S(S::TYPE_ARCTO, corner.x, corner.y, c, c, DOWN_START, ARC_HALF_SWEEP),
            lineTo(p[4]), closePath()};
}

void FlowchartRoundedShapePathBuilder::normalizePoints(PointFVector& p) const
{
    p.resize(6);
    // A positive cross product rotates the points to start at P2; otherwise the same six points
    // are run the other way from P0.
    if ((p[2] - p[0]).cross(p[3] - p[0]) > 0)
        O::startAt(p, 2);
    else
        O::reverseTail(p);
}

float FlowchartRoundedShapePathBuilder::shapeAngle(const PointFVector& quad) const { return quadBaseDirection(quad); }

PathSegmentVector FlowchartRoundedShapePathBuilder::roundedSegments(const PointFVector& p, float secondSweep) const
{
    // Example: P0 (0,0), P1 (10,0), P4 (0,6) give c = 6, first (−3,0) and second (7,0). The list
    // begins with the first ARCTO, not with a MOVETO.
    const float c = p[4].distanceTo(p[0]);
    const PointF u = O::unitOr(p[1] - p[0], PointF());
    // Without a side to run along there is no end to round.
    if (u.x == 0 && u.y == 0)
        return {};
    const PointF first = p[0] - u * (c / 2), second = p[1] - u * (c / 2);
    return {S(S::TYPE_ARCTO, first.x, first.y, c, c, UP_START, ARC_HALF_SWEEP), lineTo(p[1]),
            S(S::TYPE_ARCTO, second.x, second.y, c, c, DOWN_START, secondSweep)};
}

void FlowchartTerminatorPathBuilder::normalizePoints(PointFVector& p) const
{
    FlowchartRoundedShapePathBuilder::normalizePoints(p);
    // For six points, a rotation by 3 swaps the two rounded ends, so the list starts at whichever
    // of P0 or P3 is further left.
    O::startAt(p, O::leftmostVertex(p, {0, 3}));
}

PointFVector FlowchartTerminatorPathBuilder::boundingQuad(const PointFVector& p) const
{
    // The feet of P5 and P2 on the side P0–P1 and on the side P3–P4.
    return {SShape::footOnLine(p[5], p[0], p[1]), SShape::footOnLine(p[2], p[0], p[1]), SShape::footOnLine(p[2], p[3], p[4]),
            SShape::footOnLine(p[5], p[3], p[4])};
}

PathSegmentVector FlowchartTerminatorPathBuilder::buildSegments(const PointFVector& p) const
{
    PathSegmentVector s = roundedSegments(p, ARC_HALF_SWEEP);
    // An empty list stays empty rather than becoming a lone CLOSE.
    if (!s.empty())
        s.push_back(closePath());
    return s;
}

void FlowchartStoredDataPathBuilder::normalizePoints(PointFVector& p) const
{
    FlowchartRoundedShapePathBuilder::normalizePoints(p);
    // The ends count as back to back when P0 → P1 and P0 → P5 are both non-zero and at least 90°
    // apart (dot product ≤ 0). Otherwise the order is rotated by 3.
    const bool backToBack = p[1] != p[0] && p[5] != p[0] && (p[1] - p[0]).dot(p[5] - p[0]) <= 0;
    if (!backToBack)
        O::startAt(p, 3);
}

PointFVector FlowchartStoredDataPathBuilder::boundingQuad(const PointFVector& p) const
{
    return {SShape::footOnLine(p[5], p[0], p[1]), p[1], p[3], SShape::footOnLine(p[5], p[3], p[4])};
}

PathSegmentVector FlowchartStoredDataPathBuilder::buildSegments(const PointFVector& p) const
{
    // The second arc sweeps the other way, and the path ends with a line to P4 instead of CLOSE,
    // so it stays open.
    PathSegmentVector s = roundedSegments(p, -ARC_HALF_SWEEP);
    if (!s.empty())
        s.push_back(lineTo(p[4]));
    return s;
}

} // namespace Recognition
} // namespace Vek
