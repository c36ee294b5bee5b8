#ifndef VEK_GEOMETRY_CIRCULARARC_H
#define VEK_GEOMETRY_CIRCULARARC_H

#include "geometry/Point.h"

namespace Vek {
namespace Recognition {

// A circular arc given by three of its points, with the circle they define.
struct CircularArc {
    PointF start;
    PointF middle;
    PointF end;
    PointF centre;  // the infinite point when the three points have no circle
    PointF apex;    // circle point on the chord's perpendicular bisector, on the middle point's side
    float radius;   // FLT_MAX without a centre

    CircularArc(const PointF& start, const PointF& middle, const PointF& end);

    bool hasCentre() const;
    // Length from start through middle to end; the chord without a centre.
    float length() const;
};

// Length of the arc from s through m to e.
float arcLength(const PointF& s, const PointF& m, const PointF& e);

} // namespace Recognition
} // namespace Vek

#endif
