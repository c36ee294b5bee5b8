#ifndef VEK_RECOGNITION_ALGORITHMS_CONVEXITY_H
#define VEK_RECOGNITION_ALGORITHMS_CONVEXITY_H

#include "geometry/Point.h"

namespace Vek {
namespace RecognitionAlgorithms {

// All turns of the polygon given by the indexed vertices bend the same way, turns
// within the tolerance (radians) counting as straight. True with fewer than 4 vertices.
bool isConvexPolygon(const PointFVector& points, const SizeTVector& indexes, float tolerance, bool closed);

// Convex when closed, and the fan from the leftmost vertex turns one way.
bool isStarConvex(const PointFVector& points, const SizeTVector& indexes, float tolerance);

// The closed polygon's shoelace sum Σ (x₂ − x₁)(y₂ + y₁) is not positive.
bool isCounterClockwise(const PointFVector& points);

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
