#ifndef VEK_RECOGNITION_ALGORITHMS_CLOSINGSETTINGS_H
#define VEK_RECOGNITION_ALGORITHMS_CLOSINGSETTINGS_H

#include "geometry/RecognitionContext.h"
#include "geometry/Rect.h"

namespace Vek {
namespace RecognitionAlgorithms {

// Size scale of the join limits: 2 for boxes below 0.3 inch, falling linearly to 1
// at 0.6 inch, 1 above; 1 when the raw density is 0 (or not a finite positive number).
float joinSizeScale(const RectF& box, float rawPPI);

// Gaps the closing step accepts between the ends of a parts set.
struct ClosingSettings {
    float gapRatio;     // of the larger side of the parts' bounds
    float gapDistance;  // input units

    static ClosingSettings make(const Recognition::RecognitionContext& context, const RectF& bounds);
};

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
