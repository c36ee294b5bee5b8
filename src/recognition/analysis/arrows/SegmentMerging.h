#ifndef VEK_RECOGNITION_ANALYSIS_ARROWS_SEGMENTMERGING_H
#define VEK_RECOGNITION_ANALYSIS_ARROWS_SEGMENTMERGING_H

#include "geometry/Line.h"
#include "recognition/analysis/arrows/CompositeArrowsParameters.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

// One segment for two. Without `jointTouched`: a line between the two directions,
// weighted toward the longer segment, through a point between their midpoints, spanning
// the projections of their common bounding box. With it (a third segment touches the
// joint): from the end of `first` farther from the crossing of the two lines to the end
// of `second` farther from it. The result may have zero length or be invalid; the
// merge drops such a segment.
LineF joinSegments(const LineF& first, const LineF& second, bool jointTouched);

// Joins segments that continue each other across a small gap, then segments that lie
// along each other, until no pair merges. Segments of zero length or with non-finite
// ends (given, or made by a join) are dropped.
void mergeSegments(LinesFVector& segments, const CompositeArrowsParameters& parameters);

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
