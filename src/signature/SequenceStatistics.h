#ifndef VEK_SIGNATURE_SEQUENCESTATISTICS_H
#define VEK_SIGNATURE_SEQUENCESTATISTICS_H

#include <cstddef>
#include <vector>

#include "signature/SignatureTypes.h"

namespace Vek {
namespace Signature {

// Summaries of a float sequence used by the global features; sums are in double.
double sequenceMean(const FloatVector& v);         // 0 when empty
float sequenceMin(const FloatVector& v);           // FLT_MAX when empty
float sequenceMax(const FloatVector& v);           // FLT_MIN when empty
double sequenceMeanOfSquares(const FloatVector& v); // 0 when empty
double sequenceSpread(const FloatVector& v);       // sqrt(|mean of squares - mean^2|)
size_t sequencePeaks(const FloatVector& v);        // interior values above both neighbours
size_t sequenceSignChanges(const FloatVector& v);  // classes: zero, negative, positive

// A sampled derivative: values (v[i+1] - v[i]) / dt at the midpoints of the times.
struct Derivative {
    FloatVector values;
    std::vector<double> times;
};

// Empty when the lengths differ; a step of (nearly) zero time counts as one unit.
Derivative derivative(const FloatVector& values, const std::vector<double>& times);

} // namespace Signature
} // namespace Vek

#endif
