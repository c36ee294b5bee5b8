#include "recognition/analysis/arrows/HeadFitsBody.h"

#include <algorithm>

#include "recognition/algorithms/SegmentTests.h"
#include "recognition/analysis/arrows/BlockBody.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {
namespace ArrowAnalyzers {

namespace {

// A tip closer than this to a shaft's line sits on that shaft.
const float TIP_ON_SHAFT = 1.0f;

// Steps 1 and 2: a tip on one shaft passes when the barbs lean toward the other.
// Returns 1 (pass), 0 (fail) or −1 (the tip is on neither shaft: undecided).
int tipOnShaft(const LineF& s0, const LineF& s1, const ArrowHead& v)
{
    if (s0.isPointLocalToLine(v.tip, TIP_ON_SHAFT))
        return s1.squareDistanceToLine(v.barb1) < s0.squareDistanceToLine(v.tip) ||
               s1.squareDistanceToLine(v.barb2) < s0.squareDistanceToLine(v.barb2);
    if (s1.isPointLocalToLine(v.tip, TIP_ON_SHAFT))
        return s0.squareDistanceToLine(v.tip) < s1.squareDistanceToLine(v.tip) ||
               s0.squareDistanceToLine(v.barb2) < s1.squareDistanceToLine(v.barb2);
    return -1;
}

bool barbsInStrips(const LineF& s0, const LineF& s1, const PointF& barb0, const PointF& barb1, float tolerance)
{
    return s0.isPointLocalToLine(barb0, tolerance) && s1.isPointLocalToLine(barb1, tolerance);
}

// Step 3: each barb goes to the shaft it is nearer to, and must lie beyond it.
bool headOutsideBody(const LineF& s0, const LineF& s1, const ArrowHead& v, float tolerance, float factor)
{
    const bool firstNearS1 = s0.squareDistanceToLine(v.barb1) >= s1.squareDistanceToLine(v.barb1);
    const PointF& barb0 = firstNearS1 ? v.barb2 : v.barb1;
    const PointF& barb1 = firstNearS1 ? v.barb1 : v.barb2;
    if (s0.getHalfPlaneIndex(barb0) == s0.getHalfPlaneIndex(s1.getMiddlePoint()) ||
        s1.getHalfPlaneIndex(barb1) == s1.getHalfPlaneIndex(s0.getMiddlePoint()))
        return false;

    // Step 4: the band of factor × the body around the mid-axis may not hold both barbs.
    const LineF axis = footMidAxis(s0, s1);
    if (!axis.isValid())
        return false;
    const PointF start = axis.getStartPoint();
    const PointF crossing = s0.getCrossPoint(axis.getPerpendicularLine(start));
    if (!crossing.isValid())
        return false;
    const PointF v0 = (crossing - start) * factor;
    const LineF p0 = s0.getParallelLine(start + v0);
    const LineF p1 = s1.getParallelLine(start - v0);
    if (p0.getHalfPlaneIndex(barb0) == p0.getHalfPlaneIndex(p1.getMiddlePoint()) &&
        p1.getHalfPlaneIndex(barb1) == p1.getHalfPlaneIndex(p0.getMiddlePoint()))
        return false;
    return barbsInStrips(s0, s1, barb0, barb1, tolerance);
}

// Step 5: the barb on the far side of s0 from s1 belongs to s0.
bool notchOnBody(const LineF& s0, const LineF& s1, const ArrowHead& v, float tolerance)
{
    const bool firstInside = s0.getHalfPlaneIndex(v.barb1) == s0.getHalfPlaneIndex(s1.getMiddlePoint());
    const PointF& barb0 = firstInside ? v.barb2 : v.barb1;
    const PointF& barb1 = firstInside ? v.barb1 : v.barb2;
    return barbsInStrips(s0, s1, barb0, barb1, tolerance);
}

} // namespace

bool headFitsBody(const LineF& s0, const LineF& s1, const ArrowHead& v, float tolerance, bool outsideBody,
                  float factor)
{
    const int onShaft = tipOnShaft(s0, s1, v);
    if (onShaft >= 0)
        return onShaft == 1;
    return outsideBody ? headOutsideBody(s0, s1, v, tolerance, factor) : notchOnBody(s0, s1, v, tolerance);
}

bool blockHeadFits(const LineF& s0, const LineF& s1, const ArrowHead& head, float b, const BlockHeadLimits& limits)
{
    const LineF axis = midAxis(s0, s1);
    const WedgeShape wedge{limits.wedgeApex, limits.wedgeAngle,
                           WEDGE_REACH_FACTOR * std::max(s0.getLength(), s1.getLength())};
    return RecognitionAlgorithms::areParallel(axis, bisectorLine(head), limits.bisectorAngle) &&
           headPointsAlongShaft(axis, head) &&
           headFitsBody(s0, s1, head, limits.stripTolerance, true, limits.bandFactor) &&
           headWidthDiffers(head, b, limits.widthRatio) && tipInWedge(axis, s0, s1, head.tip, wedge);
}

} // namespace ArrowAnalyzers
} // namespace SmartLines
} // namespace Recognition
} // namespace Vek
