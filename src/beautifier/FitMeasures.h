#ifndef VEK_BEAUTIFIER_FITMEASURES_H
#define VEK_BEAUTIFIER_FITMEASURES_H

#include <cstddef>

#include "geometry/Point.h"
#include "recognition/analysis/sshape/PolygonGeometry.h"

namespace Vek {
namespace Beautifier {

// The measures the shape fits share.

// ((1 − x/xmax) + min(a, b)/max(a, b))/2 for 0 <= x <= xmax, else 0: how near the centres
// are and how alike two lengths are. 0 too when xmax is not positive or when a length is
// negative, not finite, or both are 0 (nothing to compare).
float fitScore(double x, double xmax, double a, double b);
// The same with two pairs of lengths, each compared on its own, over 3.
float fitScore3(double x, double xmax, double a1, double b1, double a2, double b2);

// The turns that align an edge of the fitted shape (direction u) with an edge of the
// reference (direction v): the first levels u, the second (negated when applied) turns
// level onto v. Each is the angle from its edge's line to the x axis, in [−π/2, π/2];
// when they have opposite signs one of them is flipped: the first when u is nearly
// upright (|u.x| < 0.1 of its length), else the second when v is.
struct RotationAngles {
    float first = 0;
    float second = 0;
};
// False (angles 0) when a direction has no length or is not finite.
bool rotationAngles(const PointF& u, const PointF& v, RotationAngles& angles);

// |sin| and |cos| of the angle between two directions; NaN when one has no length.
double absSine(const PointF& u, const PointF& v);
double absCosine(const PointF& u, const PointF& v);
// Within 10° of each other, either way round.
bool areParallel(const PointF& u, const PointF& v);

// The mean of the points, summed in double; (0, 0) for none.
using Recognition::SShape::meanPoint;
// v turned about the origin by `angle` radians (towards +y).
using Recognition::SShape::rotateBy;
// The unit vector along v; false (and (0, 0)) for a vector of no length or not finite.
bool unitVector(const PointF& v, PointF& unit);
// |v|, in double.
double lengthOf(const PointF& v);
// Strictly between the two ratios (a NaN is not).
bool withinRatios(double ratio, double lowest, double highest);

} // namespace Beautifier
} // namespace Vek

#endif
