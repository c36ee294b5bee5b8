#ifndef VEK_RECOGNITION_ANALYSIS_CALLOUT_OVALCALLOUTTAIL_H
#define VEK_RECOGNITION_ANALYSIS_CALLOUT_OVALCALLOUTTAIL_H

#include <cstddef>

#include "recognition/algorithms/ShapePartsInfo.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

// The tail of an oval callout drawn in one stroke, as indexes into the figure's points.
struct OvalCalloutTail {
    size_t first = 0;     // where the tail leaves the ellipse (ia)
    size_t tip = 0;       // its sharpest corner (it)
    size_t last = 0;      // where it returns to the ellipse (ib)
    bool narrow = false;  // spans three simplified corners with a tip above 80°
};

// Finds the tail: the outline of curves and a few lines is simplified into corners; the
// sharpest convex corner (at most 110°) is the tip, and the farthest concave corners
// within a quarter of the outline on either side of it (its neighbours when there are
// none) are where the tail starts and ends; both arms must be nearly straight. False
// when the figure is not such an outline, has no concave corner, or the tail is too wide.
bool findOvalCalloutTail(const RecognitionAlgorithms::ShapePartsInfo& parts, OvalCalloutTail& tail);

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
