/*
 * Runs the evaluation protocol and reports its rates. walkProtocol enrols a model per writer and
 * trial, then hands the visitor the trial followed by its genuine, skilled and random-forgery
 * probes. VerifierTally is the visitor used by evaluate: per probe it counts fresh-verifier
 * acceptances at three strictness levels, records a vote-based decision score and a baseline
 * score, and keeps them in a ScoreTally. ScoreTally::fill turns the tallies into acceptance rates
 * and equal error rates, and printEvaluation formats the result as percentages.
 */
#include "Evaluation.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "ErrorRates.h"
#include "Random.h"
#include "signature/UserModelData.h"
#include "signature/Verifier.h"

namespace Vek {
namespace SigTrain {

namespace {

// First genuine sample number used as a probe; genuine probes run from here to GENUINE_LAST.
const int TEST_FIRST = 11;

// A zero total gives 0, so a kind without probes reports acceptance 0 and false rejection 1; for
// example 3 of 12 gives 0.25.
double rate(size_t count, size_t total) { return total ? static_cast<double>(count) / static_cast<double>(total) : 0; }

// isAuthentic of a fresh verifier per probe and the vote score for the error rates.
class VerifierTally : public ProtocolVisitor {
public:
    // The table source is held by reference and must outlive the tally.
    explicit VerifierTally(const Signature::ClassifierTableSource& tables) : m_tables(tables) {}

    // The trial lives only for one iteration of walkProtocol's trial loop, so the pointer is valid
    // only for the probes that follow it.
    void trial(const ProtocolTrial& t) override { m_trial = &t; }

    // Requires trial() to have been called first, since m_trial is dereferenced unconditionally.
    void probe(ProbeKind kind, const PreparedSample& probe) override
    {
        const Signature::UserModel& model = m_trial->enrolment.model;
        // Probes without a model or without features keep -inf, so they rank below every finite
        // score when the error rates are computed.
        double decision = -HUGE_VAL;
        if (model.isValid()) {
            for (int level = 0; level < 3; ++level) {
                // A new Verifier is built for every level and every probe.
                Signature::Verifier verifier(model, m_tables);
                verifier.setAddExtraSignatures(false);
                verifier.setStrictnessLevel(level);
                if (verifier.isAuthentic(probe.signature))
                    ++m_rates.accepted[level][kind];
            }
            if (probe.features) {
                // at(0) uses the model's first writer class and throws if the list is empty; the
                // table is chosen by that class and the model's template count.
                const Signature::WriterClassMatch& w = model.getData()->writerClasses.at(0);
                const Signature::ClassifierTable table = m_tables.select(w.index, model.getSignaturesNumber());
                const float score =
                    Signature::classifierScore(table, compare(*probe.features, model), STRICTNESS_FACTORS[0]);
                // Subtracting the no-tilt margin makes a probe without tilt need a score 1.5
                // higher; for example, a score of 2.0 without tilt gives 0.5.
                decision = score - noTiltMargin(probe.signature);
            }
        }
        // Every probe goes into the all-trial scores; only probes of trials with a valid model
        // also go into the enrolled scores.
        m_rates.add(kind, decision, model.isValid());
        // The baseline score is recorded even when enrolment failed, against the trial's baseline
        // templates; the distance store is one member reused across all trials and probes.
        m_rates.addBaseline(kind, baselineScore(probe.baseline, m_trial->baselineTemplates, m_baselineDistances));
    }

    // Public so that evaluate can fill the result from it after the walk.
    ScoreTally m_rates;

private:
    const Signature::ClassifierTableSource& m_tables;
    const ProtocolTrial* m_trial = nullptr;
    BaselineDistances m_baselineDistances;
};

} // namespace

float noTiltMargin(const Signature::Signature& probe)
{
    // The verifier asks more of a probe without tilt data.
    const float NO_TILT_MARGIN = 1.5f;
    // Must stay in step with the margin the verifier applies, or the decision scores and the
    // acceptance counts would disagree.
    return probeHasNoTilt(probe) ? NO_TILT_MARGIN : 0.0f;
}

void ScoreTally::add(ProbeKind kind, double decision, bool enrolled)
{
    scores[kind].push_back(decision);
    if (enrolled)
        enrolledScores[kind].push_back(decision);
}

void ScoreTally::addBaseline(ProbeKind kind, double score) { baselineScores[kind].push_back(score); }

// The probe counts are the sizes of the all-trial score lists, so they include probes of failed
// enrolments.
void ScoreTally::fill(EvaluationResult& result) const
{
    result.genuine = scores[Genuine].size();
    result.skilled = scores[Skilled].size();
    result.random = scores[RandomForgery].size();
    result.skilledEer = equalErrorRate(scores[Genuine], scores[Skilled]);
    result.randomEer = equalErrorRate(scores[Genuine], scores[RandomForgery]);
    result.enrolledSkilledEer = equalErrorRate(enrolledScores[Genuine], enrolledScores[Skilled]);
    result.enrolledRandomEer = equalErrorRate(enrolledScores[Genuine], enrolledScores[RandomForgery]);
    result.baselineSkilledEer = equalErrorRate(baselineScores[Genuine], baselineScores[Skilled]);
    result.baselineRandomEer = equalErrorRate(baselineScores[Genuine], baselineScores[RandomForgery]);
    for (int level = 0; level < 3; ++level) {
        // For example, 180 accepted genuine probes out of 200 give a false rejection of 1 - 0.9 =
        // 0.10.
        result.levels[level].falseRejection = 1 - rate(accepted[level][Genuine], result.genuine);
        result.levels[level].skilledAcceptance = rate(accepted[level][Skilled], result.skilled);
        result.levels[level].randomAcceptance = rate(accepted[level][RandomForgery], result.random);
    }
}

// One Random seeded from the options is consumed in a fixed order over writers, trials and draws,
// so the same corpus, mode and seed give the same trials.
void walkProtocol(const PreparedCorpus& corpus, TiltMode mode, const EvaluationOptions& options,
                  ProtocolVisitor& visitor, EvaluationResult& result)
{
    Random random(options.seed);
    const std::vector<int>& writers = corpus.writers();
    for (int writer : writers) {
        for (size_t trial = 0; trial < options.trials; ++trial) {
            // The pool holds only the sample numbers present in this mode, so the lookups on it
            // below never return null.
            std::vector<int> pool;
            for (int s = GENUINE_FIRST; s <= FIRST_SESSION_LAST; ++s)
                if (corpus.sample(writer, s, mode))
                    pool.push_back(s);
            // The samples are offered in random order until enough are accepted, as a host
            // asks for another sample when the trainer refuses one.
            random.shuffle(pool);
            ProtocolTrial t;
            std::vector<const Signature::Signature*> samples;
            for (int s : pool) {
                const PreparedSample* sample = corpus.sample(writer, s, mode);
                samples.push_back(&sample->signature);
                // The baseline takes the first `enrolled` non-empty baselines of the shuffled
                // order, whatever the trainer refuses.
                if (!sample->baseline.empty() && t.baselineTemplates.size() < options.enrolled)
                    t.baselineTemplates.push_back(&sample->baseline);
            }
            // enrol returns indices into `samples`, which has the pool's order, hence pool[i]
            // below.
            t.enrolment = enrol(samples, options.enrolled, options.recover);
            for (size_t i : t.enrolment.accepted)
                t.templates.push_back(corpus.sample(writer, pool[i], mode));
            ++result.models;
            result.refusedSamples += t.enrolment.refusals;
            result.restarts += t.enrolment.restarts;
            if (!t.enrolment.model.isValid())
                ++result.failedEnrolments;
            else if (t.enrolment.model.getSignaturesNumber() < options.enrolled)
                ++result.shortModels;
            // The trial must be reported before its probes, because the visitor keeps a pointer to
            // it.
            visitor.trial(t);

            for (int s = TEST_FIRST; s <= GENUINE_LAST; ++s)
                if (const PreparedSample* p = corpus.sample(writer, s, mode))
                    visitor.probe(Genuine, *p);
            for (int s = FORGERY_FIRST; s <= FORGERY_LAST; ++s)
                if (const PreparedSample* p = corpus.sample(writer, s, mode))
                    visitor.probe(Skilled, *p);
            // Requiring more than one writer keeps the redraw loop below from running forever.
            for (size_t k = 0; k < options.randomForgeries && writers.size() > 1; ++k) {
                int other = writer;
                while (other == writer)
                    other = writers[random.below(writers.size())];
                // A drawn sample that is missing is skipped but still uses up a draw, so fewer
                // than `randomForgeries` probes can result.
                const int s = GENUINE_FIRST + static_cast<int>(random.below(GENUINE_LAST - GENUINE_FIRST + 1));
                if (const PreparedSample* p = corpus.sample(other, s, mode))
                    visitor.probe(RandomForgery, *p);
            }
        }
    }
}

EvaluationResult evaluate(const PreparedCorpus& corpus, TiltMode mode, const EvaluationOptions& options,
                          const Signature::ClassifierTableSource& tables)
{
    // The enrolment counts are filled during the walk and the rates afterwards by fill, which
    // leaves those counts as they are.
    EvaluationResult result;
    VerifierTally tally(tables);
    walkProtocol(corpus, mode, options, tally, result);
    tally.m_rates.fill(result);
    return result;
}

void printEvaluation(std::ostream& out, const char* title, const EvaluationResult& r)
{
    // snprintf truncates anything longer than the 255 characters of the buffer.
    char line[256];
    out << title << "\n";
    std::snprintf(line, sizeof line,
                  "  models %zu (%zu without a model, %zu with fewer than 5 templates; %zu refusals by the "
                  "trainer, %zu restarts)\n",
                  r.models, r.failedEnrolments, r.shortModels, r.refusedSamples, r.restarts);
    out << line;
    std::snprintf(line, sizeof line, "  probes: %zu genuine, %zu skilled forgeries, %zu random forgeries\n", r.genuine,
                  r.skilled, r.random);
    out << line;
    // The stored rates are fractions and are printed multiplied by 100.
    std::snprintf(line, sizeof line, "  EER skilled %.2f%%, EER random %.2f%%\n", 100 * r.skilledEer, 100 * r.randomEer);
    out << line;
    std::snprintf(line, sizeof line, "  over the trials that gave a model: EER skilled %.2f%%, EER random %.2f%%\n",
                  100 * r.enrolledSkilledEer, 100 * r.enrolledRandomEer);
    out << line;
    std::snprintf(line, sizeof line,
                  "  plain DTW baseline (x, y, pressure; same trials and probes): EER skilled %.2f%%, EER random "
                  "%.2f%%\n",
                  100 * r.baselineSkilledEer, 100 * r.baselineRandomEer);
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
