#ifndef VEK_SMOOTHING_SMOOTHINGPIECE_H
#define VEK_SMOOTHING_SMOOTHINGPIECE_H

#include <cstddef>
#include <vector>

#include "geometry/Point.h"

namespace Vek {
namespace Recognition {

// One piece of a smoothed stroke: a line (its two end points) or a cubic Bézier
// curve (its four control points).
struct SmoothingPiece {
    enum Kind { LINE = 0, CURVE = 1 };

    Kind kind;
    PointFVector points;
};

typedef std::vector<SmoothingPiece> SmoothingPieceVector;

// The piece between the breakpoints first and last of a stroke whose consecutive
// points differ (indexes within range). It is a line when both ends are sharp and the
// points between stay close to the chord (mean squared distance at most
// (lineTolerance × chord)²), otherwise the least-squares cubic through
// p_first … p_last; when that fit fails, the cubic whose inner control points
// divide the chord in thirds.
SmoothingPiece makeSmoothingPiece(const PointFVector& points, size_t first, size_t last, bool firstSharp,
                                  bool lastSharp, double lineTolerance);

// Two curves meeting at a smooth breakpoint: turns the inner control points next to
// the joint onto one line through it, so the curves share their tangent there.
// Nothing changes when either piece is a line or the directions are degenerate.
void alignSmoothJoint(SmoothingPiece& before, SmoothingPiece& after);

} // namespace Recognition
} // namespace Vek

#endif
