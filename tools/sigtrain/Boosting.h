#ifndef VEK_SIGTRAIN_BOOSTING_H
#define VEK_SIGTRAIN_BOOSTING_H

#include <cstddef>
#include <string>
#include <vector>

#include "signature/ClassifierTable.h"
#include "signature/SignatureTypes.h"

namespace Vek {
namespace SigTrain {

// Limits of a table entry: thresholds on a grid of 0.05 within a range per feature kind,
// weights within [MIN_WEIGHT, MAX_WEIGHT], table weight sums within [MIN_SUM, MAX_SUM].
const float MIN_WEIGHT = 0.1f;
const float MAX_WEIGHT = 1.55f;
const float MIN_WEIGHT_SUM = 2.85f;
const float MAX_WEIGHT_SUM = 35.0f;
const UInt32 LAST_USABLE_FEATURE = 285;  // the no-tilt flag's difference (286) carries no identity

// The threshold grid of a feature: thresholds are steps × 0.05 for steps in [first, last].
struct ThresholdGrid {
    int firstStep;
    int lastStep;
};
ThresholdGrid thresholdGrid(UInt32 feature);
// Step × 0.05 as the float the table's source text gives (for instance 27 -> 1.35f).
float gridThreshold(int step);
// The shortest decimal text of step × 0.05 ("1.35", "3.0").
std::string gridText(int step);

// One comparison vector with what it should be: accepted (a genuine probe) or not, the
// score it must exceed to be accepted (1.5 without tilt data, else 0) and its weight.
struct LabelledProbe {
    FloatVector comparison;
    bool genuine = false;
    float offset = 0;
    double weight = 1;
};

// Learns a weighted vote of `entries` threshold tests (discrete AdaBoost over decision
// stumps that vote +1 when the value is at most the threshold) minimising the exponential
// loss of (score - offset). Weights are clipped to the entry range and the table is scaled
// into the sum range when it falls outside.
Signature::ClassifierTable boostTable(const std::vector<const LabelledProbe*>& probes, size_t entries);

} // namespace SigTrain
} // namespace Vek

#endif
