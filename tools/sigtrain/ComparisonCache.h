#ifndef VEK_SIGTRAIN_COMPARISONCACHE_H
#define VEK_SIGTRAIN_COMPARISONCACHE_H

#include <map>
#include <utility>
#include <vector>

#include "PreparedCorpus.h"
#include "signature/ComparisonVector.h"
#include "signature/UserModelData.h"

namespace Vek {
namespace SigTrain {

// The verifier's comparison vector, assembled by the library's own code from distances
// between pairs of samples that are kept for reuse: a probe measured against many models
// drawn from the same samples costs each probe-template distance only once. The result
// equals the library's buildComparisonVector for templates that are these samples'
// features (checkedCompare verifies it).
class ComparisonCache {
public:
    // `templates` are the samples behind the model's templates, in template order.
    FloatVector compare(const PreparedSample& probe, const std::vector<const PreparedSample*>& templates,
                        const Signature::UserModelData& model);
    // compare, and false when it differs from the library's own computation.
    bool checkedCompare(const PreparedSample& probe, const std::vector<const PreparedSample*>& templates,
                        const Signature::UserModelData& model, FloatVector& result);
    void clear() { m_pairs.clear(); }

private:
    const Signature::TemplateDistances& distances(const PreparedSample& probe, const PreparedSample& templ);

    std::map<std::pair<const PreparedSample*, const PreparedSample*>, Signature::TemplateDistances> m_pairs;
};

} // namespace SigTrain
} // namespace Vek

#endif
