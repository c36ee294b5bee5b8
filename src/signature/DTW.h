#ifndef VEK_SIGNATURE_DTW_H
#define VEK_SIGNATURE_DTW_H

#include <vector>

#include "signature/DistanceCalculator.h"

namespace Vek {
namespace Signature {

// Banded dynamic time warping: the accumulated absolute difference along the best warping
// path within a band around the diagonal, not divided by any length. The band is
// max((L/S + bandOffset) / 2, L / bandDivisor) wide on either side (L >= S the lengths).
class DTW : public DistanceCalculator {
public:
    DTW();

    // FLT_MAX when either sequence is empty.
    float calculate(const FloatVector& a, const FloatVector& b) const override;

    // Two sequences to measure and where their distance goes.
    struct Pair {
        const FloatVector* a;
        const FloatVector* b;
        float* distance;
    };
    // calculate() of every pair. Pairs whose sequences have the same lengths are measured
    // up to four at a time, for little more than the cost of one.
    void calculateAll(const std::vector<Pair>& pairs) const;

private:
    float m_bandOffset;
    float m_bandDivisor;
};

} // namespace Signature
} // namespace Vek

#endif
