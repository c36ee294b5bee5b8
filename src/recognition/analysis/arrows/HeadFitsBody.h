#ifndef VEK_RECOGNITION_ANALYSIS_ARROWS_HEADFITSBODY_H
#define VEK_RECOGNITION_ANALYSIS_ARROWS_HEADFITSBODY_H

#include "geometry/Line.h"
#include "recognition/analysis/arrows/ArrowHead.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {
namespace ArrowAnalyzers {

// Does the V sit on the body given by the shafts s0, s1? Each barb must lie strictly
// inside the strip of half-width `tolerance` around its own shaft's line. With
// `outsideBody` set (a head), each barb must also lie beyond its shaft (away from the
// other shaft), and the two may not both stay inside the central band of `factor` ×
// the body; without it (a notch), the barbs are assigned to the shafts by side only.
// A tip on a shaft's line (within 1.0) decides by the distances of tip and barbs alone.
bool headFitsBody(const LineF& s0, const LineF& s1, const ArrowHead& v, float tolerance, bool outsideBody,
                  float factor);

} // namespace ArrowAnalyzers
} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
