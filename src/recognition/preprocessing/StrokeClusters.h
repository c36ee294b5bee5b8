#ifndef VEK_RECOGNITION_PREPROCESSING_STROKECLUSTERS_H
#define VEK_RECOGNITION_PREPROCESSING_STROKECLUSTERS_H

#include <set>
#include <vector>

#include "geometry/Rect.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

// Strokes drawn close to each other, in drawing order: bounds[i] is the box of
// stroke i. Two groups merge when their boxes, grown by `margin` each, overlap and
// their stroke numbers are at most 4 apart. Groups come back in the order of their
// smallest stroke number.
std::vector<std::set<size_t>> clusterStrokes(const std::vector<RectF>& bounds, float margin);

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek

#endif
