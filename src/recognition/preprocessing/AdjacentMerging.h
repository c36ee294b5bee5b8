#ifndef VEK_RECOGNITION_PREPROCESSING_ADJACENTMERGING_H
#define VEK_RECOGNITION_PREPROCESSING_ADJACENTMERGING_H

#include "recognition/algorithms/SegmentTool.h"
#include "recognition/analysis/IAnalyzer.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

// Joins neighbouring nearly straight primitives the tool accepts as one side; in
// closed parts also the last with the first, and in open parts of more than three
// primitives an end that runs past the start along the same line closes the parts.
// True when something was merged.
bool mergeAdjacentPrimitives(ShapePartsInfo& parts, const RecognitionAlgorithms::SegmentTool& tool);

// Cosine between the chord directions of two primitives; `fallback` for a degenerate chord.
double chordCos(const RecognitionAlgorithms::Primitive& p, const RecognitionAlgorithms::Primitive& q, double fallback);

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek

#endif
