/*
 * Caches probe-template distances by the two samples' addresses, so a pair is measured once
 * however many models share it. The samples must therefore stay alive and in place while cached,
 * and clear drops every entry. compare assembles the comparison vector from these distances, and
 * checkedCompare also computes the library's own vector to compare bit for bit.
 */
#include "ComparisonCache.h"

#include <cstring>

namespace Vek {
namespace SigTrain {

const Signature::TemplateDistances& ComparisonCache::distances(const PreparedSample& probe,
                                                               const PreparedSample& templ)
{
    const auto key = std::make_pair(&probe, &templ);
    const auto found = m_pairs.find(key);
    if (found != m_pairs.end())
        return found->second;
    return m_pairs.emplace(key, Signature::measureTemplate(*probe.features, *templ.features)).first->second;
}

FloatVector ComparisonCache::compare(const PreparedSample& probe, const std::vector<const PreparedSample*>& templates,
                                     const Signature::UserModelData& model)
{
    // If any template sample or its features is missing, the whole vector is computed the
    // library's way, with nothing cached.
    for (const PreparedSample* t : templates)
        if (!t || !t->features)
            return Signature::buildComparisonVector(*probe.features, model);
    std::vector<Signature::TemplateDistances> measured;
    measured.reserve(templates.size());
    for (const PreparedSample* t : templates)
        measured.push_back(distances(probe, *t));
    return Signature::assembleComparisonVector(measured, *probe.features, model);
}

bool ComparisonCache::checkedCompare(const PreparedSample& probe, const std::vector<const PreparedSample*>& templates,
                                     const Signature::UserModelData& model, FloatVector& result)
{
    result = compare(probe, templates, model);
    const FloatVector library = Signature::buildComparisonVector(*probe.features, model);
    // The comparison is bytewise, so 0 and -0 differ, and NaNs match only with identical bits.
    // Equality means the same floats exactly.
    return library.size() == result.size() &&
           std::memcmp(library.data(), result.data(), result.size() * sizeof(float)) == 0;
}

} // namespace SigTrain
} // namespace Vek
