#ifndef VEK_SIGNATURE_LOCALFEATURESTATISTIC_H
#define VEK_SIGNATURE_LOCALFEATURESTATISTIC_H

#include <cstddef>
#include <vector>

#include "signature/DistanceCalculator.h"
#include "signature/SignatureFeatures.h"

namespace Vek {
namespace Signature {

// How far apart the enrolment signatures of one user are in one local feature.
struct LocalFeatureStatistic {
    std::vector<FloatVector> distances;  // N x N, kept in memory only
    float meanNearest = 0;               // mean distance to the nearest other signature
    float meanFarthest = 0;              // mean distance to the farthest other signature
};

// Statistic of local feature f over the templates; both means are 0 with fewer than two
// templates, which have no other signature to compare with.
LocalFeatureStatistic buildLocalStatistic(const std::vector<SignatureFeatures>& templates, size_t f,
                                          const DistanceCalculator& calculator);

// buildLocalStatistic with DTW of every local feature the first template has, in order;
// the distances of all features are measured together, which is faster.
std::vector<LocalFeatureStatistic> buildLocalStatistics(const std::vector<SignatureFeatures>& templates);

} // namespace Signature
} // namespace Vek

#endif
