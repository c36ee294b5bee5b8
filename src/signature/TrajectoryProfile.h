#ifndef VEK_SIGNATURE_TRAJECTORYPROFILE_H
#define VEK_SIGNATURE_TRAJECTORYPROFILE_H

#include "signature/SignatureFeatures.h"

namespace Vek {
namespace Signature {

// The pen trajectory of the conditioned signature scaled to the unit box and resampled to
// 100 samples evenly spaced in normalized time.
Profile computeTrajectoryProfile(const Signature& conditioned);

} // namespace Signature
} // namespace Vek

#endif
