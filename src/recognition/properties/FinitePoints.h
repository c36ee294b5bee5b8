#ifndef VEK_RECOGNITION_PROPERTIES_FINITEPOINTS_H
#define VEK_RECOGNITION_PROPERTIES_FINITEPOINTS_H

#include <cmath>

#include "geometry/Point.h"

namespace Vek {
namespace Recognition {

// True when no coordinate is NaN or infinite. The curved shapes check it before
// computing with their points, so that a NaN never spreads into a drawing.
inline bool allPointsFinite(const PointFVector& points)
{
    for (const PointF& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return false;
    }
    return true;
}

} // namespace Recognition
} // namespace Vek

#endif
