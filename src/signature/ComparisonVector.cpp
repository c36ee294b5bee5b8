/*
 * Turns a probe's features and a user model into the 287-value comparison vector.
 * buildComparisonVector measures the probe against each template with measureTemplate: a profile
 * distance plus one banded DTW distance per local feature. assembleComparisonVector reduces those
 * to nearest and farthest values scaled by the model's local statistics, adds their pairwise
 * geometric means and appends standardized global differences. Slots whose inputs are missing stay
 * 0.
 */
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
// Squared, this exceeds PROFILE_CAP, so a probe or model without profiles lands at the cap of 100.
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

} // namespace

TemplateDistances measureTemplate(const SignatureFeatures& probe, const SignatureFeatures& templ)
{
    // An empty sequence for a local feature one side lacks; DTW answers FLT_MAX for it.
    static const FloatVector none;
    TemplateDistances d;
    d.profile = UNREACHED_PROFILE;
    if (!probe.profiles.empty() && !templ.profiles.empty())
        d.profile = profileDistance(templ.profiles[0], probe.profiles[0]);
    // The pairs point into probe, templ and d.local, so calculateAll must run before d is
    // returned; it may measure same-length features in one shared matrix.
    std::vector<DTW::Pair> pairs;
    for (size_t f = 0; f < LOCAL_FEATURE_COUNT; ++f)
        pairs.push_back({f < probe.local.size() ? &probe.local[f] : &none, f < templ.local.size() ? &templ.local[f] : &none,
                         &d.local[f]});
    DTW().calculateAll(pairs);
    return d;
}

FloatVector assembleComparisonVector(const std::vector<TemplateDistances>& distances, const SignatureFeatures& probe,
                                     const UserModelData& model)
{
    FloatVector v(COMPARISON_VECTOR_SIZE, 0.0f);
    double best = UNREACHED_PROFILE;
    for (const TemplateDistances& d : distances)
        best = std::min(best, d.profile);
    // Example: a nearest profile distance of 3 gives 9, one of 12 gives 144, capped to 100; with
    // no templates best stays unreached and also gives 100.
    v[COMPARISON_PROFILE] = static_cast<float>(std::min(best * best, PROFILE_CAP));

    for (size_t f = 0; f < LOCAL_FEATURE_COUNT; ++f) {
        float nearest = FLT_MAX, farthest = 0;
        for (const TemplateDistances& d : distances) {
            nearest = std::min(nearest, d.local[f]);
            farthest = std::max(farthest, d.local[f]);
        }
        // Without a statistic for the feature both slots stay 0; with no templates nearest stays
        // FLT_MAX and farthest 0.
        if (f < model.localStatistics.size() && model.localStatistics[f]) {
            v[COMPARISON_LOCAL_FIRST + 2 * f] = relative(nearest, model.localStatistics[f]->meanNearest);
            v[COMPARISON_LOCAL_FIRST + 2 * f + 1] = relative(farthest, model.localStatistics[f]->meanFarthest);
        }
    }

    size_t out = COMPARISON_PAIRS_FIRST;
    const size_t localValues = 2 * LOCAL_FEATURE_COUNT;
    // 22 local values give 22 * 21 / 2 = 231 pairs, filling slots 23 to 253 in order i < j; for
    // instance values 4 and 9 give 6.
    for (size_t i = 0; i < localValues; ++i)
        for (size_t j = i + 1; j < localValues; ++j)
            v[out++] = std::sqrt(v[COMPARISON_LOCAL_FIRST + i] * v[COMPARISON_LOCAL_FIRST + j]);

    for (size_t g = 0; g < GLOBAL_FEATURE_COUNT && g < model.globalStatistics.size() && g < probe.global.size(); ++g) {
        const float mean = model.globalStatistics[g].first;
        const float spread = model.globalStatistics[g].second;
        const float d = std::fabs(mean - probe.global[g]);
        float value = 0;
        // Example: mean 5, spread 2, probe 8 gives 1.5; with no spread the same difference gives 5
        // + 1000 = 1005. A difference within the tolerance gives 0.
        if (d > GLOBAL_TOLERANCE)
            value = spread > GLOBAL_TOLERANCE ? d / spread : mean + NO_SPREAD_PENALTY;
        v[COMPARISON_GLOBAL_FIRST + g] = value;
    }
    return v;
}

FloatVector buildComparisonVector(const SignatureFeatures& probe, const UserModelData& model)
{
    std::vector<TemplateDistances> distances;
    distances.reserve(model.templates.size());
    for (const SignatureFeatures& t : model.templates)
        distances.push_back(measureTemplate(probe, t));
    return assembleComparisonVector(distances, probe, model);
}

} // namespace Signature
} // namespace Vek
