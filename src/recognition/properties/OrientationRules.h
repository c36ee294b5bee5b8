#ifndef VEK_RECOGNITION_PROPERTIES_ORIENTATIONRULES_H
#define VEK_RECOGNITION_PROPERTIES_ORIENTATIONRULES_H

#include <cstddef>
#include <utility>

#include "geometry/Point.h"

namespace Vek {
namespace Recognition {

// The edge points[first] -> points[second] that gives a shape its orientation.
typedef std::pair<size_t, size_t> OrientationEdge;

// Angle: the arm p0→p1 or p1→p2 closer to an axis, as (a, a + 1). With fewer than
// three points only the arms that exist compete; (0, 0) without any arm.
OrientationEdge armEdge(const PointFVector& points);

// The closed polygon's edge closest to an axis (either axis), as (b, (b + 1) mod n);
// (0, 0) with fewer than two points.
OrientationEdge edgeNearestAxis(const PointFVector& points);

// The same against the horizontal only.
OrientationEdge edgeNearestHorizontal(const PointFVector& points);

// Star5: the edge of the pentagon of its tips p0, p2, .. p8 closest to the
// horizontal, in point indices. A shorter list uses the tips it has; (0, 0) with
// fewer than two tips.
OrientationEdge starFiveEdge(const PointFVector& points);

// Star6: the edge of the quadrilateral p0, p2, p4, p6 closest to an axis, in
// point indices; shorter lists as for starFiveEdge.
OrientationEdge starSixEdge(const PointFVector& points);

} // namespace Recognition
} // namespace Vek

#endif
