#ifndef VEK_RECOGNITION_ALGORITHMS_PIECEREFINEMENT_H
#define VEK_RECOGNITION_ALGORITHMS_PIECEREFINEMENT_H

#include "geometry/Point.h"
#include "recognition/algorithms/PolylinePiece.h"

namespace Vek {
namespace RecognitionAlgorithms {

// Limits of the corner test that splits a piece in two at its farthest point.
struct CornerSplitSettings {
    float upper;          // fraction of the bounds size: deeper corners need no further test
    float lower;          // fraction of the bounds size: shallower corners never split
    float depthRatio;     // depth as a fraction of the chord
    float maxAngle;       // radians: the corner fit must be at least this sharp
    float residualRatio;  // corner residual per step, fraction of the chord
    float minArm;         // input units: both halves' chords at least this long
    bool needLines;       // both halves must be accepted as lines
    bool needArcFailure;  // the whole piece must not be an arc
    bool tolerantArms;    // the halves use the tolerant line preset instead of the standard one
};

// The corner test; on success the piece's two halves are written out. `size` is the
// larger side of the points' bounds.
bool splitAtCorner(const PointFVector& points, const PolylinePiece& piece, const CornerSplitSettings& settings,
                   float size, PolylinePiece& before, PolylinePiece& after);

// Replaces every piece by its split at hidden corners (into four, else two) when one applies.
void splitHiddenCorners(const PointFVector& points, PolylinePieceVector& pieces, float minLength, float size);

// With 3 or 4 pieces, splits the longest one at a corner when it is straight enough to
// pass the tolerant line fit. True when it split.
bool splitLongestStraightPiece(const PointFVector& points, PolylinePieceVector& pieces, float minLength,
                               float size);

// Turns gaps left between consecutive pieces into pieces of their own, or extends the
// earlier piece over them.
void bridgeGaps(const PointFVector& points, PolylinePieceVector& pieces, float minLength, bool closed);

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
