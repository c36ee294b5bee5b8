#ifndef VEK_RECOGNITION_PROPERTIES_LINESAMPLING_H
#define VEK_RECOGNITION_PROPERTIES_LINESAMPLING_H

#include "geometry/Point.h"

namespace Vek {
namespace Recognition {

// The polyline the Line properties of (from, to) draw with `count` points: evenly
// spaced from `from`; empty when it draws nothing (zero length, count below 1).
PointFVector sampleLine(const PointF& from, const PointF& to, int count);

// The first polyline of a generatePoints result, or an empty one.
PointFVector firstPolyline(const VectorPointFVectors& polylines);

// Appends `tail` to `polyline`.
void appendPoints(PointFVector& polyline, const PointFVector& tail);

} // namespace Recognition
} // namespace Vek

#endif
