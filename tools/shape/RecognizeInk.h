#ifndef VEK_TOOLS_RECOGNIZEINK_H
#define VEK_TOOLS_RECOGNIZEINK_H

#include "geometry/Point.h"
#include "geometry/RecognitionContext.h"
#include "geometry/RecognitionResult.h"

namespace Vek {
namespace Tools {

// Shape recognition of one drawing.
Recognition::RecognitionResultVector recognizeInk(const VectorPointFVectors& strokes,
                                                  const Recognition::RecognitionContext& context);

} // namespace Tools
} // namespace Vek

#endif
