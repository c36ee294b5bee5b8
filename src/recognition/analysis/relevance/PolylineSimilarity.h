#ifndef VEK_RECOGNITION_ANALYSIS_RELEVANCE_POLYLINESIMILARITY_H
#define VEK_RECOGNITION_ANALYSIS_RELEVANCE_POLYLINESIMILARITY_H

#include <cstddef>

#include "geometry/Point.h"

namespace Vek {
namespace Recognition {

// How closely two open polylines follow each other, in [0, 1]: 1 minus the larger of
// the two mean point-to-polyline distances, each measured in tenths of the other
// polyline's length. A one-point polyline counts as one segment of zero length. An
// empty polyline or a non-finite or missing (infinite-marker) point gives 0; a zero-length polyline gives 1 only
// when the other lies exactly on it, else 0.
// Polylines of more than MAX_SIMILARITY_POINTS points are measured on that many of
// their points, evenly spread by index (ends kept).
float polylineSimilarity(const PointFVector& drawn, const PointFVector& ideal);

// The measure compares every point of one polyline with every segment of the other: this
// bounds the work. Far above what people draw (a stroke is resampled every 0.04 inch, so
// this is over 80 inches of ink), far below the resampling cap of 32 768 points.
const size_t MAX_SIMILARITY_POINTS = 2048;

// The points the measure uses: all of them up to MAX_SIMILARITY_POINTS, else that many
// taken at evenly spread indexes, the first and the last included.
PointFVector similarityPoints(const PointFVector& points);

} // namespace Recognition
} // namespace Vek

#endif
