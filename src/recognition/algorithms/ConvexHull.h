#ifndef VEK_RECOGNITION_ALGORITHMS_CONVEXHULL_H
#define VEK_RECOGNITION_ALGORITHMS_CONVEXHULL_H

#include <utility>

#include "geometry/Point.h"

namespace Vek {
namespace RecognitionAlgorithms {

// Indexes of the hull vertices in order around the hull (QuickHull from the lowest
// and the highest point, with an explicit stack); all indexes with fewer than 3 points.
SizeTVector convexHull(const PointFVector& points);

// The cyclically consecutive hull vertices lying farthest apart, swapped unless
// the points run counter-clockwise. (0, 0) without points.
std::pair<size_t, size_t> longestHullEdge(const PointFVector& points);

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
