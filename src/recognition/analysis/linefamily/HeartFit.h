#ifndef VEK_RECOGNITION_ANALYSIS_LINEFAMILY_HEARTFIT_H
#define VEK_RECOGNITION_ANALYSIS_LINEFAMILY_HEARTFIT_H

#include "geometry/Point.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

// Does the drawing read as an upright heart (lobes at the top, y growing
// downwards)? Its extrema of x and y, reduced to a coarse closed polygon, must come
// in the heart's order: x-minimum, then the two lobe tops with the notch between
// them and the right side, then the bottom point (or the same the other way round).
// The four corners of the points' box (left-top, right-top, right-bottom,
// left-bottom) when it does, else an empty list.
PointFVector fitHeart(const PointFVector& points);

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
