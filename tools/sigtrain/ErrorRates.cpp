/*
 * Computes the equal error rate by sweeping a threshold over every distinct score, starting below
 * all of them. At each threshold it counts genuine scores rejected (at most the threshold) and
 * forged scores accepted (above it). At the first threshold where false rejection reaches false
 * acceptance, it interpolates linearly between this point and the previous one.
 */
#include "ErrorRates.h"

#include <algorithm>
#include <cmath>

namespace Vek {
namespace SigTrain {

double equalErrorRate(std::vector<double> genuine, std::vector<double> forged)
{
    if (genuine.empty() || forged.empty())
        return 0;
    std::sort(genuine.begin(), genuine.end());
    std::sort(forged.begin(), forged.end());
    std::vector<double> thresholds;
    thresholds.push_back(-HUGE_VAL);
    thresholds.insert(thresholds.end(), genuine.begin(), genuine.end());
    thresholds.insert(thresholds.end(), forged.begin(), forged.end());
    std::sort(thresholds.begin(), thresholds.end());
    // Equal scores are one threshold, so ties move both rates in a single step.
    thresholds.erase(std::unique(thresholds.begin(), thresholds.end()), thresholds.end());

    const double g = static_cast<double>(genuine.size());
    const double f = static_cast<double>(forged.size());
    double previousFrr = 0, previousFar = 1;
    for (double t : thresholds) {
        // Rejected: score <= t.
        const double frr = static_cast<double>(std::upper_bound(genuine.begin(), genuine.end(), t) - genuine.begin()) / g;
        const double far =
            static_cast<double>(forged.end() - std::upper_bound(forged.begin(), forged.end(), t)) / f;
        if (frr >= far) {
            // The rates cross between the previous threshold and this one.
            const double before = previousFar - previousFrr;  // > 0
            const double after = frr - far;                    // >= 0
            // Example: genuine {1, 3}, forged {2}. At t = 1, FRR is 0.5 and FAR is 1. At t = 2,
            // FRR is 0.5 and FAR is 0, so before = 0.5, after = 0.5, share = 0.5, and the result
            // is 0.5.
            const double share = before + after > 0 ? before / (before + after) : 0;
            return previousFrr + share * (frr - previousFrr);
        }
        previousFrr = frr;
        previousFar = far;
    }
    return previousFrr;
}

} // namespace SigTrain
} // namespace Vek
