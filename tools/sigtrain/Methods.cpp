/*
 * Lets many sets of classifier tables be rated on one walk of the protocol. Collector, the visitor
 * passed to walkProtocol, records per probe its kind, whether the trial gave a model, the writer
 * class, the template count, the no-tilt margin and the comparison vector. rateTables later
 * chooses a table per probe from any ClassifierTableSource, such as LearntTables, and scores it,
 * filling the rates without running a verifier again.
 */
#include "Methods.h"

#include <cmath>

#include "ComparisonCache.h"
#include "signature/UserModelData.h"

namespace Vek {
namespace SigTrain {

namespace {


// One ComparisonCache is kept for the whole walk and reused across trials.
class Collector : public ProtocolVisitor {
public:
    void trial(const ProtocolTrial& t) override { m_trial = &t; }

    void probe(ProbeKind kind, const PreparedSample& probe) override
    {
        MeasuredProbe m;
        m.kind = kind;
        const Signature::UserModel& model = m_trial->enrolment.model;
        m.enrolled = model.isValid();
        m.margin = noTiltMargin(probe.signature);
        if (m.enrolled) {
            m.writerClass = model.getData()->writerClasses.at(0).index;
            m.templates = model.getSignaturesNumber();
            if (probe.features)
                m.comparison = m_cache.compare(probe, m_trial->templates, *model.getData());
        }
        probes.push_back(std::move(m));
    }

    std::vector<MeasuredProbe> probes;

private:
    const ProtocolTrial* m_trial = nullptr;
    ComparisonCache m_cache;
};

} // namespace

// An own table with exactly the template count wins at once; otherwise the class's shared table is
// used (the last one seen if there are several), and otherwise an empty table; for example, class
// 2 with 17 templates has no own table and falls to the shared one.
Signature::ClassifierTable LearntTables::select(UInt32 writerClass, size_t templateCount) const
{
    const TrainedTable* shared = nullptr;
    for (const TrainedTable& t : m_tables) {
        if (t.slot.writerClass != writerClass)
            continue;
        if (t.slot.shared)
            shared = &t;
        else if (t.slot.firstCount == templateCount)
            return t.entries;
    }
    return shared ? shared->entries : Signature::ClassifierTable();
}

std::vector<MeasuredProbe> measureProtocol(const PreparedCorpus& corpus, TiltMode mode,
                                           const EvaluationOptions& options, EvaluationResult& enrolment)
{
    Collector collector;
    walkProtocol(corpus, mode, options, collector, enrolment);
    return std::move(collector.probes);
}

void rateTables(const std::vector<MeasuredProbe>& probes, const Signature::ClassifierTableSource& tables,
                EvaluationResult& result)
{
    ScoreTally tally;
    for (const MeasuredProbe& p : probes) {
        double decision = -HUGE_VAL;
        if (p.enrolled && !p.comparison.empty()) {
            const Signature::ClassifierTable table = tables.select(p.writerClass, p.templates);
            for (int level = 0; level < 3; ++level)
                if (Signature::classifierScore(table, p.comparison, STRICTNESS_FACTORS[level]) > p.margin)
                    ++tally.accepted[level][p.kind];
            // The decision uses the level-0 factor, as VerifierTally does; no baseline scores are
            // added here.
            decision = Signature::classifierScore(table, p.comparison, STRICTNESS_FACTORS[0]) - p.margin;
        }
        tally.add(p.kind, decision, p.enrolled);
    }
    tally.fill(result);
}

} // namespace SigTrain
} // namespace Vek
