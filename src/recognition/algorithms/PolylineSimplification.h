#ifndef VEK_RECOGNITION_ALGORITHMS_POLYLINESIMPLIFICATION_H
#define VEK_RECOGNITION_ALGORITHMS_POLYLINESIMPLIFICATION_H

#include "geometry/Point.h"
#include "recognition/algorithms/PolylinePiece.h"

namespace Vek {
namespace RecognitionAlgorithms {

// Simplifies a stroke into a few straight or curved pieces: consecutive segments are
// joined while they keep their direction, short pieces are dropped (tolerance is the
// fraction of the mean piece length below which a piece is short), hidden corners are
// split, gaps bridged, and every piece is fitted as a line and as an arc. `closed` is
// read and, when cleanUp joins the two ends, set. Non-finite points give no pieces.
PolylinePieceVector simplifyPolyline(const PointFVector& points, const SimplifySettings& settings, bool& closed,
                                     float tolerance, bool cleanUp);

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
