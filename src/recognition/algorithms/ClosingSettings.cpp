/*
 * Derives the closing step's gap limits from the recognition context and the parts' bounds: a gap
 * ratio that grows for boxes physically smaller than 0.6 inch, and a gap distance scaled by
 * thresholdPPI of the context's density.
 */
#include "recognition/algorithms/ClosingSettings.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "recognition/algorithms/SegmentationParams.h"

namespace Vek {
namespace RecognitionAlgorithms {

float joinSizeScale(const RectF& box, float rawPPI)
{
    if (!std::isfinite(rawPPI) || !(rawPPI > 0))
        return 1.0f;
    const float size = std::max(box.getWidth(), box.getHeight()) / rawPPI;
    if (!std::isfinite(size))
        return 1.0f;
    if (size < 0.3f)
        return 2.0f;
    // Linear between the two ends: 0.45 inch gives 1 + 0.15 × 3.33 = 1.5, and 0.3 inch gives 2,
    // meeting the branch above.
    if (size < 0.6f)
        return 1.0f + (0.6f - size) * 3.3333333f;
    return 1.0f;
}

ClosingSettings ClosingSettings::make(const Recognition::RecognitionContext& context, const RectF& bounds)
{
    ClosingSettings s;
    s.gapRatio = 0.23f * joinSizeScale(bounds, context.getPPI());
    s.gapDistance = 15.0f / 96.0f * Recognition::thresholdPPI(context.getPPI());
    return s;
}

} // namespace RecognitionAlgorithms
} // namespace Vek
