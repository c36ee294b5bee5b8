#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sign/EnrolmentRecovery.h"
#include "signature/SignatureSamples.h"
#include "signature/Trainer.h"

using namespace Vek::Tools;
using Vek::Signature::Trainer;

namespace {

// One trainer answer: the addSignature result and the number of samples held afterwards.
struct Answer {
    int result;
    size_t held;
};

const int OK = Trainer::SignatureAccepted;
const int INCONSISTENT = Trainer::InconsistentSignature;
const int SIMPLE = Trainer::TooSimple;

struct Script {
    const char* name;
    std::vector<Answer> answers;
    std::string actions;  // per answer: '.' continue, 'R' restart
};

// Plays the answers, restarting the count of samples held as the host does after a restart.
std::string play(const std::vector<Answer>& answers, size_t maxRestarts = EnrolmentRecovery::MAX_RESTARTS)
{
    EnrolmentRecovery policy(maxRestarts);
    std::string actions;
    for (const Answer& a : answers)
        actions += policy.onAnswer(a.result, a.held) == EnrolmentRecovery::Action::Restart ? 'R' : '.';
    return actions;
}

} // namespace

TEST(EnrolmentRecovery, RestartsWhenSamplesKeepBeingRefusedWhileOneIsHeld)
{
    const Script scripts[] = {
        {"a smooth enrolment", {{OK, 1}, {OK, 2}, {OK, 3}}, "..."},
        {"one refusal is the new sample's fault", {{OK, 1}, {INCONSISTENT, 1}, {OK, 2}, {OK, 3}}, "...."},
        {"two in a row blame the first sample", {{OK, 1}, {INCONSISTENT, 1}, {INCONSISTENT, 1}}, "..R"},
        {"an acceptance in between clears the count",
         {{OK, 1}, {INCONSISTENT, 1}, {OK, 2}, {INCONSISTENT, 2}, {INCONSISTENT, 2}, {INCONSISTENT, 2}},
         "......"},
        // Too simple says nothing about the first sample, and does not break the run either.
        {"other refusals do not count",
         {{OK, 1}, {INCONSISTENT, 1}, {SIMPLE, 1}, {INCONSISTENT, 1}},
         "...R"},
        {"refusals while none is held do not count", {{SIMPLE, 0}, {SIMPLE, 0}, {OK, 1}}, "..."},
        {"the count starts again after a restart",
         {{OK, 1}, {INCONSISTENT, 1}, {INCONSISTENT, 1}, {OK, 1}, {INCONSISTENT, 1}, {OK, 2}},
         "..R..."},
        {"at most three restarts",
         {{OK, 1}, {INCONSISTENT, 1}, {INCONSISTENT, 1},
          {OK, 1}, {INCONSISTENT, 1}, {INCONSISTENT, 1},
          {OK, 1}, {INCONSISTENT, 1}, {INCONSISTENT, 1},
          {OK, 1}, {INCONSISTENT, 1}, {INCONSISTENT, 1}, {INCONSISTENT, 1}},
         "..R..R..R...."},
    };
    for (const Script& s : scripts)
        EXPECT_EQ(play(s.answers), s.actions) << s.name;
}

TEST(EnrolmentRecovery, NoRestartsMeansAPlainTrainer)
{
    EXPECT_EQ(play({{OK, 1}, {INCONSISTENT, 1}, {INCONSISTENT, 1}, {INCONSISTENT, 1}}, 0), "....");
    EnrolmentRecovery policy;
    policy.onAnswer(OK, 1);
    policy.onAnswer(INCONSISTENT, 1);
    policy.onAnswer(INCONSISTENT, 1);
    EXPECT_EQ(policy.restarts(), 1u);
}

TEST(EnrolmentRecovery, AnAtypicalFirstSampleNoLongerBlocksEnrolment)
{
    using namespace SignatureSamples;
    // Written three times slower than the rest: every later sample is inconsistent with it.
    const Sig slow = cursive(0, false, 0, 30);
    const Sig a = cursive(1), b = cursive(2), c = cursive(3);
    const std::vector<const Sig*> samples = {&slow, &a, &b, &c};

    const RecoveredEnrolment plain = enrolWithRecovery(samples, 20, TrainerSettings(), 0);
    EXPECT_FALSE(plain.model.isValid());
    EXPECT_EQ(plain.held, std::vector<size_t>{0});

    const RecoveredEnrolment recovered = enrolWithRecovery(samples, 20);
    ASSERT_TRUE(recovered.model.isValid());
    EXPECT_EQ(recovered.restarts, 1u);
    EXPECT_EQ(recovered.discarded, std::vector<size_t>{0});
    // The two samples refused because of the slow one are offered again, then the last.
    EXPECT_EQ(recovered.held, (std::vector<size_t>{1, 2, 3}));
    ASSERT_EQ(recovered.steps.size(), 6u);
    EXPECT_TRUE(recovered.steps[2].restartAfter);
    EXPECT_EQ(recovered.model.getSignaturesNumber(), 3u);
}
