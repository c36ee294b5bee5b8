#ifndef VEK_SIGTRAIN_TRAINING_H
#define VEK_SIGTRAIN_TRAINING_H

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "Boosting.h"
#include "Vote.h"
#include "PreparedCorpus.h"

namespace Vek {
namespace SigTrain {

// A labelled probe together with the model it was measured against.
struct TrainingProbe : LabelledProbe {
    int writer = 0;
    UInt32 writerClass = 0;
    size_t templates = 0;
    bool tilt = false;  // the model and probe report tilt data
};

struct TrainingOptions {
    std::uint32_t seed = 2004;
    size_t randomForgeries = 40;  // other writers' genuine samples per writer and tilt mode
    size_t minimumWriters = 6;    // a table needs probes of at least this many writers
    size_t minimumGenuine = 80;   // and at least this many genuine probes
    bool recover = true;          // enrol as inksign enrol does, restarting without an atypical first sample
    TableMethod method = TableMethod::Boost;
};

// The deployment protocol: every writer is enrolled from its first session (samples
// 1 ... 10, random order, as many draws as useful) with 3 ... 10 templates, and with 11 ... 19
// by going on with the second session in order; the second session's samples that are not
// templates are the genuine probes, with the writer's skilled forgeries and other writers'
// genuine samples. Twice: with tilt data as recorded and with it zeroed.
std::vector<TrainingProbe> collectProbes(const PreparedCorpus& corpus, const TrainingOptions& options,
                                         std::ostream& log);

// One table of the library: writer class, the template counts it serves (first ... last)
// and whether it is the shared table for the counts without their own.
struct TableSlot {
    UInt32 writerClass;
    size_t firstCount;
    size_t lastCount;
    bool shared;
    size_t entries;
};
// The 46 slots in library order (per class its own counts ascending, then the shared one).
std::vector<TableSlot> tableSlots();

struct TrainedTable {
    TableSlot slot;
    Signature::ClassifierTable entries;
    std::string provenance;  // which models it learnt from
    bool given = false;      // the published table, kept as it stands
};

// Learns every table except the given one (writer class 1, 3 templates) from the probes of
// the models of its class and template counts, widening the counts and then pooling the
// related models when too few writers or genuine probes remain.
std::vector<TrainedTable> trainTables(const std::vector<TrainingProbe>& probes, const TrainingOptions& options,
                                      std::ostream& log);

} // namespace SigTrain
} // namespace Vek

#endif
