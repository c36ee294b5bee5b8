#ifndef VEK_SHAPEPATH_CUBICTANGENTPOINTS_H
#define VEK_SHAPEPATH_CUBICTANGENTPOINTS_H

#include "geometry/Point.h"

namespace Vek {
namespace Recognition {

// The points of the cubic Bézier curve q0 … q3 at the parameters in [0, 1] where its
// tangent is parallel to `direction` (at most two): where a curve bulges furthest across
// that direction. None for a direction of zero length or a curve without such a point.
PointFVector cubicPointsParallelTo(const PointF& q0, const PointF& q1, const PointF& q2, const PointF& q3,
                                   const PointF& direction);

// turnedBox of `fixed` and of the curves' bulges: the curves are groups of four controls
// q0 … q3, and a bulge is where a curve's tangent is parallel to its own chord q0 → q3
// (`chordDirection`) or to `direction`. The quads of waves and documents.
PointFVector turnedCurveBox(const PointFVector& fixed, const PointFVector& curveControls, float angle,
                            const PointF& pivot, bool chordDirection, const PointF& direction);

// The box of the points in the frame turned by `angle` radians about `pivot`, its corners
// (left-top, right-top, right-bottom, left-bottom) turned back.
PointFVector turnedBox(const PointFVector& points, float angle, const PointF& pivot);

// `p` turned by `angle` radians about `pivot`.
PointF turnedAbout(const PointF& p, float angle, const PointF& pivot);

} // namespace Recognition
} // namespace Vek

#endif
