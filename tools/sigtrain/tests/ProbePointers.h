#ifndef VEK_SIGTRAIN_TESTS_PROBEPOINTERS_H
#define VEK_SIGTRAIN_TESTS_PROBEPOINTERS_H

#include <vector>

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

} // namespace Testing
} // namespace SigTrain
} // namespace Vek

#endif
