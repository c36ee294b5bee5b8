#ifndef VEK_SIGTRAIN_EVALUATION_H
#define VEK_SIGTRAIN_EVALUATION_H

#include <cstdint>
#include <iosfwd>

#include "Enrolment.h"
#include "PreparedCorpus.h"
#include "signature/ClassifierTable.h"

namespace Vek {
namespace SigTrain {

struct EvaluationOptions {
    std::uint32_t seed = 2004;
    size_t trials = 10;
    size_t enrolled = 5;        // random genuine samples of 1 ... 10
    size_t randomForgeries = 20;
    bool recover = true;        // the host restarts enrolment as inksign enrol does
};

// Rates of one strictness level: isAuthentic of a fresh verifier per probe.
struct DecisionRates {
    double falseRejection = 0;
    double skilledAcceptance = 0;
    double randomAcceptance = 0;
};

struct EvaluationResult {
    double skilledEer = 0;  // from the vote score less the no-tilt margin, threshold swept
    double randomEer = 0;
    double enrolledSkilledEer = 0;  // the same over the trials that gave a model
    double enrolledRandomEer = 0;
    DecisionRates levels[3];
    size_t models = 0;
    size_t failedEnrolments = 0;  // trials whose samples gave no model (all their probes rejected)
    size_t shortModels = 0;       // models with fewer templates than wanted (samples 1 ... 10 ran out)
    size_t refusedSamples = 0;    // trainer refusals (inconsistent or too simple; a sample offered again counts again)
    size_t restarts = 0;          // enrolments started again without their first sample
    double baselineSkilledEer = 0;  // the plain DTW baseline on the same trials and probes
    double baselineRandomEer = 0;
    size_t genuine = 0, skilled = 0, random = 0;
};

// The verifier's threshold factors of strictness levels 0, 1 and 2.
const float STRICTNESS_FACTORS[3] = {1.0f, 1.05f, 1.1f};

enum ProbeKind { Genuine = 0, Skilled = 1, RandomForgery = 2 };

// One trial of the protocol: the enrolment and the samples behind the model's templates
// (in template order), and the baseline's templates.
struct ProtocolTrial {
    Enrolment enrolment;
    std::vector<const PreparedSample*> templates;
    std::vector<const BaselineSequence*> baselineTemplates;
};

// What a walk over the protocol reports: each trial, then each of its probes.
class ProtocolVisitor {
public:
    virtual ~ProtocolVisitor() = default;
    virtual void trial(const ProtocolTrial& trial) = 0;
    virtual void probe(ProbeKind kind, const PreparedSample& probe) = 0;
};

// Scores per probe kind, and the fresh verifiers' acceptances per strictness level.
struct ScoreTally {
    std::vector<double> scores[3];          // vote score less the no-tilt margin; -inf without a model
    std::vector<double> enrolledScores[3];  // only the trials that gave a model
    std::vector<double> baselineScores[3];
    size_t accepted[3][3] = {};             // [level][kind]

    void add(ProbeKind kind, double decision, bool enrolled);
    void addBaseline(ProbeKind kind, double score);
    // Rates and equal error rates (the enrolment counts are left as they are).
    void fill(EvaluationResult& result) const;
};

// The margin a fresh verifier adds to its threshold for this probe: 1.5 without tilt data.
float noTiltMargin(const Signature::Signature& probe);

// Walks the protocol below, counting the enrolments into `result`.
void walkProtocol(const PreparedCorpus& corpus, TiltMode mode, const EvaluationOptions& options,
                  ProtocolVisitor& visitor, EvaluationResult& result);

// The competition protocol per writer: every trial enrols random genuine samples of
// 1 ... 10 (offered in random order until enough are accepted) and tests genuine 11 ... 20, skilled forgeries 21 ... 40 and random forgeries
// (genuine samples of the other writers), each probe against a fresh verifier. The plain
// DTW baseline enrols the first 5 usable samples of the same random order (it has no
// trainer to refuse any) and scores the same probes.
EvaluationResult evaluate(const PreparedCorpus& corpus, TiltMode mode, const EvaluationOptions& options,
                          const Signature::ClassifierTableSource& tables);

void printEvaluation(std::ostream& out, const char* title, const EvaluationResult& r);

} // namespace SigTrain
} // namespace Vek

#endif
