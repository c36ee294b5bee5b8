#ifndef VEK_RECOGNITION_ANALYSIS_ARROWS_HEADPAIRING_H
#define VEK_RECOGNITION_ANALYSIS_ARROWS_HEADPAIRING_H

#include "geometry/Line.h"
#include "recognition/analysis/arrows/ArrowHead.h"
#include "recognition/analysis/arrows/CompositeArrowsParameters.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

// The segments of a batch sorted into shafts, heads (pairs of barb segments) and the
// barb candidates no head uses.
struct ArrowParts {
    LinesFVector shafts;                     // the longest segment first, then in list order
    ArrowAnalyzers::ArrowHeadVector heads;   // in the order they were chosen
    LinesFVector leftovers;                  // in list order
};

// Sorts the segments: the longest and every long segment parallel to it are shafts,
// the others barb candidates; pairs of barb candidates forming a V whose bisector runs
// along a shaft become head candidates, and those whose tips lie nearest a shaft line
// become heads. False (parts empty) when there is no segment of length 0.1 or more.
bool classifySegments(const LinesFVector& segments, const CompositeArrowsParameters& parameters, ArrowParts& parts);

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
