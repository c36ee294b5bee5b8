#include "signature/ComparisonVector.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "signature/DTW.h"
#include "signature/ProfileDistance.h"

namespace Vek {
namespace Signature {

namespace {

const double PROFILE_CAP = 100.0;
const double UNREACHED_PROFILE = 1e15;
// Global differences and spreads below this count as none.
const float GLOBAL_TOLERANCE = 2.3841858e-06f;
const float NO_SPREAD_PENALTY = 1000.0f;

// A distance relative to its statistic; no statistic gives 0, and an overflow saturates so
// that later products stay numbers.
float relative(float distance, float statistic)
{
    if (statistic == 0)
        return 0;
    const double ratio = static_cast<double>(distance) / statistic;
    return static_cast<float>(std::min(ratio, static_cast<double>(FLT_MAX)));
}

float profileValue(const SignatureFeatures& probe, const UserModelData& model)
{
    double best = UNREACHED_PROFILE;
    if (!probe.profiles.empty())
        for (const SignatureFeatures& t : model.templates)
            if (!t.profiles.empty())
                best = std::min(best, profileDistance(t.profiles[0], probe.profiles[0]));
    return static_cast<float>(std::min(best * best, PROFILE_CAP));
}

} // namespace

FloatVector buildComparisonVector(const SignatureFeatures& probe, const UserModelData& model)
{
    FloatVector v(COMPARISON_VECTOR_SIZE, 0.0f);
    v[COMPARISON_PROFILE] = profileValue(probe, model);

    const DistanceCalculator dtw(new DTW());
    static const FloatVector none;
    for (size_t f = 0; f < LOCAL_FEATURE_COUNT; ++f) {
        const FloatVector& sequence = f < probe.local.size() ? probe.local[f] : none;
        float nearest = FLT_MAX, farthest = 0;
        for (const SignatureFeatures& t : model.templates) {
            const float d = dtw.calculate(sequence, f < t.local.size() ? t.local[f] : none);
            nearest = std::min(nearest, d);
            farthest = std::max(farthest, d);
        }
        if (f < model.localStatistics.size() && model.localStatistics[f]) {
            v[COMPARISON_LOCAL_FIRST + 2 * f] = relative(nearest, model.localStatistics[f]->meanNearest);
            v[COMPARISON_LOCAL_FIRST + 2 * f + 1] = relative(farthest, model.localStatistics[f]->meanFarthest);
        }
    }

    size_t out = COMPARISON_PAIRS_FIRST;
    const size_t localValues = 2 * LOCAL_FEATURE_COUNT;
    for (size_t i = 0; i < localValues; ++i)
        for (size_t j = i + 1; j < localValues; ++j)
            v[out++] = std::sqrt(v[COMPARISON_LOCAL_FIRST + i] * v[COMPARISON_LOCAL_FIRST + j]);

    for (size_t g = 0; g < GLOBAL_FEATURE_COUNT && g < model.globalStatistics.size() && g < probe.global.size(); ++g) {
        const float mean = model.globalStatistics[g].first;
        const float spread = model.globalStatistics[g].second;
        const float d = std::fabs(mean - probe.global[g]);
        float value = 0;
        if (d > GLOBAL_TOLERANCE)
            value = spread > GLOBAL_TOLERANCE ? d / spread : mean + NO_SPREAD_PENALTY;
        v[COMPARISON_GLOBAL_FIRST + g] = value;
    }
    return v;
}

} // namespace Signature
} // namespace Vek
