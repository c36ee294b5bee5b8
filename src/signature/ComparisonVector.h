#ifndef VEK_SIGNATURE_COMPARISONVECTOR_H
#define VEK_SIGNATURE_COMPARISONVECTOR_H

#include <cstddef>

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

// Measures a probe's features against a model's templates and statistics.
FloatVector buildComparisonVector(const SignatureFeatures& probe, const UserModelData& model);

} // namespace Signature
} // namespace Vek

#endif
