#ifndef VEK_RECOGNITION_ANALYSIS_ARROWS_LEFTOVERABSORPTION_H
#define VEK_RECOGNITION_ANALYSIS_ARROWS_LEFTOVERABSORPTION_H

#include "recognition/analysis/arrows/CompositeArrowsParameters.h"
#include "recognition/analysis/arrows/HeadPairing.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

// Removes from parts.leftovers the segments that belong to a head after all: those
// lying over the head's footprint on a shaft, no farther from the shaft than its
// barbs, and running along one of its barbs (more loosely for `splits`, the halves of
// curved primitives). With two shafts, a leftover that crosses a shaft steeply where a
// barb line ends (a block arrow's base) is not absorbed for that shaft.
void absorbLeftovers(ArrowParts& parts, const LinesFVector& splits, const CompositeArrowsParameters& parameters);

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
