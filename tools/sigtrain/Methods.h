#ifndef VEK_SIGTRAIN_METHODS_H
#define VEK_SIGTRAIN_METHODS_H

#include <iosfwd>
#include <vector>

#include "Evaluation.h"
#include "Training.h"

namespace Vek {
namespace SigTrain {

// Learnt tables served to a verifier without compiling them in: the given table (writer
// class 1, 3 templates) comes from the library as always.
class LearntTables : public Signature::ClassifierTableSource {
public:
    explicit LearntTables(std::vector<TrainedTable> tables) : m_tables(std::move(tables)) {}
    Signature::ClassifierTable select(UInt32 writerClass, size_t templateCount) const override;

private:
    std::vector<TrainedTable> m_tables;
};

// One probe of the protocol measured once: its comparison vector against the trial's
// model, and what selects and decides its score.
struct MeasuredProbe {
    ProbeKind kind;
    bool enrolled = false;          // the trial gave a model
    UInt32 writerClass = 0;
    size_t templates = 0;
    float margin = 0;               // the fresh verifier's threshold for it
    FloatVector comparison;         // empty when the verifier refuses the probe unscored
};

// Walks the protocol once and keeps every probe's comparison vector (each distance
// computed once), so that many sets of tables can be compared on the same trials.
std::vector<MeasuredProbe> measureProtocol(const PreparedCorpus& corpus, TiltMode mode,
                                           const EvaluationOptions& options, EvaluationResult& enrolment);

// The error rates of a set of tables on measured probes: equal error rates of the score
// less the margin, and a fresh verifier's decisions at each strictness level (score above
// the margin). The enrolment counts of `result` are left as they are.
void rateTables(const std::vector<MeasuredProbe>& probes, const Signature::ClassifierTableSource& tables,
                EvaluationResult& result);

} // namespace SigTrain
} // namespace Vek

#endif
