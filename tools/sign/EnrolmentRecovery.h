#ifndef VEK_TOOLS_ENROLMENTRECOVERY_H
#define VEK_TOOLS_ENROLMENTRECOVERY_H

#include <cstddef>
#include <vector>

#include "signature/SignatureTypes.h"
#include "signature/UserModel.h"

namespace Vek {
namespace Tools {

// The host's side of enrolment: the trainer never checks the first sample and cannot
// remove it, so an atypical first sample makes every later one inconsistent. When
// samples keep being refused as inconsistent while only one is held, the host starts
// again without that first sample (a new trainer, SignatureEngine::initRegister), a
// bounded number of times.
class EnrolmentRecovery {
public:
    // Two refusals in a row: one refusal may be the new sample's fault.
    static const size_t REFUSALS_BEFORE_RESTART = 2;
    // Every restart throws away a sample the writer gave; a few are worth it, more mean the
    // writer signs too differently to enrol.
    static const size_t MAX_RESTARTS = 3;

    enum class Action { Continue, Restart };

    explicit EnrolmentRecovery(size_t maxRestarts = MAX_RESTARTS) : m_maxRestarts(maxRestarts) {}

    // The trainer's answer to a sample (an addSignature result) and the number of samples it
    // holds afterwards. Restart: discard the trainer and start again without its first sample.
    Action onAnswer(int result, size_t held);
    size_t restarts() const { return m_restarts; }

private:
    size_t m_maxRestarts;
    size_t m_refusedWithOne = 0;
    size_t m_restarts = 0;
};

// Trainer settings as inksign enrol takes them.
struct TrainerSettings {
    bool simplicityChecking = true;
    int simplicityLevel = 1;
    bool validation = true;
};

// What happened to one offered sample.
struct EnrolmentStep {
    size_t sample;       // position in the given list
    int result;          // addSignature result
    bool restartAfter;   // the trainer was started again after this answer
};

struct RecoveredEnrolment {
    Signature::UserModel model;       // no model when fewer than 3 samples are held
    std::vector<size_t> held;         // positions of the samples in the model, in template order
    std::vector<size_t> discarded;    // first samples given up by restarts
    std::vector<EnrolmentStep> steps; // every answer in order
    size_t restarts = 0;
};

// Offers the samples in order until `wanted` are held or none is left, restarting as
// EnrolmentRecovery says; after a restart the samples refused as inconsistent with the
// discarded first one are offered again before the rest. Then trains. `maxRestarts` 0
// enrols as a plain trainer does.
RecoveredEnrolment enrolWithRecovery(const std::vector<const Signature::Signature*>& samples, size_t wanted,
                                     const TrainerSettings& settings = TrainerSettings(),
                                     size_t maxRestarts = EnrolmentRecovery::MAX_RESTARTS);

} // namespace Tools
} // namespace Vek

#endif
