#ifndef VEK_RECOGNITION_ALGORITHMS_POLYGONCONTAINS_H
#define VEK_RECOGNITION_ALGORITHMS_POLYGONCONTAINS_H

#include "geometry/Point.h"

namespace Vek {
namespace RecognitionAlgorithms {

// Ray-crossing parity test; the ray turns by 10° whenever it touches a vertex.
bool polygonContains(const PointFVector& polygon, const PointF& p);

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
