#ifndef VEK_TOOLS_INKSIGNATURE_H
#define VEK_TOOLS_INKSIGNATURE_H

#include <string>

#include "ink/InkData.h"
#include "signature/SignatureTypes.h"

namespace Vek {
namespace Tools {

// The drawing as a signature. Every point must carry x, y, t and pressure (InkError
// otherwise); tilt and orientation are taken when every point carries them, else 0
// (the library's "no tilt data").
Signature::Signature toSignature(const InkDrawing& drawing);

// The name of a Trainer::addSignature result ("SignatureAccepted", "TooSimple", ...).
std::string trainerResultName(int result);

} // namespace Tools
} // namespace Vek

#endif
