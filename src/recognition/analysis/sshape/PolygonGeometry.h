#ifndef VEK_RECOGNITION_ANALYSIS_SSHAPE_POLYGONGEOMETRY_H
#define VEK_RECOGNITION_ANALYSIS_SSHAPE_POLYGONGEOMETRY_H

#include "geometry/Point.h"

namespace Vek {
namespace Recognition {
namespace SShape {

// The mean of the points (summed in double); (0, 0) for none.
PointF meanPoint(const PointFVector& points);
// v scaled to length 1; (0, 0) for a zero or non-finite length.
PointF unitVector(const PointF& v);
// The unit normal of the unit vector u that points to the side of `side` (the left
// normal when `side` lies on the line).
PointF normalToward(const PointF& u, const PointF& side);
// v turned by `angle` radians (counter-clockwise in x-right, y-up axes).
PointF rotateBy(const PointF& v, float angle);
// The foot of p on the infinite line through a and b (a when a = b).
PointF footOnLine(const PointF& p, const PointF& a, const PointF& b);
// Cosine of the angle between u and v; 0 when either is zero.
float cosBetween(const PointF& u, const PointF& v);
// A cosine clamped into [−1, 1] so that acos stays defined.
float clampCos(float c);

} // namespace SShape
} // namespace Recognition
} // namespace Vek

#endif
