#ifndef VEK_SIGNATURE_SIGNATURETYPES_H
#define VEK_SIGNATURE_SIGNATURETYPES_H

#include <vector>

#include "geometry/Point.h"
#include "geometry/Types.h"
#include "signature/TouchPoint.h"

namespace Vek {

// Records of the stored user model.
typedef std::vector<Float> FloatVector;
typedef std::vector<UInt32> UInt32Vector;

namespace Signature {

// One pen-down to pen-up trace, in time order.
typedef std::vector<TouchPoint> Stroke;
// The strokes of one signature in writing order.
typedef std::vector<Stroke> Signature;

} // namespace Signature
} // namespace Vek

#endif
