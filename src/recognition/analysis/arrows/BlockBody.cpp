/*
 * Geometry helpers for a block arrow body given its two shafts, s0 and s1: the body width, the
 * centre line, whether the shafts are parallel or overlap, and how a head's span compares to the
 * width. Bad geometry gives -1 or an empty LineF rather than an error.
 */
#include "recognition/analysis/arrows/BlockBody.h"

#include <algorithm>
#include <cmath>

#include "recognition/algorithms/SegmentTests.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {
namespace ArrowAnalyzers {

namespace {

// Where the perpendicular to s0 through its start meets s1's line.
PointF crossingOnSecond(const LineF& s0, const LineF& s1)
{
    return s1.getCrossPoint(s0.getPerpendicularLine(s0.getStartPoint()));
}

} // namespace

// The width is measured along the perpendicular to s0 at its start. It is -1 when that crossing or
// the start point is invalid, or when the distance is not finite.
float bodyWidth(const LineF& s0, const LineF& s1)
{
    const PointF crossing = crossingOnSecond(s0, s1);
    if (!crossing.isValid() || !s0.getStartPoint().isValid())
        return -1.0f;
    const float width = s0.getStartPoint().distanceTo(crossing);
    return std::isfinite(width) ? width : -1.0f;
}

LineF midAxis(const LineF& s0, const LineF& s1)
{
    if (bodyWidth(s0, s1) < 0)
        return LineF();
    // Example: s0 from (0,0) to (10,0) and s1 along y=4 give the crossing (0,4). The axis then
    // starts at (0,2) and ends at (10,2), with s0's direction and length.
    const PointF start = (s0.getStartPoint() + crossingOnSecond(s0, s1)) * 0.5f;
    return LineF(start, start + (s0.getEndPoint() - s0.getStartPoint()));
}

LineF footMidAxis(const LineF& s0, const LineF& s1)
{
    if (!s0.isValid() || !s1.isValid())
        return LineF();
    // Uses s0's start projected onto s1 rather than the perpendicular crossing, so a failed
    // crossing does not empty this axis.
    const PointF start = (s0.getStartPoint() + s1.getPointProjection(s0.getStartPoint())) * 0.5f;
    return LineF(start, start + (s0.getEndPoint() - s0.getStartPoint()));
}

bool shaftsParallel(const LineF& s0, const LineF& s1, float angle)
{
    if (!RecognitionAlgorithms::areParallel(s0, s1, angle))
        return false;
    const int side = s0.getHalfPlaneIndex(s1.getStartPoint());
    // Both ends of s1 must lie strictly on the same side of s0's line, so crossing or touching
    // shafts fail.
    return side != 0 && side == s0.getHalfPlaneIndex(s1.getEndPoint());
}

bool shaftsOverlap(const LineF& s0, const LineF& s1, float ratio)
{
    const LineF overlap = s0.getOverlappedLineSegment(s1);
    if (!overlap.isValid())
        return false;
    // The overlap must exceed `ratio` times the shorter shaft.
    return overlap.getLength() > ratio * std::min(s0.getLength(), s1.getLength());
}

bool headWidthDiffers(const ArrowHead& head, float bodyWidth, float ratio)
{
    // A width that is zero, negative or NaN never differs.
    if (!(bodyWidth > 0))
        return false;
    const float r = head.barb1.distanceTo(head.barb2) / bodyWidth;
    // Example: ratio 1.5, width 4 and barbs 8 apart give r = 2, which is above 1.5, so the widths
    // differ.
    return r < 1 / ratio || r > ratio;
}

} // namespace ArrowAnalyzers
} // namespace SmartLines
} // namespace Recognition
} // namespace Vek
