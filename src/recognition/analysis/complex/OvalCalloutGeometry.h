#ifndef VEK_RECOGNITION_ANALYSIS_COMPLEX_OVALCALLOUTGEOMETRY_H
#define VEK_RECOGNITION_ANALYSIS_COMPLEX_OVALCALLOUTGEOMETRY_H

#include "geometry/Point.h"
#include "recognition/algorithms/Conic.h"

namespace Vek {
namespace Recognition {
namespace ShapeAnalysis {

// The ellipse inscribed in an oval callout's body rectangle P0..P3.
struct BodyEllipse {
    PointF centre;                      // midpoint of P0 and P2
    PointF major;                       // the longer half-axis vector, from the centre to a side's midpoint
    float minor = 0;                    // length of the other half-axis
    RecognitionAlgorithms::Conic conic;  // Conic::fromAxes(centre, major, minor)
};

// The ellipse of the rectangle corners: half-axes from the centre to the midpoints of
// P1P2 and of P0P1, the longer one (P1P2's on a tie) the major. False when there are
// fewer than four corners, one is not finite or a half-axis has zero length.
bool bodyEllipse(const PointFVector& corners, BodyEllipse& ellipse);

// The seven points of an oval callout (the layout of the OvalCallout properties): the
// body corners P0..P3, the two points where the outline leaves the ellipse for the tail,
// π/16 either side of the tip's parametric angle, and the tip. The ellipse has its centre
// at the midpoint of P0 and P2, its half-axis a = |P0P1|/2 along P0→P1 and b = |P1P2|/2
// across. Empty when there are fewer than four corners, a point is not finite or a or b
// is zero (no ellipse to put the tail on).
PointFVector ovalCalloutPoints(const PointFVector& corners, const PointF& tip);

} // namespace ShapeAnalysis
} // namespace Recognition
} // namespace Vek

#endif
