#ifndef VEK_SIGNATURE_SIGNATUREFEATURES_H
#define VEK_SIGNATURE_SIGNATUREFEATURES_H

#include <cstddef>
#include <vector>

#include "signature/SignatureTypes.h"

namespace Vek {
namespace Signature {

// One sample of a time-normalized trajectory profile.
struct ProfileSample {
    double x = 0;
    double y = 0;
    double dx = 0;
    double dy = 0;
    double pressure = 0;
    double step = 0;
    double t = 0;
};

typedef std::vector<ProfileSample> Profile;

// Everything later stages know of one signature.
struct SignatureFeatures {
    std::vector<FloatVector> local;  // L0 ... L10
    FloatVector global;              // G0 ... G32
    std::vector<Profile> profiles;   // the extractor makes exactly one
};

const size_t LOCAL_FEATURE_COUNT = 11;
const size_t GLOBAL_FEATURE_COUNT = 33;
const size_t PROFILE_SAMPLE_COUNT = 100;

// Comparing signatures is quadratic in their points (DTW), so their size is bounded: the
// trainer refuses larger samples, the verifier rejects larger probes. Three times the
// longest SVC2004 sample (713 points at 100 Hz); 10 s of writing at 200 Hz.
const size_t MAX_SIGNATURE_POINTS = 2048;
// Resampling at the mean step adds at most one point per drawn point, so no local
// sequence of a signature within MAX_SIGNATURE_POINTS is longer; a stored model's
// sequences are held to the same length.
const size_t MAX_LOCAL_SEQUENCE_LENGTH = 2 * MAX_SIGNATURE_POINTS;

// Whether the record can be compared and stored: every local sequence non-empty and no
// longer than MAX_LOCAL_SEQUENCE_LENGTH, and every value finite and of sane magnitude, so
// that sums over it cannot overflow.
bool hasUsableFeatures(const SignatureFeatures& features);

} // namespace Signature
} // namespace Vek

#endif
