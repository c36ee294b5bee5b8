#ifndef VEK_SMOOTHING_SMOOTHINGBREAKPOINTS_H
#define VEK_SMOOTHING_SMOOTHINGBREAKPOINTS_H

#include <cstddef>
#include <vector>

#include "geometry/Point.h"

namespace Vek {
namespace Recognition {

// A point index where one smoothed piece ends and the next begins; `sharp` tells
// whether the stroke turns there like a corner.
struct SmoothingBreakpoint {
    size_t index;
    bool sharp;
};

typedef std::vector<SmoothingBreakpoint> SmoothingBreakpointVector;

// Breakpoints of a stroke without consecutive duplicates (at least two points, all
// finite): recursive splitting with the tolerance, each interior breakpoint moved to
// the farthest point between its neighbours, then the sharpness of each one: the
// first and last are sharp, an interior one when the directions to the points at
// arc distance `samplingDistance` before and after it bend by more than
// `cornerAngle` (radians) away from a straight continuation.
SmoothingBreakpointVector findSmoothingBreakpoints(const PointFVector& points, float tolerance,
                                                   double samplingDistance, double cornerAngle);

} // namespace Recognition
} // namespace Vek

#endif
