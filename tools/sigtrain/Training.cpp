/*
 * Learns the classifier tables from probes measured on enrolled models. collectProbes enrols each
 * writer at every template count from 3 to 19 over several random draws, in the recorded mode only
 * for writers with tilt and always in the zeroed mode, and turns second-session genuine samples,
 * skilled forgeries and other writers' samples into weighted TrainingProbes with comparison
 * vectors. tableSlots lists the slots per writer class, and trainTables picks each slot's probes
 * with select, first widening the template range and then pooling related classes, before calling
 * learnTable. The slot of class 1 with 3 templates keeps the built-in table.
 */
#include "Training.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <sstream>

#include "ComparisonCache.h"
#include "Enrolment.h"
#include "Random.h"
#include "signature/BuiltInClassifierTables.h"
#include "signature/ComparisonVector.h"
#include "signature/UserModelData.h"

namespace Vek {
namespace SigTrain {

namespace {

const size_t FIRST_TEMPLATES = 3;
const size_t LAST_ENROLLED_TEMPLATES = 19;  // 20 would leave no genuine sample to probe with
const size_t LAST_TEMPLATES = 20;
// select widens a slot's template range by up to this many on each side.
const size_t MAX_WIDENING = 3;
// Per model the genuine probes weigh as much as all forgeries, skilled ones more than random.
const double GENUINE_MASS = 0.5;
// The masses sum to 1; each one is split evenly over its usable probes, so 10 genuine probes weigh
// 0.05 each and 20 skilled probes weigh 0.015 each.
const double SKILLED_MASS = 0.3;
const double RANDOM_MASS = 0.2;
// Matches the margin noTiltMargin gives a probe without tilt.
const float NO_TILT_OFFSET = 1.5f;

// More draws where a model leaves few genuine samples to probe with; models of more than
// 10 templates take the second session in order, so one draw differs from another only
// in the first session's order.
size_t drawsFor(size_t templates)
{
    // Three draws for models of up to 10 templates, two above.
    if (templates <= 10)
        return 3;
    return 2;
}

// The counters are references to collectProbes's totals, shared by every model of the run.
struct ProbeSource {
    ComparisonCache& cache;
    const std::vector<const PreparedSample*>& templates;
    const Signature::UserModelData& model;
    size_t& checked;
    size_t& mismatches;
};

// Null or featureless samples are dropped before the weights are set, so the mass spreads over the
// usable ones only; if none is usable, nothing is added.
void addProbes(std::vector<TrainingProbe>& out, const TrainingProbe& model, ProbeSource& source,
               const std::vector<const PreparedSample*>& samples, bool genuine, double mass)
{
    std::vector<const PreparedSample*> usable;
    for (const PreparedSample* s : samples)
        if (s && s->features)
            usable.push_back(s);
    for (const PreparedSample* s : usable) {
        TrainingProbe p = model;
        p.genuine = genuine;
        p.offset = probeHasNoTilt(s->signature) ? NO_TILT_OFFSET : 0.0f;
        p.weight = mass / static_cast<double>(usable.size());
        // The first probe of each model is checked against the library's own computation.
        if (s == usable.front() && genuine) {
            ++source.checked;
            if (!source.cache.checkedCompare(*s, source.templates, source.model, p.comparison)) {
                ++source.mismatches;
                p.comparison = Signature::buildComparisonVector(*s->features, source.model);
            }
        } else {
            p.comparison = source.cache.compare(*s, source.templates, source.model);
        }
        out.push_back(std::move(p));
    }
}

struct Selection {
    std::vector<const LabelledProbe*> probes;
    std::set<int> writers;
    size_t genuine = 0;
    std::string provenance;
};

Selection select(const std::vector<TrainingProbe>& all, const TableSlot& slot, bool pooled, size_t widen)
{
    Selection s;
    // The range never goes below 3; for example, firstCount 5 with widen 3 gives lo 3, and
    // firstCount 10 with widen 2 gives lo 8, while hi stops at 20.
    const size_t lo = slot.firstCount > FIRST_TEMPLATES + widen ? slot.firstCount - widen : FIRST_TEMPLATES;
    const size_t hi = std::min(slot.lastCount + widen, LAST_TEMPLATES);
    for (const TrainingProbe& p : all) {
        if (p.templates < lo || p.templates > hi)
            continue;
        bool take = p.writerClass == slot.writerClass;
        // The related models: class 0 shares its tilt status with class 1 (none) and 2 (some);
        // class 0 itself borrows from both.
        if (!take && pooled)
            take = slot.writerClass == 0 || (p.writerClass == 0 && p.tilt == (slot.writerClass == 2));
        if (!take)
            continue;
        // The pointers point into `all`, which must outlive the selection.
        s.probes.push_back(&p);
        s.writers.insert(p.writer);
        if (p.genuine)
            ++s.genuine;
    }
    std::ostringstream text;
    text << "models of ";
    if (!pooled)
        text << "class " << slot.writerClass;
    else if (slot.writerClass == 0)
        text << "every class";
    else
        text << "class " << slot.writerClass << " and class 0 " << (slot.writerClass == 2 ? "with" : "without")
             << " tilt";
    text << " with " << lo;
    if (hi != lo)
        text << "-" << hi;
    text << " templates: " << s.writers.size() << " writers, " << s.genuine << " genuine and "
         << s.probes.size() - s.genuine << " forged probes";
    s.provenance = text.str();
    return s;
}

} // namespace

std::vector<TrainingProbe> collectProbes(const PreparedCorpus& corpus, const TrainingOptions& options,
                                         std::ostream& log)
{
    // One generator for the whole run, so the same seed and corpus give the same probes.
    Random random(options.seed);
    std::vector<TrainingProbe> probes;
    size_t checked = 0, mismatches = 0;
    const std::vector<int>& writers = corpus.writers();
    for (int writer : writers) {
        for (TiltMode mode : {TiltMode::Recorded, TiltMode::Zeroed}) {
            if (mode == TiltMode::Recorded && !corpus.hasTilt(writer))
                continue;  // as recorded it already is a device without tilt data
            std::map<UInt32, size_t> classes;
            ComparisonCache cache;
            // One set of random forgeries (other writers' genuine samples) for all the
            // writer's models, so that their distances are computed once.
            std::vector<const PreparedSample*> others;
            for (size_t k = 0; k < options.randomForgeries && writers.size() > 1; ++k) {
                int other = writer;
                while (other == writer)
                    other = writers[random.below(writers.size())];
                const int s = GENUINE_FIRST + static_cast<int>(random.below(GENUINE_LAST - GENUINE_FIRST + 1));
                others.push_back(corpus.sample(other, s, mode));
            }
            for (size_t n = FIRST_TEMPLATES; n <= LAST_ENROLLED_TEMPLATES; ++n) {
                for (size_t draw = 0; draw < drawsFor(n); ++draw) {
                    // Enrolment from the first session in random order; larger models go on
                    // with the second session in the order it was written, as an adapting
                    // verifier adds later signatures.
                    std::vector<int> order;
                    for (int s = GENUINE_FIRST; s <= FIRST_SESSION_LAST; ++s)
                        if (corpus.sample(writer, s, mode))
                            order.push_back(s);
                    random.shuffle(order);
                    // The second session is appended only when n exceeds the number of
                    // first-session sample numbers.
                    for (int s = FIRST_SESSION_LAST + 1; s <= GENUINE_LAST && n > FIRST_SESSION_LAST - GENUINE_FIRST + 1; ++s)
                        if (corpus.sample(writer, s, mode))
                            order.push_back(s);
                    std::vector<const Signature::Signature*> samples;
                    for (int s : order)
                        samples.push_back(&corpus.sample(writer, s, mode)->signature);
                    const Enrolment e = enrol(samples, n, options.recover);
                    // Failed enrolments add no probes and are left out of the class counts.
                    if (!e.model.isValid())
                        continue;
                    TrainingProbe model;
                    model.writer = writer;
                    // The model's actual template count is used, which can be lower than n, so its
                    // probes can fall under another slot.
                    model.templates = e.model.getSignaturesNumber();
                    model.writerClass = e.model.getData()->writerClasses.at(0).index;
                    model.tilt = mode == TiltMode::Recorded;
                    ++classes[model.writerClass];

                    std::set<int> inModel;
                    std::vector<const PreparedSample*> genuine, skilled, templates;
                    // The accepted indices refer to `order`.
                    for (size_t i : e.accepted) {
                        templates.push_back(corpus.sample(writer, order[i], mode));
                        inModel.insert(order[i]);
                    }
                    // Genuine probes come from the second session only, signed after enrolment.
                    for (int s = FIRST_SESSION_LAST + 1; s <= GENUINE_LAST; ++s)
                        if (!inModel.count(s))
                            genuine.push_back(corpus.sample(writer, s, mode));
                    for (int s = FORGERY_FIRST; s <= FORGERY_LAST; ++s)
                        skilled.push_back(corpus.sample(writer, s, mode));
                    ProbeSource source{cache, templates, *e.model.getData(), checked, mismatches};
                    addProbes(probes, model, source, genuine, true, GENUINE_MASS);
                    addProbes(probes, model, source, skilled, false, SKILLED_MASS);
                    addProbes(probes, model, source, others, false, RANDOM_MASS);
                }
            }
            log << "writer " << writer << (mode == TiltMode::Recorded ? " with tilt:" : " without tilt:");
            for (const auto& c : classes)
                log << " class " << c.first << " x" << c.second;
            log << "\n" << std::flush;
        }
    }
    // A nonzero mismatch count means the cache and the library computed different vectors for some
    // probes.
    log << checked << " comparison vectors checked against the library's, " << mismatches << " differed\n";
    return probes;
}

std::vector<TableSlot> tableSlots()
{
    const Signature::BuiltInClassifierTables& tables = Signature::BuiltInClassifierTables::instance();
    // Class 0 gets its own slots for 3 ... 19 templates and a shared slot for 20; classes 1 and 2
    // get their own slots for 3 ... 15 and a shared slot for 16 ... 20.
    const size_t lastOwn[] = {19, 15, 15};
    std::vector<TableSlot> slots;
    for (UInt32 c = 0; c < 3; ++c) {
        for (size_t n = FIRST_TEMPLATES; n <= lastOwn[c]; ++n)
            slots.push_back({c, n, n, false, tables.trainedEntryCount(c, n)});
        slots.push_back({c, lastOwn[c] + 1, LAST_TEMPLATES, true, tables.trainedEntryCount(c, LAST_TEMPLATES)});
    }
    return slots;
}

std::vector<TrainedTable> trainTables(const std::vector<TrainingProbe>& probes, const TrainingOptions& options,
                                      std::ostream& log)
{
    std::vector<TrainedTable> out;
    for (const TableSlot& slot : tableSlots()) {
        TrainedTable table;
        table.slot = slot;
        // The built-in table for class 1 with 3 templates is copied unchanged, and no probes are
        // selected for it.
        if (slot.writerClass == 1 && !slot.shared && slot.firstCount == FIRST_TEMPLATES) {
            table.given = true;
            table.entries = Signature::BuiltInClassifierTables::instance().select(1, FIRST_TEMPLATES);
            table.provenance = "the published table, kept as it stands";
            out.push_back(table);
            continue;
        }
        Selection chosen;
        bool found = false;
        // The class's own probes are tried first with widening 0 ... 3, then the pooled ones; if
        // no choice meets the minimums, the last one tried (pooled, widened by 3) is used anyway.
        for (bool pooled : {false, true}) {
            for (size_t widen = 0; widen <= MAX_WIDENING && !found; ++widen) {
                chosen = select(probes, slot, pooled, widen);
                found = chosen.writers.size() >= options.minimumWriters && chosen.genuine >= options.minimumGenuine;
            }
            if (found)
                break;
        }
        table.entries = learnTable(options.method, chosen.probes, slot.entries);
        table.provenance = chosen.provenance;
        log << "class " << slot.writerClass << (slot.shared ? " shared " : " ") << slot.firstCount;
        if (slot.shared)
            log << "-" << slot.lastCount;
        log << ": " << table.provenance << "\n" << std::flush;
        out.push_back(table);
    }
    return out;
}

} // namespace SigTrain
} // namespace Vek
