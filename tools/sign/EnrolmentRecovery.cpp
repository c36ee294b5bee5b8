/*
 * Runs signature enrolment with a bounded restart policy. onAnswer counts InconsistentSignature
 * answers while the trainer holds one sample, and asks for a restart once REFUSALS_BEFORE_RESTART
 * are reached, until the restart limit. enrolWithRecovery feeds samples from a queue into a
 * Trainer and records every answer. On a restart it replaces the trainer, gives up the held sample
 * and puts the inconsistent ones back at the front of the queue.
 */
#include "sign/EnrolmentRecovery.h"

#include <deque>
#include <memory>

#include "signature/Trainer.h"

namespace Vek {
namespace Tools {

using Signature::Trainer;

EnrolmentRecovery::Action EnrolmentRecovery::onAnswer(int result, size_t held)
{
    // Any answer that leaves a count other than one resets the count. Other refusals while one
    // sample is held leave the count as it is.
    if (held != 1) {
        m_refusedWithOne = 0;
        return Action::Continue;
    }
    if (result != Trainer::InconsistentSignature)
        return Action::Continue;
    // With REFUSALS_BEFORE_RESTART 2, the first refusal makes the count 1 and continues, and the
    // second asks for a restart. A maxRestarts of 0 never restarts.
    if (++m_refusedWithOne < REFUSALS_BEFORE_RESTART || m_restarts >= m_maxRestarts)
        return Action::Continue;
    m_refusedWithOne = 0;
    ++m_restarts;
    return Action::Restart;
}

namespace {

std::unique_ptr<Trainer> newTrainer(const TrainerSettings& settings)
{
    // Every trainer, including those made after a restart, gets the same settings.
    std::unique_ptr<Trainer> trainer(new Trainer());
    trainer->setSimplicityChecking(settings.simplicityChecking);
    trainer->setSimplicityLevel(settings.simplicityLevel);
    trainer->setValidateNextSignature(settings.validation);
    return trainer;
}

} // namespace

RecoveredEnrolment enrolWithRecovery(const std::vector<const Signature::Signature*>& samples, size_t wanted,
                                     const TrainerSettings& settings, size_t maxRestarts)
{
    RecoveredEnrolment out;
    EnrolmentRecovery policy(maxRestarts);
    std::unique_ptr<Trainer> trainer = newTrainer(settings);
    std::deque<size_t> queue;
    for (size_t i = 0; i < samples.size(); ++i)
        queue.push_back(i);
    std::vector<size_t> inconsistent;  // refused as inconsistent since the trainer started
    while (!queue.empty() && trainer->getSignaturesNumber() < wanted) {
        const size_t i = queue.front();
        queue.pop_front();
        const int result = trainer->addSignature(*samples[i]);
        // Only accepted and inconsistent answers are remembered. Samples refused for any other
        // reason are not offered again.
        if (result == Trainer::SignatureAccepted)
            out.held.push_back(i);
        else if (result == Trainer::InconsistentSignature)
            inconsistent.push_back(i);
        // The policy sees the count after this answer, so a refusal while one sample is held
        // reports 1.
        const bool restart = policy.onAnswer(result, trainer->getSignaturesNumber()) ==
                             EnrolmentRecovery::Action::Restart;
        out.steps.push_back(EnrolmentStep{i, result, restart});
        if (!restart)
            continue;
        // The front of held is the trainer's first accepted sample, the one being given up. It is
        // not requeued.
        out.discarded.push_back(out.held.front());
        out.held.clear();
        trainer = newTrainer(settings);
        // Inserted in their original order ahead of the remaining queue; this includes the sample
        // whose refusal caused the restart.
        queue.insert(queue.begin(), inconsistent.begin(), inconsistent.end());
        inconsistent.clear();
    }
    out.restarts = policy.restarts();
    // Trains on whatever the last trainer holds, which may be too few for a valid model.
    out.model = trainer->trainModel();
    return out;
}

} // namespace Tools
} // namespace Vek
