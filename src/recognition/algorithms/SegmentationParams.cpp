/*
 * Derives the segmentation thresholds from a stroke's bounds and effective density, using
 * different values for small strokes. It also exposes the twelve parameters by index. get and set
 * list the fields in the same order, so an index names the same parameter in both.
 */
#include "recognition/algorithms/SegmentationParams.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "geometry/RecognitionContext.h"

namespace Vek {
namespace RecognitionAlgorithms {

bool isSmallStroke(const RectF& bounds, float ppi)
{
    const float d = std::max(bounds.getWidth(), bounds.getHeight());
    // A stroke is small when its larger side is under 0.45 of the effective density, which is 45
    // units at a density of 100.
    return d / Recognition::thresholdPPI(ppi) < 0.45f;
}

SegmentationParams SegmentationParams::forStroke(const RectF& bounds, float ppi)
{
    const float p = Recognition::thresholdPPI(ppi);
    const bool small = isSmallStroke(bounds, p);
    const float d = std::min(bounds.getWidth(), bounds.getHeight());
    SegmentationParams s;
    s.cornerAngle = 2.7052603f;
    s.cornerGroupDistance = 0.0175f * p;
    // The spacing scales with the smaller side: a 200 × 20 stroke drops samples closer than 0.2.
    s.minSampleSpacing = 0.01f * d;
    // Small strokes resample four times finer: 1 unit instead of 4 at a density of 100.
    s.resampleStep = (small ? 0.01f : 0.04f) * p;
    s.directionJump = 0.85f;
    s.lineMergeCos = small ? 0.5f : 0.9f;
    s.arcMergeCos = small ? 0.5f : 0.65f;
    s.minPrimitiveLength = (small ? 0.04f : 0.06f) * p;
    s.comparableRatio = 0.25f;
    s.hiddenCornerChordFactor = 1.0f;
    s.hiddenCornerDepth = small ? 0.095f : 0.082f;
    s.hiddenCornerHalvesRatio = 0.52f;
    return s;
}

float SegmentationParams::get(size_t index) const
{
    const float values[COUNT] = {cornerAngle,        cornerGroupDistance, minSampleSpacing, resampleStep,
                                 directionJump,      lineMergeCos,        arcMergeCos,      minPrimitiveLength,
                                 comparableRatio,    hiddenCornerChordFactor, hiddenCornerDepth,
                                 hiddenCornerHalvesRatio};
    // An out-of-range index reads 0 rather than going past the array.
    return index < COUNT ? values[index] : 0.0f;
}

void SegmentationParams::set(size_t index, float value)
{
    float* fields[COUNT] = {&cornerAngle,      &cornerGroupDistance, &minSampleSpacing,   &resampleStep,
                            &directionJump,    &lineMergeCos,        &arcMergeCos,        &minPrimitiveLength,
                            &comparableRatio,  &hiddenCornerChordFactor, &hiddenCornerDepth,
                            &hiddenCornerHalvesRatio};
    // Writes to an out-of-range index are ignored.
    if (index < COUNT)
        *fields[index] = value;
}

} // namespace RecognitionAlgorithms
} // namespace Vek
