#ifndef VEK_SIGNATURE_CLASSIFIERTABLE_H
#define VEK_SIGNATURE_CLASSIFIERTABLE_H

#include <cstddef>
#include <vector>

#include "signature/SignatureTypes.h"

namespace Vek {
namespace Signature {

// One weighted threshold test on the comparison vector.
struct ClassifierEntry {
    UInt32 feature;   // index into the comparison vector
    float threshold;
    float weight;
};

typedef std::vector<ClassifierEntry> ClassifierTable;

// Weighted vote: each entry adds its weight when its (scaled) threshold reaches the
// value, else subtracts it. Entries pointing outside the vector take no part.
float classifierScore(const ClassifierTable& table, const FloatVector& comparison, float strictnessFactor);

// Where a verifier gets the table for a model's writer class and template count.
class ClassifierTableSource {
public:
    virtual ~ClassifierTableSource() = default;
    virtual ClassifierTable select(UInt32 writerClass, size_t templateCount) const = 0;
};

} // namespace Signature
} // namespace Vek

#endif
