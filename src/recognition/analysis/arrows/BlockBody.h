#ifndef VEK_RECOGNITION_ANALYSIS_ARROWS_BLOCKBODY_H
#define VEK_RECOGNITION_ANALYSIS_ARROWS_BLOCKBODY_H

#include "geometry/Line.h"
#include "recognition/analysis/arrows/ArrowHead.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {
namespace ArrowAnalyzers {

// The body of a block arrow is given by two shafts, the drawn long sides S0 and S1.

// Body width b: the distance from s0's start to s1's line, measured along the
// perpendicular to s0 through s0's start. Input units, ≥ 0; −1 when that perpendicular
// does not meet s1's line (a degenerate shaft, or s1 perpendicular to s0) or the
// distance is not finite.
float bodyWidth(const LineF& s0, const LineF& s1);

// The mid-axis: the parallel to s0, as long as s0, through the midpoint between s0's
// start and the perpendicular's crossing with s1's line. An invalid line when the body
// width is undefined.
LineF midAxis(const LineF& s0, const LineF& s1);

// The same parallel through the midpoint between s0's start and its foot on s1's line
// (the two differ when the shafts are not parallel). Invalid for a degenerate shaft.
LineF footMidAxis(const LineF& s0, const LineF& s1);

// The shafts are parallel within `angle` (radians) and s1 lies wholly on one side of s0.
bool shaftsParallel(const LineF& s0, const LineF& s1, float angle);

// The shafts overlap along their lines by more than `ratio` × the shorter shaft.
bool shaftsOverlap(const LineF& s0, const LineF& s1, float ratio);

// The head's width |B1 − B2| over the body width lies outside [1 / ratio, ratio]: the
// head is clearly wider or narrower than the body. False for a body width ≤ 0.
bool headWidthDiffers(const ArrowHead& head, float bodyWidth, float ratio);

} // namespace ArrowAnalyzers
} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
