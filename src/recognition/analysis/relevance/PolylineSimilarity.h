#ifndef VEK_RECOGNITION_ANALYSIS_RELEVANCE_POLYLINESIMILARITY_H
#define VEK_RECOGNITION_ANALYSIS_RELEVANCE_POLYLINESIMILARITY_H

#include "geometry/Point.h"

namespace Vek {
namespace Recognition {

// How closely two open polylines follow each other, in [0, 1]: 1 minus the larger of
// the two mean point-to-polyline distances, each measured in tenths of the other
// polyline's length. A one-point polyline counts as one segment of zero length. An
// empty polyline or a non-finite or missing (infinite-marker) point gives 0; a zero-length polyline gives 1 only
// when the other lies exactly on it, else 0.
float polylineSimilarity(const PointFVector& drawn, const PointFVector& ideal);

} // namespace Recognition
} // namespace Vek

#endif
