#ifndef VEK_RECOGNITION_ALGORITHMS_LINEFIT_H
#define VEK_RECOGNITION_ALGORITHMS_LINEFIT_H

#include "geometry/Line.h"

namespace Vek {
namespace RecognitionAlgorithms {

// Total-least-squares line of the points, running from the smallest to the largest
// projection (oriented from the first point towards the last). Invalid (infinite
// ends) when the points have no extent or are not finite.
LineF fitLine(const PointFVector& points);

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
