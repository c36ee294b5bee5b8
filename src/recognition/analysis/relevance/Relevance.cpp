/*
 * Scales raw candidate scores into the relevance range; for example, a raw 0.55 becomes 0.5 and a
 * raw 1.21 clamps to 1.
 */
#include "recognition/analysis/relevance/Relevance.h"

#include <cmath>

namespace Vek {
namespace Recognition {

float normalizeRelevance(float raw)
{
    const float r = raw / 1.1f;
    // NaN fails both comparisons, so without this test it would fall through and be returned.
    if (std::isnan(r) || r < MIN_RELEVANCE)
        return MIN_RELEVANCE;
    if (r > 1)
        return 1;
    return r;
}

} // namespace Recognition
} // namespace Vek
