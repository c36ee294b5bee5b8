#ifndef VEK_BEAUTIFIER_FINITEBOX_H
#define VEK_BEAUTIFIER_FINITEBOX_H

#include <cmath>

#include "geometry/Rect.h"

namespace Vek {
namespace Beautifier {

// True when no edge of the box is NaN or infinite: a shape with such a box is left out
// of the stages that compare boxes.
inline bool isFiniteBox(const RectF& box)
{
    return std::isfinite(box.left) && std::isfinite(box.top) && std::isfinite(box.right) &&
           std::isfinite(box.bottom);
}

} // namespace Beautifier
} // namespace Vek

#endif
