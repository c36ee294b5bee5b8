#ifndef VEK_BEAUTIFIER_MIDPOINT_H
#define VEK_BEAUTIFIER_MIDPOINT_H

#include "geometry/Point.h"

namespace Vek {
namespace Beautifier {

// The point half-way between a and b, summed in double so that two finite points
// near the float range still give a finite midpoint.
inline PointF midpoint(const PointF& a, const PointF& b)
{
    return PointF(static_cast<float>((double(a.x) + double(b.x)) / 2),
                  static_cast<float>((double(a.y) + double(b.y)) / 2));
}

} // namespace Beautifier
} // namespace Vek

#endif
