#ifndef VEK_SIGNATURE_TIMESTAMPCONDITIONING_H
#define VEK_SIGNATURE_TIMESTAMPCONDITIONING_H

#include "signature/SignatureTypes.h"

namespace Vek {
namespace Signature {

// A copy of the signature in which every run of equal time stamps (across strokes) is
// spread evenly over the unit of time that follows the point before the run.
Signature conditionTimestamps(const Signature& signature);

} // namespace Signature
} // namespace Vek

#endif
