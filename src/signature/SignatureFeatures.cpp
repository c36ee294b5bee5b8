#include "signature/SignatureFeatures.h"

#include <cmath>

namespace Vek {
namespace Signature {

namespace {

// Far beyond any real measurement, far below where float sums of a few hundred thousand
// values could overflow.
const double MAX_MAGNITUDE = 1e30;

bool sane(double v) { return std::isfinite(v) && std::fabs(v) <= MAX_MAGNITUDE; }

} // namespace

bool hasUsableFeatures(const SignatureFeatures& features)
{
    for (const FloatVector& sequence : features.local) {
        if (sequence.empty() || sequence.size() > MAX_LOCAL_SEQUENCE_LENGTH)
            return false;
        for (float v : sequence)
            if (!sane(v))
                return false;
    }
    for (float v : features.global)
        if (!sane(v))
            return false;
    for (const Profile& profile : features.profiles)
        for (const ProfileSample& s : profile)
            if (!sane(s.x) || !sane(s.y) || !sane(s.dx) || !sane(s.dy) || !sane(s.pressure) || !sane(s.step) ||
                !sane(s.t))
                return false;
    return true;
}

} // namespace Signature
} // namespace Vek
