#ifndef VEK_RECOGNITION_ALGORITHMS_PIECEGEOMETRY_H
#define VEK_RECOGNITION_ALGORITHMS_PIECEGEOMETRY_H

#include <cstddef>

#include "geometry/Line.h"
#include "geometry/Point.h"

namespace Vek {
namespace RecognitionAlgorithms {

// Steps of the cyclic range first … last over n points (last < first wraps).
size_t pieceSteps(size_t first, size_t last, size_t n);

// The index of first … last (last excluded, walked cyclically) whose squared distance
// to the line is largest; strictly larger wins, so first when none is larger than 0,
// and first when the line is invalid.
size_t farthestFromLine(const PointFVector& points, size_t first, size_t last, const LineF& line);

// Distance of p from the infinite line; 0 for an invalid line.
float distanceToLine(const LineF& line, const PointF& p);

// Cosine between the directions of u and v in double; `fallback` when either is zero.
float directionCos(const PointF& u, const PointF& v, float fallback);

// Two chords run back along each other: parallel within 10°, pointing opposite ways,
// and the shorter, projected on the longer, overlaps it by more than 0.8 of its length.
bool formHairpin(const LineF& a, const LineF& b);

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
