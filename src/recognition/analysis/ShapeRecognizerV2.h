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

    // One result per figure found among the strokes (points in drawing units, the
    // context's density in points per inch), with only the types the context makes
    // available. No strokes give no results; empty, non-finite or degenerate strokes are
    // never an error. Each call is independent of the others.
    RecognitionResultVector recognize(const VectorPointFVectors& strokes, const RecognitionContext& context);
};

} // namespace Recognition
} // namespace Vek

#endif
