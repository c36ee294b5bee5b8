#ifndef VEK_RECOGNITION_ANALYSIS_ARROWS_SEGMENTGATHERING_H
#define VEK_RECOGNITION_ANALYSIS_ARROWS_SEGMENTGATHERING_H

#include <vector>

#include "geometry/Line.h"
#include "recognition/algorithms/ShapePartsInfo.h"
#include "recognition/analysis/arrows/CompositeArrowsParameters.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

// The straight segments of a batch: the chords of its straight primitives, and each
// curved primitive cut into two (those halves also listed as `splits`).
struct GatheredSegments {
    LinesFVector segments;
    LinesFVector splits;
};

// How a curved primitive is cut in two.
enum class SplitMode {
    FarthestPoint = 0,  // at the covered point farthest from its chord line
    ArcMiddle = 1,      // at the arc's middle point
};

// Gathers the segments of all figures. Primitives with a non-finite or zero-length
// chord, and halves of zero length, are left out. False (nothing gathered) when an arc
// sweeps more than maxArcSweep and is longer than the longest segment /
// arcLengthDivisor, or when no segment is left.
bool gatherSegments(const std::vector<RecognitionAlgorithms::ShapePartsInfo>& figures, SplitMode mode,
                    const CompositeArrowsParameters& parameters, GatheredSegments& gathered);

// A segment that can take part: finite, distinct end points.
bool isUsableSegment(const LineF& segment);

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
