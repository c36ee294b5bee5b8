#ifndef VEK_RECOGNITION_ALGORITHMS_SIMPLIFICATION_H
#define VEK_RECOGNITION_ALGORITHMS_SIMPLIFICATION_H

#include <cstddef>

#include "geometry/Point.h"
#include "recognition/algorithms/BasicFunctions.h"

namespace Vek {
namespace RecognitionAlgorithms {

// Drops every point equal (fuzzy compare) to the last kept one.
PointFVector removeConsecutiveDuplicates(const PointFVector& points);

// Index of the interior point of first … last (not cyclic) farthest from the segment
// p_first–p_last; NO_INDEX when the largest distance is below the tolerance, when
// last <= first + 1, when last is out of range or the tolerance is negative.
size_t farthestFromSegment(const PointFVector& points, float tolerance, size_t first, size_t last);

// Ramer–Douglas–Peucker with an explicit stack: the kept indexes, ascending.
SizeTVector simplifyIndexes(const PointFVector& points, float tolerance);

// Moves every interior breakpoint to the point farthest from the segment between
// its (already moved) left and its right neighbour.
SizeTVector moveBreakpoints(const PointFVector& points, SizeTVector indexes);

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
