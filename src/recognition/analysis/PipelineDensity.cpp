/*
 * Density helpers for the pipeline: a thresholded density, and a check on the raw value.
 */
#include "recognition/analysis/PipelineDensity.h"

#include <cmath>

namespace Vek {
namespace Recognition {

float pipelinePPI(const RecognitionContext& context) { return thresholdPPI(context.getPPI()); }

// isfinite rejects NaN and ±∞. !(ppi < 0) accepts 0, including −0.
bool isUsableRawPPI(float ppi) { return std::isfinite(ppi) && !(ppi < 0); }

} // namespace Recognition
} // namespace Vek
