#include "Evaluation.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "Enrolment.h"
#include "ErrorRates.h"
#include "Random.h"
#include "signature/UserModelData.h"
#include "signature/Verifier.h"

namespace Vek {
namespace SigTrain {

namespace {

const int ENROL_LAST = 10;
const int TEST_FIRST = 11;
const float NO_TILT_MARGIN = 1.5f;
const float STRICTNESS[] = {1.0f, 1.05f, 1.1f};

enum ProbeKind { Genuine, Skilled, RandomForgery };

struct Tally {
    std::vector<double> scores[3];
    std::vector<double> enrolledScores[3];  // only the trials that gave a model
    size_t accepted[3][3] = {};  // [level][kind]
};

void measure(Tally& tally, ProbeKind kind, const PreparedSample* probe, const Signature::UserModel& model,
             const Signature::ClassifierTableSource& tables)
{
    if (!probe)
        return;
    double decision = -HUGE_VAL;
    if (model.isValid()) {
        for (int level = 0; level < 3; ++level) {
            Signature::Verifier verifier(model, tables);
            verifier.setAddExtraSignatures(false);
            verifier.setStrictnessLevel(level);
            if (verifier.isAuthentic(probe->signature))
                ++tally.accepted[level][kind];
        }
        if (probe->features) {
            const Signature::WriterClassMatch& w = model.getData()->writerClasses.at(0);
            const Signature::ClassifierTable table = tables.select(w.index, model.getSignaturesNumber());
            const float score = Signature::classifierScore(table, compare(*probe->features, model), STRICTNESS[0]);
            decision = score - (probeHasNoTilt(probe->signature) ? NO_TILT_MARGIN : 0.0f);
        }
    }
    tally.scores[kind].push_back(decision);
    if (model.isValid())
        tally.enrolledScores[kind].push_back(decision);
}

double rate(size_t count, size_t total) { return total ? static_cast<double>(count) / static_cast<double>(total) : 0; }

} // namespace

EvaluationResult evaluate(const PreparedCorpus& corpus, TiltMode mode, const EvaluationOptions& options,
                          const Signature::ClassifierTableSource& tables)
{
    Random random(options.seed);
    Tally tally;
    EvaluationResult result;
    const std::vector<int>& writers = corpus.writers();
    for (int writer : writers) {
        for (size_t trial = 0; trial < options.trials; ++trial) {
            std::vector<int> pool;
            for (int s = GENUINE_FIRST; s <= ENROL_LAST; ++s)
                if (corpus.sample(writer, s, mode))
                    pool.push_back(s);
            // The samples are offered in random order until enough are accepted, as a host
            // asks for another sample when the trainer refuses one.
            random.shuffle(pool);
            std::vector<const Signature::Signature*> samples;
            for (int s : pool)
                samples.push_back(&corpus.sample(writer, s, mode)->signature);
            const Enrolment e = enrol(samples, options.enrolled);
            ++result.models;
            result.refusedSamples += e.refused.size();
            if (!e.model.isValid())
                ++result.failedEnrolments;
            else if (e.model.getSignaturesNumber() < options.enrolled)
                ++result.shortModels;

            for (int s = TEST_FIRST; s <= GENUINE_LAST; ++s)
                measure(tally, Genuine, corpus.sample(writer, s, mode), e.model, tables);
            for (int s = FORGERY_FIRST; s <= FORGERY_LAST; ++s)
                measure(tally, Skilled, corpus.sample(writer, s, mode), e.model, tables);
            for (size_t k = 0; k < options.randomForgeries && writers.size() > 1; ++k) {
                int other = writer;
                while (other == writer)
                    other = writers[random.below(writers.size())];
                const int s = GENUINE_FIRST + static_cast<int>(random.below(GENUINE_LAST - GENUINE_FIRST + 1));
                measure(tally, RandomForgery, corpus.sample(other, s, mode), e.model, tables);
            }
        }
    }
    result.genuine = tally.scores[Genuine].size();
    result.skilled = tally.scores[Skilled].size();
    result.random = tally.scores[RandomForgery].size();
    result.skilledEer = equalErrorRate(tally.scores[Genuine], tally.scores[Skilled]);
    result.randomEer = equalErrorRate(tally.scores[Genuine], tally.scores[RandomForgery]);
    result.enrolledSkilledEer = equalErrorRate(tally.enrolledScores[Genuine], tally.enrolledScores[Skilled]);
    result.enrolledRandomEer = equalErrorRate(tally.enrolledScores[Genuine], tally.enrolledScores[RandomForgery]);
    for (int level = 0; level < 3; ++level) {
        result.levels[level].falseRejection = 1 - rate(tally.accepted[level][Genuine], result.genuine);
        result.levels[level].skilledAcceptance = rate(tally.accepted[level][Skilled], result.skilled);
        result.levels[level].randomAcceptance = rate(tally.accepted[level][RandomForgery], result.random);
    }
    return result;
}

void printEvaluation(std::ostream& out, const char* title, const EvaluationResult& r)
{
    char line[256];
    out << title << "\n";
    std::snprintf(line, sizeof line,
                  "  models %zu (%zu without a model, %zu with fewer than 5 templates; %zu samples refused by the "
                  "trainer)\n",
                  r.models, r.failedEnrolments, r.shortModels, r.refusedSamples);
    out << line;
    std::snprintf(line, sizeof line, "  probes: %zu genuine, %zu skilled forgeries, %zu random forgeries\n", r.genuine,
                  r.skilled, r.random);
    out << line;
    std::snprintf(line, sizeof line, "  EER skilled %.2f%%, EER random %.2f%%\n", 100 * r.skilledEer, 100 * r.randomEer);
    out << line;
    std::snprintf(line, sizeof line, "  over the trials that gave a model: EER skilled %.2f%%, EER random %.2f%%\n",
                  100 * r.enrolledSkilledEer, 100 * r.enrolledRandomEer);
    out << line;
    for (int level = 0; level < 3; ++level) {
        std::snprintf(line, sizeof line, "  isAuthentic strictness %d: FRR %.2f%%, FAR skilled %.2f%%, FAR random %.2f%%\n",
                      level, 100 * r.levels[level].falseRejection, 100 * r.levels[level].skilledAcceptance,
                      100 * r.levels[level].randomAcceptance);
        out << line;
    }
}

} // namespace SigTrain
} // namespace Vek
