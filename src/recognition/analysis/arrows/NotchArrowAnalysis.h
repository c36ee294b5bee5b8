#ifndef VEK_RECOGNITION_ANALYSIS_ARROWS_NOTCHARROWANALYSIS_H
#define VEK_RECOGNITION_ANALYSIS_ARROWS_NOTCHARROWANALYSIS_H

#include "geometry/Line.h"
#include "geometry/ShapeInfo.h"
#include "recognition/analysis/arrows/ArrowHead.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {
namespace ArrowAnalyzers {

// The parameters of the notched block arrow, in the order the notch-arrow analyzer
// holds them (lengths in input units, angles in radians). The analysis reads the last
// seven; the acceptance test of the composite analyzer reads the others.
struct NotchArrowParameters {
    float bisectorAngle = 0.7853982f;  // 45°: both V shapes' bisectors against the mid-axis
    float wedgeAngle = 0.43633232f;    // 25°: half-angle of the head's wedge
    float stripDivisor = 0.3f;         // barbs lie within |b| / this of the shafts
    float shaftAngle = 0.61086524f;    // 35°: the two shafts parallel within this
    float minBodyHalfWidth = 8.0f;     // a body never thinner than 2 × this
    float headMargin = 4.0f;           // the head overhangs the body by at least 2 × this on each side
    float minBodyLength = 8.0f;        // body left between the head's base and the notch
    float headBandFactor = 0.15f;      // the head's barbs leave the central band of this × the body
    float minHeadLength = 16.0f;       // a head never shorter than this
    float chevronStripDivisor = 7.0f;  // chevron: barbs within (b / stripDivisor) / this of the shafts
    float minNotchDepth = 20.0f;       // the tail corners stay at least this behind the notch
};

// Relevance of the notch-arrow and chevron results.
constexpr float NOTCH_ARROW_RELEVANCE = 0.6f;

// The notch-arrow analysis: the ideal outline of a block arrow with a notched tail,
// from its two long sides s0, s1, the head V (tip in the middle) and the notch V
// (notch in the middle). With `allowChevron`, a head no wider than the body gives a
// Chevron of six corners, the drawn notch first; otherwise a NotchArrow of eight
// corners: tip, barb, junction, tail corner, notch, and the mirrored three. Relevance
// NOTCH_ARROW_RELEVANCE. Always a ShapeInfo; its points are finite whenever the input
// points are finite and small enough that their sums do not overflow. When the tip and
// the notch project onto the same point, the axis runs along s0 instead.
ShapeInfo analyzeNotchArrow(const NotchArrowParameters& parameters, const LineF& s0, const LineF& s1,
                            const ArrowHead& head, const ArrowHead& notch, bool allowChevron);

// Mirror completion of a half outline H0 … Hk: the half followed by the reflections of
// Hk−1 … H1 about the line H0 → Hk (through H0 when H0 = Hk). 2k points; a half of
// fewer than three points comes back unchanged.
PointFVector completeByMirror(const PointFVector& half);

} // namespace ArrowAnalyzers
} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
