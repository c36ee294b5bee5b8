#ifndef VEK_RECOGNITION_ALGORITHMS_CONICFIT_H
#define VEK_RECOGNITION_ALGORITHMS_CONICFIT_H

#include "geometry/Point.h"
#include "recognition/algorithms/Conic.h"

namespace Vek {
namespace RecognitionAlgorithms {

// Least-squares ellipse through the points (direct fit under 4AC − B² = 1; the exact
// conics through the points when they have any). Returns false, leaving `conic`
// empty, when no candidate is an ellipse. Callers normalize the points into the unit
// box first: the scatter matrix is held in single precision.
bool fitConic(const PointFVector& points, Conic& conic);

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
