#ifndef VEK_SIGNATURE_PROFILEDISTANCE_H
#define VEK_SIGNATURE_PROFILEDISTANCE_H

#include "signature/SignatureFeatures.h"

namespace Vek {
namespace Signature {

// Warping distance between a template's trajectory profile and a probe's, within 5 % of
// the template length of the diagonal: squared position distance, plus 0.3 times the
// direction distance, plus 0.06 times the whole-unit pressure difference per matched pair.
double profileDistance(const Profile& templateProfile, const Profile& probeProfile);

} // namespace Signature
} // namespace Vek

#endif
