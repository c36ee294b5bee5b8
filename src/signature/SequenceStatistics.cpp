/*
 * Summary statistics and a finite-difference derivative of float sequences. Sums run in double,
 * and an empty sequence gives a fixed value instead of failing. sequenceSpread builds on
 * sequenceMean and sequenceMeanOfSquares, and sequenceSignChanges uses a three-way sign class.
 */
#include "signature/SequenceStatistics.h"

#include <cfloat>
#include <cmath>

namespace Vek {
namespace Signature {

namespace {

// Values within DBL_EPSILON of zero count as zero, so a sequence hovering at 0 does not register
// sign changes from tiny noise.
int signClass(float v)
{
    if (std::fabs(static_cast<double>(v)) <= DBL_EPSILON)
        return 0;
    return v < 0 ? -1 : 1;
}

} // namespace

double sequenceMean(const FloatVector& v)
{
    if (v.empty())
        return 0;
    double sum = 0;
    for (float x : v)
        sum += x;
    return sum / static_cast<double>(v.size());
}

float sequenceMin(const FloatVector& v)
{
    float result = FLT_MAX;
    for (float x : v)
        if (x < result)
            result = x;
    return result;
}

float sequenceMax(const FloatVector& v)
{
    float result = FLT_MIN;
    for (float x : v)
        if (x > result)
            result = x;
    return result;
}

double sequenceMeanOfSquares(const FloatVector& v)
{
    if (v.empty())
        return 0;
    double sum = 0;
    for (float x : v)
        sum += static_cast<double>(x) * x;
    return sum / static_cast<double>(v.size());
}

double sequenceSpread(const FloatVector& v)
{
    const double mean = sequenceMean(v);
    // Population spread from E[x^2] - E[x]^2. The absolute value keeps rounding, which can make
    // the difference slightly negative for a near-constant sequence, out of sqrt's domain.
    return std::sqrt(std::fabs(sequenceMeanOfSquares(v) - mean * mean));
}

size_t sequencePeaks(const FloatVector& v)
{
    size_t peaks = 0;
    for (size_t i = 1; i + 1 < v.size(); ++i)
        if (v[i] > v[i - 1] && v[i] > v[i + 1])
            ++peaks;
    return peaks;
}

size_t sequenceSignChanges(const FloatVector& v)
{
    size_t changes = 0;
    for (size_t i = 1; i < v.size(); ++i)
        if (signClass(v[i]) != signClass(v[i - 1]))
            ++changes;
    return changes;
}

// Gives one value per adjacent pair, so the result is one shorter than the input. For example,
// values [0, 2] at times [0, 0.5] give 4 at time 0.25. When dt is replaced by 1, the midpoint time
// also becomes times[i] + 0.5.
Derivative derivative(const FloatVector& values, const std::vector<double>& times)
{
    Derivative result;
    if (values.size() != times.size() || values.size() < 2)
        return result;
    result.values.reserve(values.size() - 1);
    result.times.reserve(values.size() - 1);
    for (size_t i = 0; i + 1 < values.size(); ++i) {
        double dt = times[i + 1] - times[i];
        if (std::fabs(dt) <= DBL_EPSILON)
            dt = 1;
        result.values.push_back(static_cast<float>((values[i + 1] - values[i]) / dt));
        result.times.push_back(times[i] + dt / 2);
    }
    return result;
}

} // namespace Signature
} // namespace Vek
