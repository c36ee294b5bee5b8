#ifndef VEK_RECOGNITION_ANALYSIS_SHAPERECOGNIZERV2_H
#define VEK_RECOGNITION_ANALYSIS_SHAPERECOGNIZERV2_H

#include "geometry/Point.h"
#include "geometry/RecognitionContext.h"
#include "geometry/RecognitionResult.h"

namespace Vek {
namespace Recognition {

// Recognizes the figures of one drawing: for each group of strokes forming one
// figure, a result naming its strokes and its candidates, best first.
class ShapeRecognizerV2 {
public:
    ShapeRecognizerV2();
    ~ShapeRecognizerV2();

    RecognitionResultVector recognize(const VectorPointFVectors& strokes, const RecognitionContext& context);
};

} // namespace Recognition
} // namespace Vek

#endif
