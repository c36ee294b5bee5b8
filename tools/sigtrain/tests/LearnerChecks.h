#ifndef VEK_SIGTRAIN_TESTS_LEARNERCHECKS_H
#define VEK_SIGTRAIN_TESTS_LEARNERCHECKS_H

#include <vector>

#include <gtest/gtest.h>

#include "Boosting.h"

namespace Vek {
namespace SigTrain {
namespace Testing {

// The probes as the learners take them.
inline std::vector<const LabelledProbe*> pointers(const std::vector<LabelledProbe>& probes)
{
    std::vector<const LabelledProbe*> out;
    for (const LabelledProbe& p : probes)
        out.push_back(&p);
    return out;
}

// Every entry of a learnt table within the limits of the library's tables: usable feature,
// weight range, threshold on its feature's grid, weight sum range.
inline void expectWithinLimits(const Signature::ClassifierTable& table)
{
    float sum = 0;
    for (const Signature::ClassifierEntry& e : table) {
        EXPECT_LE(e.feature, LAST_USABLE_FEATURE);
        EXPECT_GE(e.weight, MIN_WEIGHT);
        EXPECT_LE(e.weight, MAX_WEIGHT);
        const ThresholdGrid g = thresholdGrid(e.feature);
        EXPECT_GE(e.threshold, gridThreshold(g.firstStep));
        EXPECT_LE(e.threshold, gridThreshold(g.lastStep));
        sum += e.weight;
    }
    EXPECT_GE(sum, MIN_WEIGHT_SUM);
    EXPECT_LE(sum, MAX_WEIGHT_SUM);
}

} // namespace Testing
} // namespace SigTrain
} // namespace Vek

#endif
