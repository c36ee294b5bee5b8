/*
 * Forwards calculate() to the shared implementation given at construction, or answers FLT_MAX
 * without one; subclasses such as DTW pass null and override calculate().
 */
#include "signature/DistanceCalculator.h"

#include <cfloat>

namespace Vek {
namespace Signature {

DistanceCalculator::DistanceCalculator(const DistanceCalculator* impl) : m_impl(impl) {}

DistanceCalculator::~DistanceCalculator() = default;

float DistanceCalculator::calculate(const FloatVector& a, const FloatVector& b) const
{
    if (!m_impl)
        return FLT_MAX;
    return m_impl->calculate(a, b);
}

} // namespace Signature
} // namespace Vek
