#ifndef VEK_SIGTRAIN_EVALUATION_H
#define VEK_SIGTRAIN_EVALUATION_H

#include <cstdint>
#include <iosfwd>

#include "PreparedCorpus.h"
#include "signature/ClassifierTable.h"

namespace Vek {
namespace SigTrain {

struct EvaluationOptions {
    std::uint32_t seed = 2004;
    size_t trials = 10;
    size_t enrolled = 5;        // random genuine samples of 1 ... 10
    size_t randomForgeries = 20;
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
    size_t refusedSamples = 0;    // samples the trainer refused (inconsistent or too simple)
    size_t genuine = 0, skilled = 0, random = 0;
};

// The competition protocol per writer: every trial enrols random genuine samples of
// 1 ... 10 (offered in random order until enough are accepted) and tests genuine 11 ... 20, skilled forgeries 21 ... 40 and random forgeries
// (genuine samples of the other writers), each probe against a fresh verifier.
EvaluationResult evaluate(const PreparedCorpus& corpus, TiltMode mode, const EvaluationOptions& options,
                          const Signature::ClassifierTableSource& tables);

void printEvaluation(std::ostream& out, const char* title, const EvaluationResult& r);

} // namespace SigTrain
} // namespace Vek

#endif
