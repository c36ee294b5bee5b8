#ifndef VEK_RECOGNITION_ALGORITHMS_PRIMITIVEBUILDER_H
#define VEK_RECOGNITION_ALGORITHMS_PRIMITIVEBUILDER_H

#include <cstddef>

#include "geometry/Point.h"
#include "recognition/algorithms/EllipticArc.h"
#include "recognition/algorithms/LineFitSettings.h"
#include "recognition/algorithms/Primitive.h"
#include "recognition/algorithms/SegmentationParams.h"

namespace Vek {
namespace RecognitionAlgorithms {

// What the builder works with for one segmentation.
struct PrimitiveBuilderState {
    LineFitSettings lineSettings = LineFitSettings::standard();
    EllipticArcFitSettings arcSettings = EllipticArcFitSettings::segmentation();
    SegmentationParams params;

    PrimitiveBuilderState() = default;
    explicit PrimitiveBuilderState(const SegmentationParams& p) : params(p) {}
};

// The primitive list of resampled points cut at the given corner indexes (ascending).
PrimitiveVector buildPrimitives(const PointFVector& points, const SizeTVector& corners,
                                const PrimitiveBuilderState& state, bool arcsAllowed);

// Appends primitives covering first … last: a line, else an arc, else the two halves
// at the point farthest from the chord (split with an explicit stack, so the depth
// never grows with the number of points).
void fitSection(const PointFVector& points, size_t first, size_t last, const PrimitiveBuilderState& state,
                bool arcsAllowed, PrimitiveVector& out);

// One fit of first … last without splitting; false when neither a line nor an arc fits.
bool fitSingleSection(const PointFVector& points, size_t first, size_t last, const PrimitiveBuilderState& state,
                      bool arcsAllowed, Primitive& out);

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
