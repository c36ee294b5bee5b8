/*
 * Out-of-line float and double comparisons: values differing by less than five machine epsilons,
 * an absolute bound, count as equal.
 */
#include "geometry/FuzzyCompare.h"

#include <cfloat>
#include <cmath>

namespace Vek {

bool fuzzyEqual(float a, float b)
{
    return a == b || std::fabs(a - b) < 5.0f * FLT_EPSILON;
}

bool fuzzyEqual(double a, double b)
{
    return a == b || std::fabs(a - b) < 5.0 * DBL_EPSILON;
}

bool fuzzyIsNull(float v) { return fuzzyEqual(v, 0.0f); }
bool fuzzyIsNull(double v) { return fuzzyEqual(v, 0.0); }

} // namespace Vek
