#ifndef VEK_SIGNATURE_LOCALFEATURES_H
#define VEK_SIGNATURE_LOCALFEATURES_H

#include <vector>

#include "signature/BasePreprocessor.h"

namespace Vek {
namespace Signature {

// The eleven local sequences L0 ... L10 of a preprocessed point sequence: x, y, pressure,
// orientation, tilt, turning sine, turning cross, cross per squared time, slope, chord and
// direction code.
std::vector<FloatVector> computeLocalFeatures(const TouchPointVector& points);

} // namespace Signature
} // namespace Vek

#endif
