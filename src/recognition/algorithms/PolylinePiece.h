#ifndef VEK_RECOGNITION_ALGORITHMS_POLYLINEPIECE_H
#define VEK_RECOGNITION_ALGORITHMS_POLYLINEPIECE_H

#include <cstddef>
#include <vector>

#include "geometry/CircularArc.h"
#include "geometry/Line.h"
#include "recognition/algorithms/LineFitSettings.h"

namespace Vek {
namespace RecognitionAlgorithms {

// How simplifyPolyline joins and drops pieces.
struct SimplifySettings {
    float angle;          // radians: pieces turning less than this are joined
    float minLength;      // input units: shorter pieces are dropped
    bool skipRefinement;  // no corner splitting after the joining passes
};

// One straight or curved piece of a simplified stroke. Indexes run cyclically: a piece
// whose last index is below its first wraps past the end of the points.
struct PolylinePiece {
    size_t first;
    size_t last;
    LineF chord;          // p_first → p_last
    LineF tolerantLine;   // acceptLine, tolerant preset
    LineF strictLine;     // acceptLine, strict preset; only tried when the tolerant fit is valid
    LineFitReport lineReport;   // of the tolerant fit
    Recognition::CircularArc arc;  // acceptArc, wide preset

    PolylinePiece();
    PolylinePiece(size_t first, size_t last, const LineF& chord);

    bool hasLine() const { return tolerantLine.isValid(); }
    bool hasArc() const { return arc.hasCentre(); }
};

typedef std::vector<PolylinePiece> PolylinePieceVector;

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
