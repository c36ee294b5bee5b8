#ifndef VEK_RECOGNITION_ANALYSIS_PIPELINEDENSITY_H
#define VEK_RECOGNITION_ANALYSIS_PIPELINEDENSITY_H

#include "geometry/RecognitionContext.h"

namespace Vek {
namespace Recognition {

// The density the pipeline's thresholds use: the context's PPI, or 160 when it is
// 0, fuzzy-zero, negative or not finite (a negative density would turn every
// distance threshold around).
float pipelinePPI(float ppi);
float pipelinePPI(const RecognitionContext& context);

// True when the raw density is usable as it stands or is the 0 that means "default":
// NaN, infinite and negative densities are not.
bool isUsableRawPPI(float ppi);

} // namespace Recognition
} // namespace Vek

#endif
