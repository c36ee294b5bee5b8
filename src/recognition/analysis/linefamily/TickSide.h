#ifndef VEK_RECOGNITION_ANALYSIS_LINEFAMILY_TICKSIDE_H
#define VEK_RECOGNITION_ANALYSIS_LINEFAMILY_TICKSIDE_H

#include <cstddef>

#include "geometry/Point.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

// One side of a tick (the points from an end to the corner, or on to the other end)
// as the tick analyzer measures it.
struct TickSide {
    bool acceptable = false;
    float length = 0;       // along its pieces
    float chordLength = 0;  // end to end
};

// Simplifies the side points[first … last] (not cyclic) into pieces and accepts it
// when it has 1 to 4 pieces that run on in one direction without zigzagging and
// bulge no more than 0.7 × cornerDepth off its chord.
TickSide measureTickSide(const PointFVector& points, size_t first, size_t last, float cornerDepth);

// How much longer than its chord a side of the given chord length may be.
float tickStraightnessLimit(float chordLength, float ppi);

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
