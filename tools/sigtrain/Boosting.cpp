/*
 * Trains a classifier table by boosting one-threshold stumps over comparison-vector features.
 * Thresholds come from a fixed grid per feature, built from thresholdGrid, gridText and
 * gridThreshold. binProbes precomputes, for each probe and feature, the first passing grid
 * position, so each round scans cumulative errors over bins rather than raw values. boostTable
 * starts each probe's weight from its weight and offset, picks the stump with the least weighted
 * error in each round, stores its clipped and rounded weight, reweights, and finally scales the
 * weights into the allowed sum range.
 */
#include "Boosting.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "signature/ComparisonVector.h"

namespace Vek {
namespace SigTrain {

namespace {

// Same slack as the verifier's comparison: a value equal to its threshold passes.
const float THRESHOLD_SLACK = 1.1920929e-7f;
const size_t FEATURES = LAST_USABLE_FEATURE + 1;

// Per probe and feature the first grid position whose threshold lets the value pass;
// the grid's size when none does (also for values that are not numbers).
std::vector<unsigned short> binProbes(const std::vector<const LabelledProbe*>& probes,
                                      const std::vector<std::vector<float>>& thresholds)
{
    // Stored flat, probe-major: the bin of probe i for feature f is at i * FEATURES + f.
    std::vector<unsigned short> bins(probes.size() * FEATURES);
    for (size_t i = 0; i < probes.size(); ++i) {
        const FloatVector& v = probes[i]->comparison;
        for (size_t f = 0; f < FEATURES; ++f) {
            const std::vector<float>& t = thresholds[f];
            // A feature beyond the end of the vector is read as 0.
            const float value = f < v.size() ? v[f] : 0.0f;
            size_t k = 0;
            if (std::isnan(value))
                k = t.size();
            else {
                // Thresholds ascend, so the first passing one is found by bisection.
                size_t lo = 0, hi = t.size();
                while (lo < hi) {
                    const size_t mid = (lo + hi) / 2;
                    // For example, with thresholds 0.25, 0.30, ... a value of 0.27 first passes
                    // 0.30, which is bin 1.
                    if (t[mid] * 1.0f + THRESHOLD_SLACK >= value)
                        hi = mid;
                    else
                        lo = mid + 1;
                }
                // lo equals t.size() when the value exceeds every threshold.
                k = lo;
            }
            bins[i * FEATURES + f] = static_cast<unsigned short>(k);
        }
    }
    return bins;
}

float roundWeight(double w)
{
    // Six significant digits, as the table's source text writes them.
    char text[32];
    // For example, 0.5 * ln 4 = 0.693147180... becomes 0.693147.
    std::snprintf(text, sizeof text, "%.6g", w);
    return std::strtof(text, nullptr);
}

} // namespace

ThresholdGrid thresholdGrid(UInt32 feature)
{
    // Checked first, so the profile feature gets its own grid whatever its position relative to
    // COMPARISON_GLOBAL_FIRST.
    if (feature == Signature::COMPARISON_PROFILE)
        return {27, 199};  // 1.35 ... 9.95
    if (feature >= Signature::COMPARISON_GLOBAL_FIRST)
        return {1, 190};   // 0.05 ... 9.5
    return {5, 52};        // 0.25 ... 2.6
}

std::string gridText(int step)
{
    // Steps are twentieths. Step 27 gives 135 hundredths and "1.35"; step 26 gives 130 and "1.3";
    // step 5 gives "0.25".
    const int hundredths = step * 5;
    char text[32];
    if (hundredths % 10 == 0)
        std::snprintf(text, sizeof text, "%d.%d", hundredths / 100, (hundredths % 100) / 10);
    else
        std::snprintf(text, sizeof text, "%d.%02d", hundredths / 100, hundredths % 100);
    return text;
}

// Parsed from the text, so the stored threshold is the float that parsing the written text
// produces.
float gridThreshold(int step) { return std::strtof(gridText(step).c_str(), nullptr); }

Signature::ClassifierTable boostTable(const std::vector<const LabelledProbe*>& probes, size_t entries)
{
    Signature::ClassifierTable table;
    // No probes or no entries gives an empty table.
    if (probes.empty() || entries == 0)
        return table;
    std::vector<std::vector<float>> thresholds(FEATURES);
    std::vector<ThresholdGrid> grids(FEATURES);
    for (size_t f = 0; f < FEATURES; ++f) {
        grids[f] = thresholdGrid(static_cast<UInt32>(f));
        // The steps ascend, so every threshold list is sorted, as binProbes' bisection needs.
        for (int s = grids[f].firstStep; s <= grids[f].lastStep; ++s)
            thresholds[f].push_back(gridThreshold(s));
    }
    const std::vector<unsigned short> bins = binProbes(probes, thresholds);

    // Exponential loss of y (F - offset) with F = 0 at the start.
    std::vector<double> w(probes.size());
    for (size_t i = 0; i < probes.size(); ++i) {
        const double y = probes[i]->genuine ? 1.0 : -1.0;
        // For a genuine probe with weight 1 and offset 1 this gives e ≈ 2.718; for a forgery it
        // gives 1/e ≈ 0.368.
        w[i] = probes[i]->weight * std::exp(y * probes[i]->offset);
    }

    std::vector<double> pos, neg;
    for (size_t round = 0; round < entries; ++round) {
        double total = 0;
        for (double x : w)
            total += x;
        // A zero or NaN total ends training early, leaving fewer entries than asked.
        if (!(total > 0))
            break;
        for (double& x : w)
            x /= total;

        // Normalized errors never exceed 1, so the first candidate always replaces this start
        // value.
        double bestError = 2;
        size_t bestFeature = 0, bestBin = 0;
        for (size_t f = 0; f < FEATURES; ++f) {
            const size_t n = thresholds[f].size();
            // Slot n collects probes that pass no threshold.
            pos.assign(n + 1, 0.0);
            neg.assign(n + 1, 0.0);
            double totalPos = 0;
            for (size_t i = 0; i < probes.size(); ++i) {
                const size_t b = bins[i * FEATURES + f];
                if (probes[i]->genuine) {
                    pos[b] += w[i];
                    totalPos += w[i];
                } else
                    neg[b] += w[i];
            }
            // Threshold k passes the bins 0 ... k: genuine probes beyond k and forgeries up
            // to k are errors.
            double error = totalPos;
            // Moving the threshold up to bin k turns bin k's genuine weight into correct answers
            // and its forgery weight into errors. With pos [0.3, 0.2], neg [0.1, 0.4] and totalPos
            // 0.5, k = 0 gives 0.3 and k = 1 gives 0.5.
            for (size_t k = 0; k < n; ++k) {
                error += neg[k] - pos[k];
                // Within 1e-12, a tie keeps the earlier feature and the lower threshold.
                if (error < bestError - 1e-12) {
                    bestError = error;
                    bestFeature = f;
                    bestBin = k;
                }
            }
        }
        // The clamp keeps the logarithm finite: an error of 0 becomes 1e-9, giving alpha ≈ 10.36
        // before clipping. An error above 0.5 gives a negative alpha, which is clipped to
        // MIN_WEIGHT.
        const double e = std::min(std::max(bestError, 1e-9), 1 - 1e-9);
        double alpha = 0.5 * std::log((1 - e) / e);
        alpha = std::min(std::max(alpha, static_cast<double>(MIN_WEIGHT)), static_cast<double>(MAX_WEIGHT));
        const float weight = roundWeight(alpha);
        // The bin becomes a grid step; for example, profile bin 0 is step 27, which is 1.35.
        const int step = grids[bestFeature].firstStep + static_cast<int>(bestBin);
        table.push_back({static_cast<UInt32>(bestFeature), gridThreshold(step), weight});

        for (size_t i = 0; i < probes.size(); ++i) {
            const double y = probes[i]->genuine ? 1.0 : -1.0;
            const double h = bins[i * FEATURES + bestFeature] <= bestBin ? 1.0 : -1.0;
            // Uses the rounded weight, so reweighting matches the stored table. Correct answers
            // (y·h = 1) shrink by e^-weight and mistakes grow by e^weight.
            w[i] *= std::exp(-static_cast<double>(weight) * y * h);
        }
    }

    double sum = 0;
    for (const Signature::ClassifierEntry& e : table)
        sum += e.weight;
    double scale = 1;
    // A sum of 0 leaves the table unchanged.
    if (sum > MAX_WEIGHT_SUM)
        scale = MAX_WEIGHT_SUM / sum;
    else if (sum < MIN_WEIGHT_SUM && sum > 0)
        scale = MIN_WEIGHT_SUM / sum;
    if (scale != 1) {
        // Rounding and clipping may leave the sum a hair outside: settle it with a margin.
        scale *= scale < 1 ? 0.9999 : 1.0001;
        for (Signature::ClassifierEntry& e : table)
            e.weight = roundWeight(std::min(std::max(e.weight * scale, static_cast<double>(MIN_WEIGHT)),
                                            static_cast<double>(MAX_WEIGHT)));
    }
    return table;
}

} // namespace SigTrain
} // namespace Vek
