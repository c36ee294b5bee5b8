#ifndef VEK_RECOGNITION_ANALYSIS_SSHAPE_VERTEXFINDING_H
#define VEK_RECOGNITION_ANALYSIS_SSHAPE_VERTEXFINDING_H

#include "geometry/Line.h"
#include "geometry/Point.h"
#include "recognition/algorithms/Primitive.h"

namespace Vek {
namespace Recognition {
namespace SShape {

// The polygon corners of a figure: where the chords of neighbouring primitives meet.
// Empty when a primitive bends more than `singleLimit`, the bends add up to
// `totalLimit` or more, a chord is degenerate, or a closed figure has fewer than
// three primitives. `gap` is how far the chords' lines may meet beyond their ends.
PointFVector findVertices(const RecognitionAlgorithms::PrimitiveVector& primitives, bool closed, float gap,
                          float singleLimit, float totalLimit);

// Appends the corner between chord `a` and the following chord `b`: one point, or
// a's end and b's start when the chords meet behind both of them.
void cornerBetween(const LineF& a, const LineF& b, float gap, PointFVector& corners);

} // namespace SShape
} // namespace Recognition
} // namespace Vek

#endif
