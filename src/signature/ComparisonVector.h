#ifndef VEK_SIGNATURE_COMPARISONVECTOR_H
#define VEK_SIGNATURE_COMPARISONVECTOR_H

#include <cstddef>
#include <vector>

#include "signature/SignatureFeatures.h"
#include "signature/UserModelData.h"

namespace Vek {
namespace Signature {

const size_t COMPARISON_VECTOR_SIZE = 287;
// Layout of the comparison vector.
const size_t COMPARISON_PROFILE = 0;       // squared profile distance to the nearest template, capped
const size_t COMPARISON_LOCAL_FIRST = 1;   // 22 values: nearest and farthest per local feature
const size_t COMPARISON_PAIRS_FIRST = 23;  // 231 geometric means of pairs of those
const size_t COMPARISON_GLOBAL_FIRST = 254;  // 33 standardized global differences

// The distances between a probe and one template that the comparison vector is made of.
struct TemplateDistances {
    // Profile distance; 1e15 (unreached) when either side has no profile.
    double profile;
    // DTW distance per local feature; FLT_MAX where either side lacks the sequence.
    float local[LOCAL_FEATURE_COUNT];
};

// Measures a probe against one template.
TemplateDistances measureTemplate(const SignatureFeatures& probe, const SignatureFeatures& templ);

// The comparison vector from the probe's distances to every template of the model (one
// entry per template, any order) and the model's statistics.
FloatVector assembleComparisonVector(const std::vector<TemplateDistances>& distances, const SignatureFeatures& probe,
                                     const UserModelData& model);

// Measures a probe's features against a model's templates and statistics.
FloatVector buildComparisonVector(const SignatureFeatures& probe, const UserModelData& model);

} // namespace Signature
} // namespace Vek

#endif
