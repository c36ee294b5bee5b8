/*
 * Builds pieces that carry only their index range and chord: both fitted lines keep their
 * defaults, and the arc starts as invalidArc() until fitting fills them in.
 */
#include "recognition/algorithms/PolylinePiece.h"

#include "recognition/algorithms/LineArcTests.h"

namespace Vek {
namespace RecognitionAlgorithms {

PolylinePiece::PolylinePiece() : PolylinePiece(0, 0, LineF()) {}

PolylinePiece::PolylinePiece(size_t f, size_t l, const LineF& c)
    : first(f), last(l), chord(c), tolerantLine(), strictLine(), lineReport(), arc(invalidArc())
{
}

} // namespace RecognitionAlgorithms
} // namespace Vek
