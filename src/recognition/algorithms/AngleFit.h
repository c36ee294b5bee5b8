#ifndef VEK_RECOGNITION_ALGORITHMS_ANGLEFIT_H
#define VEK_RECOGNITION_ALGORITHMS_ANGLEFIT_H

#include <cstddef>

#include "geometry/Point.h"
#include "recognition/algorithms/Corner.h"

namespace Vek {
namespace RecognitionAlgorithms {

// A corner with two straight arms over first … last (cyclic); no corner (three
// infinite points) when the run does not bend like one.
Corner fitAngle(const PointFVector& points, size_t first, size_t last);

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
