/*
 * Enrols models and prepares probes as the host does. Enrolment runs the shared recovery routine
 * and reduces its steps to accepted positions and counts. A probe gets features only if it passes
 * the same checks the verifier applies before scoring. Comparison vectors come from the library's
 * own builder, and the tilt check inspects the probe's first stroke.
 */
#include "Enrolment.h"

#include "sign/EnrolmentRecovery.h"
#include "signature/ComparisonVector.h"
#include "signature/FeatureExtractor.h"
#include "signature/TimestampConditioning.h"
#include "signature/Trainer.h"

namespace Vek {
namespace SigTrain {

Enrolment enrol(const std::vector<const Signature::Signature*>& samples, size_t wanted, bool recover)
{
    const Tools::RecoveredEnrolment e = Tools::enrolWithRecovery(
        samples, wanted, Tools::TrainerSettings(), recover ? Tools::EnrolmentRecovery::MAX_RESTARTS : 0);
    Enrolment result;
    result.model = e.model;
    result.accepted = e.held;
    result.restarts = e.restarts;
    // Counts every step whose answer was not acceptance, including repeated offers of the same
    // sample.
    for (const Tools::EnrolmentStep& step : e.steps)
        if (step.result != Signature::Trainer::SignatureAccepted)
            ++result.refusals;
    return result;
}

std::shared_ptr<const Signature::SignatureFeatures> probeFeatures(const Signature::Signature& probe)
{
    size_t points = 0;
    // An empty stroke or empty probe, or fewer points than the Trainer's minimum, gives null
    // before any features are extracted.
    for (const Signature::Stroke& s : probe) {
        if (s.empty())
            return nullptr;
        points += s.size();
    }
    if (probe.empty() || points < Signature::Trainer::MIN_NUMBER_OF_POINTS_IN_SIGNATURE)
        return nullptr;
    auto features = std::make_shared<Signature::SignatureFeatures>(
        Signature::FeatureExtractor().extract(Signature::conditionTimestamps(probe)));
    if (!Signature::hasUsableFeatures(*features))
        return nullptr;
    return features;
}

FloatVector compare(const Signature::SignatureFeatures& probe, const Signature::UserModel& model)
{
    return Signature::buildComparisonVector(probe, *model.getData());
}

bool probeHasNoTilt(const Signature::Signature& probe)
{
    if (probe.empty())
        return true;
    // Only the first stroke is examined. An empty probe, or an empty first stroke, counts as
    // having no tilt.
    for (const TouchPoint& p : probe.front())
        if (p.getTilt() != 0 || p.getOrientation() != 0)
            return false;
    return true;
}

} // namespace SigTrain
} // namespace Vek
