#ifndef VEK_RECOGNITION_ALGORITHMS_CLOSINGLOOPTRIM_H
#define VEK_RECOGNITION_ALGORITHMS_CLOSINGLOOPTRIM_H

#include "geometry/Point.h"

namespace Vek {
namespace RecognitionAlgorithms {

// Cuts what a closed figure drew beyond its closing crossing: when the largest loop
// between two occurrences of a self-crossing is more than ratio of the stroke's
// length, returns [X] + the samples of the loop + [X]; otherwise the stroke unchanged.
PointFVector trimClosingLoop(const PointFVector& stroke, float ratio);

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
