#ifndef VEK_RECOGNITION_ANALYSIS_ARROWS_HEADFITSBODY_H
#define VEK_RECOGNITION_ANALYSIS_ARROWS_HEADFITSBODY_H

#include "geometry/Line.h"
#include "recognition/analysis/arrows/ArrowHead.h"
#include "recognition/analysis/arrows/HeadPlacement.h"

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

// The limits of a block arrow's head (angles in radians).
struct BlockHeadLimits {
    float bisectorAngle;   // the mid-axis parallel to the head's bisector within this
    float stripTolerance;  // half-width of the strips around the sides that hold the barbs
    float bandFactor;      // the barbs leave the band of this × the body
    float widthRatio;      // head and body widths differ by more than this factor
    float wedgeApex;       // the tip's wedge has its apex this fraction into the mid-axis
    float wedgeAngle;      // and this half-angle; it reaches twice the longer side
};

// The tests of a block arrow's head against its sides s0, s1 of body width b, in order:
// direction along the mid-axis, pointing away from the body, the head-fits-body test
// (barbs beyond the sides), a width clearly unlike the body's, and the tip's wedge.
bool blockHeadFits(const LineF& s0, const LineF& s1, const ArrowHead& head, float b, const BlockHeadLimits& limits);

} // namespace ArrowAnalyzers
} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
