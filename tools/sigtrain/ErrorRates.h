#ifndef VEK_SIGTRAIN_ERRORRATES_H
#define VEK_SIGTRAIN_ERRORRATES_H

#include <vector>

namespace Vek {
namespace SigTrain {

// The equal error rate of a score where "accept" means score > threshold, the threshold
// swept over every value: the point where the false rejection rate of the genuine scores
// meets the false acceptance rate of the forged ones, interpolated between the two
// thresholds that bracket it. 0 ... 1; 0 when either list is empty.
double equalErrorRate(std::vector<double> genuine, std::vector<double> forged);

} // namespace SigTrain
} // namespace Vek

#endif
