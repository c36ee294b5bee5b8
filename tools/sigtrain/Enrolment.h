#ifndef VEK_SIGTRAIN_ENROLMENT_H
#define VEK_SIGTRAIN_ENROLMENT_H

#include <memory>
#include <vector>

#include "signature/SignatureFeatures.h"
#include "signature/SignatureTypes.h"
#include "signature/UserModel.h"

namespace Vek {
namespace SigTrain {

// A model enrolled the way a host enrols one: samples fed to a default Trainer in turn.
struct Enrolment {
    Signature::UserModel model;     // no model when fewer than 3 samples were accepted
    std::vector<size_t> accepted;   // positions (in the given list) of the samples in the model, in template order
    size_t refusals = 0;            // answers other than accepted (a sample offered again counts again)
    size_t restarts = 0;            // times the host started again without its first sample
};

// Feeds the samples in order until `wanted` are accepted or the list ends, then trains;
// with `recover`, the host restarts as inksign enrol does when an atypical first sample
// blocks the rest.
Enrolment enrol(const std::vector<const Signature::Signature*>& samples, size_t wanted, bool recover);

// A probe's features as the verifier computes them; null when the verifier would refuse
// the probe before scoring it (malformed or unmeasurable).
std::shared_ptr<const Signature::SignatureFeatures> probeFeatures(const Signature::Signature& probe);

// The verifier's comparison vector of a probe against a model.
FloatVector compare(const Signature::SignatureFeatures& probe, const Signature::UserModel& model);

// Whether the verifier treats the probe as coming from a device without tilt data.
bool probeHasNoTilt(const Signature::Signature& probe);

} // namespace SigTrain
} // namespace Vek

#endif
