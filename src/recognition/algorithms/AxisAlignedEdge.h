#ifndef VEK_RECOGNITION_ALGORITHMS_AXISALIGNEDEDGE_H
#define VEK_RECOGNITION_ALGORITHMS_AXISALIGNEDEDGE_H

#include <cstddef>

#include "geometry/Line.h"
#include "geometry/Point.h"

namespace Vek {
namespace RecognitionAlgorithms {

// Which axis an edge is measured against in mostAxisAlignedEdge.
enum AxisAlignmentMode {
    ALIGN_HORIZONTAL = 0,  // smallest sine to the x axis
    ALIGN_VERTICAL = 1,    // smallest cosine to the x axis
    ALIGN_EITHER = 2       // smallest of both
};

// Index of the edge (given as direction vectors) closest to an axis in the given
// mode. Of equally good edges the earlier wins; zero-length and non-finite edges
// are skipped. An unknown mode counts as ALIGN_EITHER. Returns 0 when no edge
// qualifies (also for an empty list).
size_t mostAxisAlignedEdge(const PointFVector& edges, int mode);

// The same over segments, each taken from its start to its end point.
size_t mostAxisAlignedEdge(const LinesFVector& edges, int mode);

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
