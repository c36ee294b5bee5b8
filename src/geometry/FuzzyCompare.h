#ifndef VEK_GEOMETRY_FUZZYCOMPARE_H
#define VEK_GEOMETRY_FUZZYCOMPARE_H

#include <cfloat>
#include <cmath>

namespace Vek {

// Absolute tolerance of 5 machine epsilons: coordinates here are pixels, so a
// relative tolerance would make large coordinates compare too loosely.
// Inline: recognition compares this way in its innermost loops.
inline bool fuzzyEqual(float a, float b)
{
    return a == b || std::fabs(a - b) < 5.0f * FLT_EPSILON;
}

inline bool fuzzyEqual(double a, double b)
{
    return a == b || std::fabs(a - b) < 5.0 * DBL_EPSILON;
}

// fuzzyEqual(v, 0).
inline bool fuzzyIsNull(float v) { return fuzzyEqual(v, 0.0f); }
inline bool fuzzyIsNull(double v) { return fuzzyEqual(v, 0.0); }

} // namespace Vek

#endif
