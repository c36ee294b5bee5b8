#ifndef VEK_SIGNATURE_TRAINERTABLES_H
#define VEK_SIGNATURE_TRAINERTABLES_H

#include <array>

#include "signature/SignatureFeatures.h"

namespace Vek {
namespace Signature {

typedef std::array<float, GLOBAL_FEATURE_COUNT> GlobalFeatureTable;

// Largest spread of each global feature among consistent enrolment samples.
extern const GlobalFeatureTable globalSpreadLimit;
// Range of each global feature used to normalize the writer-class search.
extern const GlobalFeatureTable globalLowerBound;
extern const GlobalFeatureTable globalUpperBound;

const size_t WRITER_CLASS_COUNT = 3;
// Reference users of the built-in writer classes, in normalized space.
extern const std::array<GlobalFeatureTable, WRITER_CLASS_COUNT> writerClassCentroid;

} // namespace Signature
} // namespace Vek

#endif
