/*
 * Learns classifier tables that vote at equal weight from labelled comparison vectors, and hands
 * the boosting method on to boostTable. featureSeparation scores each usable feature by a weighted
 * rank statistic of genuine against forged values. voteTable ranks the features by that score and
 * sorts each chosen feature's samples once. It then tries central quantiles from 0.5 to 0.95. For
 * each one it builds grid thresholds at quantiles of the genuine values and keeps the table with
 * the fewest weighted errors under the verifier's rule, score above the probe's offset. learnTable
 * turns each TableMethod into a levels count for voteTable.
 */
#include "Vote.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Vek {
namespace SigTrain {

namespace {

// Only features 0 ... LAST_USABLE_FEATURE are ever scored, ranked or tested.
const size_t FEATURES = LAST_USABLE_FEATURE + 1;
// Central quantiles tried for the operating point.
const double FIRST_QUANTILE = 0.5;
// With the 1e-9 slack in the loop, the central quantiles tried are 0.5, 0.55, ..., 0.95, which is
// ten tables, even if adding the step in floating point drifts.
const double LAST_QUANTILE = 0.95;
const double QUANTILE_STEP = 0.05;
// Distance between the lowest and the highest quantile of one graded feature.
const double LEVEL_WIDTH = 0.3;
// Caps an offset quantile below the whole genuine weight: a central 0.95 with the top offset of
// +0.15 asks for 1.1 and is clipped to 0.99.
const double HIGHEST_QUANTILE = 0.99;
const size_t GRADED_LEVELS = 3;
// Few features, every one tested at many quantiles: close to an equal-weight sum of the
// best distances.
const size_t FEW_FEATURES = 6;

// One probe's value for one feature, with its label and weight, so the rows can be sorted by
// value.
struct Sample {
    float value;
    bool genuine;
    double weight;
};

// Entries past the vector's end read as 0. Not-a-number values read as HUGE_VALF, so they sort
// above every finite value and count as the largest.
float valueOf(const LabelledProbe& p, size_t f)
{
    const float v = f < p.comparison.size() ? p.comparison[f] : 0.0f;
    return std::isnan(v) ? HUGE_VALF : v;
}

std::vector<Sample> samplesOf(const std::vector<const LabelledProbe*>& probes, size_t f)
{
    std::vector<Sample> out;
    out.reserve(probes.size());
    for (const LabelledProbe* p : probes)
        out.push_back(Sample{valueOf(*p, f), p->genuine, p->weight});
    // Ascending by value, so the quantile walk and the tie groups in featureSeparation can scan in
    // one pass.
    std::sort(out.begin(), out.end(), [](const Sample& a, const Sample& b) { return a.value < b.value; });
    return out;
}

// The smallest grid threshold that passes the given share (by weight) of the genuine
// values, within the feature's grid.
float quantileThreshold(const std::vector<Sample>& sorted, double share, UInt32 feature)
{
    // Only genuine weight defines the quantile; forged samples are stepped over.
    double total = 0;
    for (const Sample& s : sorted)
        if (s.genuine)
            total += s.weight;
    // Used when the share is never reached, for example when there are no genuine samples: the
    // largest value seen.
    float value = sorted.empty() ? 0.0f : sorted.back().value;
    double seen = 0;
    for (const Sample& s : sorted)
        if (s.genuine && (seen += s.weight) >= share * total) {
            value = s.value;
            break;
        }
    const ThresholdGrid grid = thresholdGrid(feature);
    // Climbs to the first grid step whose threshold is not below the value. A value below the grid
    // gets firstStep. A value above it, HUGE_VALF included, stops at lastStep.
    int step = grid.firstStep;
    while (step < grid.lastStep && gridThreshold(step) < value)
        ++step;
    return gridThreshold(step);
}

// One weight for every entry: as large as the limits let it be, so that the verifier's
// fixed margin for probes without tilt data costs as few tests as possible.
float equalWeight(size_t entries)
{
    // The weight is floored to four decimals just under MAX_WEIGHT_SUM / n, so that n times it
    // stays within the upper sum. The max then raises it to MIN_WEIGHT and to the smallest
    // four-decimal weight whose n-fold sum reaches MIN_WEIGHT_SUM; where the limits conflict, the
    // lower ones win.
    const float n = static_cast<float>(entries);
    // Four decimals, rounded towards the inside of the sum limits.
    const float w = std::floor(std::min(MAX_WEIGHT, MAX_WEIGHT_SUM / n * 0.9999f) * 1e4f) / 1e4f;
    return std::max(w, std::max(MIN_WEIGHT, std::ceil(MIN_WEIGHT_SUM / n * 1e4f) / 1e4f));
}

// Sums the weight of every false rejection and false acceptance, using the same acceptance rule
// the tests apply.
double weightedErrors(const Signature::ClassifierTable& table, const std::vector<const LabelledProbe*>& probes)
{
    double errors = 0;
    for (const LabelledProbe* p : probes) {
        const bool accepted = Signature::classifierScore(table, p->comparison, 1.0f) > p->offset;
        if (accepted != p->genuine)
            errors += p->weight;
    }
    return errors;
}

} // namespace

// Linear search over the method names. On an unknown name `method` is left as it was.
bool parseTableMethod(const std::string& name, TableMethod& method)
{
    for (TableMethod m : ALL_TABLE_METHODS)
        if (name == tableMethodName(m)) {
            method = m;
            return true;
        }
    return false;
}

const char* tableMethodName(TableMethod method)
{
    // Boost falls out of the switch to the final return, so every path, including a value outside
    // the enum, yields a name.
    switch (method) {
    case TableMethod::Vote:
        return "vote";
    case TableMethod::Graded:
        return "graded";
    case TableMethod::Few:
        return "few";
    case TableMethod::Boost:
        break;
    }
    return "boost";
}

std::vector<double> featureSeparation(const std::vector<const LabelledProbe*>& probes)
{
    // Stays at 0.5 for a feature that lacks either genuine or forged weight, as with no probes at
    // all.
    std::vector<double> separation(FEATURES, 0.5);
    for (size_t f = 0; f < FEATURES; ++f) {
        const std::vector<Sample> sorted = samplesOf(probes, f);
        double genuineBelow = 0, genuineTotal = 0, forgedTotal = 0, pairs = 0;
        size_t i = 0;
        // Walks groups of equal values. Each forged weight is paired with the genuine weight
        // strictly below it plus half the genuine weight tied with it. For genuine {1,2} and
        // forged {2,3} at weight 1, the pairs are 1·1.5 + 1·2 = 3.5 over 2·2, giving 0.875.
        while (i < sorted.size()) {
            size_t j = i;
            double genuineHere = 0, forgedHere = 0;
            for (; j < sorted.size() && sorted[j].value == sorted[i].value; ++j)
                (sorted[j].genuine ? genuineHere : forgedHere) += sorted[j].weight;
            pairs += forgedHere * (genuineBelow + 0.5 * genuineHere);
            genuineBelow += genuineHere;
            genuineTotal += genuineHere;
            forgedTotal += forgedHere;
            i = j;
        }
        if (genuineTotal > 0 && forgedTotal > 0)
            separation[f] = pairs / (genuineTotal * forgedTotal);
    }
    return separation;
}

Signature::ClassifierTable voteTable(const std::vector<const LabelledProbe*>& probes, size_t entries, size_t levels)
{
    Signature::ClassifierTable best;
    if (probes.empty() || entries == 0)
        return best;
    // Clamps levels to 1 ... entries, so a level count of zero or one above entries still yields
    // exactly `entries` tests.
    levels = std::max<size_t>(1, std::min(levels, entries));
    const std::vector<double> separation = featureSeparation(probes);
    std::vector<size_t> ranked(FEATURES);
    std::iota(ranked.begin(), ranked.end(), 0);
    // Stable, so features with equal separation keep ascending feature order.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](size_t a, size_t b) { return separation[a] > separation[b]; });
    // Every feature gets `levels` tests; the entries left over go to the next features, one test each.
    const size_t graded = entries / levels;
    std::vector<std::vector<Sample>> sorted;
    for (size_t k = 0; k < graded + entries % levels; ++k)
        sorted.push_back(samplesOf(probes, ranked[k]));

    const float weight = equalWeight(entries);
    double bestErrors = HUGE_VAL;
    for (double q = FIRST_QUANTILE; q <= LAST_QUANTILE + 1e-9; q += QUANTILE_STEP) {
        Signature::ClassifierTable table;
        for (size_t k = 0; k < sorted.size(); ++k) {
            const UInt32 feature = static_cast<UInt32>(ranked[k]);
            const size_t tests = k < graded ? levels : 1;
            for (size_t l = 0; l < tests; ++l) {
                // Spreads the levels evenly over LEVEL_WIDTH around q. Three levels at q = 0.5 ask
                // for shares 0.35, 0.5 and 0.65; a single test asks for q itself.
                const double offset =
                    tests > 1 ? (static_cast<double>(l) / static_cast<double>(tests - 1) - 0.5) * LEVEL_WIDTH : 0.0;
                const double share = std::min(std::max(q + offset, 0.0), HIGHEST_QUANTILE);
                table.push_back({feature, quantileThreshold(sorted[k], share, feature), weight});
            }
        }
        const double errors = weightedErrors(table, probes);
        // The strict comparison keeps the lowest central quantile among equally good tables.
        if (errors < bestErrors) {
            bestErrors = errors;
            best = table;
        }
    }
    return best;
}

Signature::ClassifierTable learnTable(TableMethod method, const std::vector<const LabelledProbe*>& probes,
                                      size_t entries)
{
    // Few uses entries / 6 levels, at least 1. For 13 entries that is 2 levels, so 6 features get
    // 2 tests and a seventh gets 1.
    switch (method) {
    case TableMethod::Vote:
        return voteTable(probes, entries, 1);
    case TableMethod::Graded:
        return voteTable(probes, entries, GRADED_LEVELS);
    case TableMethod::Few:
        return voteTable(probes, entries, std::max<size_t>(1, entries / FEW_FEATURES));
    case TableMethod::Boost:
        break;
    }
    return boostTable(probes, entries);
}

} // namespace SigTrain
} // namespace Vek
