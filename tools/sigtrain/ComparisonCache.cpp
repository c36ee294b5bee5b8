#include "ComparisonCache.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "signature/ComparisonVector.h"
#include "signature/DTW.h"
#include "signature/ProfileDistance.h"

namespace Vek {
namespace SigTrain {

namespace {

// The verifier's constants of the comparison vector.
const double PROFILE_CAP = 100.0;
const double UNREACHED_PROFILE = 1e15;
const float GLOBAL_TOLERANCE = 2.3841858e-06f;
const float NO_SPREAD_PENALTY = 1000.0f;

float relative(float distance, float statistic)
{
    if (statistic == 0)
        return 0;
    const double ratio = static_cast<double>(distance) / statistic;
    return static_cast<float>(std::min(ratio, static_cast<double>(FLT_MAX)));
}

} // namespace

const ComparisonCache::Distances& ComparisonCache::distances(const PreparedSample& probe, const PreparedSample& templ)
{
    const auto key = std::make_pair(&probe, &templ);
    const auto found = m_pairs.find(key);
    if (found != m_pairs.end())
        return found->second;
    static const Signature::DTW dtw;
    static const FloatVector none;
    const Signature::SignatureFeatures& p = *probe.features;
    const Signature::SignatureFeatures& t = *templ.features;
    Distances d;
    d.profile = UNREACHED_PROFILE;
    if (!p.profiles.empty() && !t.profiles.empty())
        d.profile = Signature::profileDistance(t.profiles[0], p.profiles[0]);
    for (size_t f = 0; f < Signature::LOCAL_FEATURE_COUNT; ++f)
        d.local[f] = dtw.calculate(f < p.local.size() ? p.local[f] : none, f < t.local.size() ? t.local[f] : none);
    return m_pairs.emplace(key, d).first->second;
}

FloatVector ComparisonCache::compare(const PreparedSample& probe, const std::vector<const PreparedSample*>& templates,
                                     const Signature::UserModelData& model)
{
    using namespace Signature;
    for (const PreparedSample* t : templates)
        if (!t || !t->features)
            return buildComparisonVector(*probe.features, model);
    FloatVector v(COMPARISON_VECTOR_SIZE, 0.0f);
    double best = UNREACHED_PROFILE;
    float nearest[LOCAL_FEATURE_COUNT], farthest[LOCAL_FEATURE_COUNT];
    std::fill(std::begin(nearest), std::end(nearest), FLT_MAX);
    std::fill(std::begin(farthest), std::end(farthest), 0.0f);
    for (const PreparedSample* t : templates) {
        const Distances& d = distances(probe, *t);
        best = std::min(best, d.profile);
        for (size_t f = 0; f < LOCAL_FEATURE_COUNT; ++f) {
            nearest[f] = std::min(nearest[f], d.local[f]);
            farthest[f] = std::max(farthest[f], d.local[f]);
        }
    }
    v[COMPARISON_PROFILE] = static_cast<float>(std::min(best * best, PROFILE_CAP));
    for (size_t f = 0; f < LOCAL_FEATURE_COUNT; ++f) {
        if (f < model.localStatistics.size() && model.localStatistics[f]) {
            v[COMPARISON_LOCAL_FIRST + 2 * f] = relative(nearest[f], model.localStatistics[f]->meanNearest);
            v[COMPARISON_LOCAL_FIRST + 2 * f + 1] = relative(farthest[f], model.localStatistics[f]->meanFarthest);
        }
    }
    size_t out = COMPARISON_PAIRS_FIRST;
    const size_t localValues = 2 * LOCAL_FEATURE_COUNT;
    for (size_t i = 0; i < localValues; ++i)
        for (size_t j = i + 1; j < localValues; ++j)
            v[out++] = std::sqrt(v[COMPARISON_LOCAL_FIRST + i] * v[COMPARISON_LOCAL_FIRST + j]);
    const SignatureFeatures& p = *probe.features;
    for (size_t g = 0; g < GLOBAL_FEATURE_COUNT && g < model.globalStatistics.size() && g < p.global.size(); ++g) {
        const float mean = model.globalStatistics[g].first;
        const float spread = model.globalStatistics[g].second;
        const float d = std::fabs(mean - p.global[g]);
        float value = 0;
        if (d > GLOBAL_TOLERANCE)
            value = spread > GLOBAL_TOLERANCE ? d / spread : mean + NO_SPREAD_PENALTY;
        v[COMPARISON_GLOBAL_FIRST + g] = value;
    }
    return v;
}

bool ComparisonCache::checkedCompare(const PreparedSample& probe, const std::vector<const PreparedSample*>& templates,
                                     const Signature::UserModelData& model, FloatVector& result)
{
    result = compare(probe, templates, model);
    const FloatVector library = Signature::buildComparisonVector(*probe.features, model);
    return library.size() == result.size() &&
           std::memcmp(library.data(), result.data(), result.size() * sizeof(float)) == 0;
}

} // namespace SigTrain
} // namespace Vek
