#ifndef VEK_SIGNATURE_GLOBALFEATURES_H
#define VEK_SIGNATURE_GLOBALFEATURES_H

#include "signature/BasePreprocessor.h"

namespace Vek {
namespace Signature {

// The 33 global features G0 ... G32: kinematics of the preprocessed sequence (with its x
// and y sequences) and proportions of the conditioned signature in device coordinates.
FloatVector computeGlobalFeatures(const TouchPointVector& points, const FloatVector& xSequence,
                                  const FloatVector& ySequence, const Signature& conditioned);

} // namespace Signature
} // namespace Vek

#endif
