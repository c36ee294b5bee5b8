#ifndef VEK_RECOGNITION_ANALYSIS_ARROWS_HEADPLACEMENT_H
#define VEK_RECOGNITION_ANALYSIS_ARROWS_HEADPLACEMENT_H

#include "geometry/Line.h"
#include "recognition/analysis/arrows/ArrowHead.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {
namespace ArrowAnalyzers {

// The tests that place a head against its shaft. The line arrows pass their shaft; the
// block arrows pass their mid-axis (and, for the wedge, their two shafts). A shaft is
// used "oriented from the tip": starting at its end nearer the head's tip.

// Unit direction from the tip into the V's opening (the sum of the unit vectors toward
// the barbs, normalized); (0, 0) when a barb lies on the tip or the barbs are opposite.
PointF headBisector(const ArrowHead& head);

// The bisector as a line from the tip; an invalid line when the bisector is (0, 0).
LineF bisectorLine(const ArrowHead& head);

// Width: minRatio × |shaft| ≤ |B1 − B2| ≤ maxRatio × |shaft|.
bool headWidthFits(const LineF& shaft, const ArrowHead& head, float minRatio, float maxRatio);

// Direction: the bisector is parallel to the shaft within `angle` radians.
bool headAlongShaft(const LineF& shaft, const ArrowHead& head, float angle);

// p lies on the open side of the V: no farther from B1 + B2 − T than from 3T − B1 − B2.
bool liesOnOpenSide(const PointF& p, const ArrowHead& v);

// Pointing: F0 is the tip's foot on the shaft's line, F1 the first barb's (the second
// barb's when the first lies within 0.1 of F0); P = F0 + |shaft| × unit(F1 − F0) must
// lie on the head's open side. False when both barb feet lie within 0.1 of F0.
bool headPointsAlongShaft(const LineF& shaft, const ArrowHead& head);

// Balance: the barbs lie on opposite sides of the shaft's line; their feet on the
// segment from the tip's foot to the point at `pointFraction` of the shaft from its
// tip-side end lie on that segment, and the ratio of their squared distances from it is
// within [1 / maxRatio, maxRatio].
bool headBalanced(const LineF& shaft, const ArrowHead& head, float pointFraction, float maxRatio);

// The wedge in which a tip must lie: its apex P is at `apexFraction` of the axis from
// the tip-side end, its rays leave at ±halfAngle (radians) around the axis direction
// toward the tip, and the tip is at most `reach` from P.
struct WedgeShape {
    float apexFraction;
    float halfAngle;
    float reach;
};

// Arrows let the tip reach twice the shaft's length (the longer shaft's for a block
// arrow) from the wedge's apex.
constexpr float WEDGE_REACH_FACTOR = 2.0f;

// Wedge around one shaft: the rays leave from P itself.
bool tipInWedge(const LineF& axis, const PointF& tip, const WedgeShape& wedge);

// Wedge around a block arrow's mid-axis: each ray leaves from the foot of P on one shaft
// line, turned outward, and the tip lies on the tip side of the line joining the two
// feet (when they are more than 0.1 apart).
bool tipInWedge(const LineF& axis, const LineF& s0, const LineF& s1, const PointF& tip, const WedgeShape& wedge);

// Span: each head's span runs from its tip along its bisector to the farther of its two
// barb feet on the bisector. Projected on the axis, the two spans must not overlap and
// their far ends must lie more than `fraction` × |axis| apart.
bool spansApart(const LineF& axis, const ArrowHead& first, const ArrowHead& second, float fraction);

} // namespace ArrowAnalyzers
} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
