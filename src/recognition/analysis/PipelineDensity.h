#ifndef VEK_RECOGNITION_ANALYSIS_PIPELINEDENSITY_H
#define VEK_RECOGNITION_ANALYSIS_PIPELINEDENSITY_H

#include "geometry/RecognitionContext.h"

namespace Vek {
namespace Recognition {

// The density the pipeline's thresholds use: thresholdPPI of the context's density.
float pipelinePPI(const RecognitionContext& context);

// True when the raw density may reach the analyzers as it stands: a finite density that
// is not negative. Unlike thresholdPPI this keeps 0, the caller's "default", raw, since
// some analyzers read the raw density and treat 0 on their own.
bool isUsableRawPPI(float ppi);

} // namespace Recognition
} // namespace Vek

#endif
