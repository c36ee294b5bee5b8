#ifndef VEK_BEAUTIFIER_OUTLINEPOSITION_H
#define VEK_BEAUTIFIER_OUTLINEPOSITION_H

#include "beautifier/OutlinePrimitive.h"

namespace Vek {
namespace Beautifier {

// A place on one outline primitive, kept as a parameter so that it follows the primitive
// when the object moves.
struct OutlinePosition {
    // Line: the squared fraction of the way from start to end, in [0, 1]. Arc: the
    // fraction of its sweep, in [0, 1]. Curve: the curve parameter, in [0, 1].
    float parameter = 0;
    // The point at that parameter when it was found.
    PointF point;
};

// The point of the primitive nearest to p (an arc or curve searched by sampling, then
// refined). An unset primitive, or a p that is not finite, gives parameter 0 and the
// infinite point.
OutlinePosition nearestOutlinePosition(const OutlinePrimitive& primitive, const PointF& p);

// The point at a stored parameter: start + (end − start)·√t on a line, the point at
// fraction t of an arc's sweep, the curve point at t. The infinite point for an unset
// primitive or a parameter outside [0, 1].
PointF outlinePointAt(const OutlinePrimitive& primitive, float parameter);

} // namespace Beautifier
} // namespace Vek

#endif
