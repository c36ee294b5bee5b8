#include "signature/ClassifierTable.h"

namespace Vek {
namespace Signature {

namespace {

// Lets a value equal to its threshold pass despite float rounding.
const float THRESHOLD_SLACK = 1.1920929e-7f;

} // namespace

float classifierScore(const ClassifierTable& table, const FloatVector& comparison, float strictnessFactor)
{
    float score = 0;
    for (const ClassifierEntry& e : table) {
        if (e.feature >= comparison.size())
            continue;
        const bool passes = e.threshold * strictnessFactor + THRESHOLD_SLACK >= comparison[e.feature];
        score += passes ? e.weight : -e.weight;
    }
    return score;
}

} // namespace Signature
} // namespace Vek
