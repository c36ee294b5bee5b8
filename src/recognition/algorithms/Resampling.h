#ifndef VEK_RECOGNITION_ALGORITHMS_RESAMPLING_H
#define VEK_RECOGNITION_ALGORITHMS_RESAMPLING_H

#include <vector>

#include "geometry/Point.h"

namespace Vek {
namespace RecognitionAlgorithms {

// Arc lengths along a polyline.
struct CumulativeLengths {
    std::vector<double> lengths;   // from the first point to each point (0 for the first)
    std::vector<double> segments;  // of each step
    double total = 0;
};

CumulativeLengths cumulativeLengths(const PointFVector& points);

// Polyline length (in double, returned as float).
float polylineLength(const PointFVector& points);

// The point at arc length s along the polyline, given its cumulative lengths;
// `segment` is a search hint that is advanced (targets must not decrease).
PointF pointAtLength(const PointFVector& points, const CumulativeLengths& lengths, double s, size_t& segment);

// First point, k − 1 points at total·j/k along the polyline, last point; polylines
// of fewer than 3 points (and k < 1) come back unchanged.
PointFVector resamplePolyline(const PointFVector& points, int k);

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
