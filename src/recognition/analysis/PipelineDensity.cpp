#include "recognition/analysis/PipelineDensity.h"

#include <cmath>

namespace Vek {
namespace Recognition {

float pipelinePPI(float ppi)
{
    const float p = effectivePPI(ppi);
    return std::isfinite(p) && p > 0 ? p : 160.0f;
}

float pipelinePPI(const RecognitionContext& context) { return pipelinePPI(context.getPPI()); }

bool isUsableRawPPI(float ppi) { return std::isfinite(ppi) && !(ppi < 0); }

} // namespace Recognition
} // namespace Vek
