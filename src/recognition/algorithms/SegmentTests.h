#ifndef VEK_RECOGNITION_ALGORITHMS_SEGMENTTESTS_H
#define VEK_RECOGNITION_ALGORITHMS_SEGMENTTESTS_H

#include "geometry/Line.h"
#include "geometry/Rect.h"

namespace Vek {
namespace RecognitionAlgorithms {

// 0 when an end of one segment lies on the other's line, +1 when they cross, −1 otherwise.
int segmentCrossing(const LineF& s1, const LineF& s2);

// 0 within the tolerance of the x axis, 1 of the y axis, else 2 (also for a zero-length segment).
int axisClass(const LineF& segment, float tolerance);

// Both valid and parallel within the tolerance (either orientation).
bool areParallel(const LineF& line1, const LineF& line2, float tolerance);

// The first and the last point lie within ratio × the larger side of the bounds.
bool endsClose(const PointFVector& points, const RectF& bounds, float ratio);

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
