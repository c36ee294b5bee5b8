#ifndef VEK_GEOMETRY_FUZZYCOMPARE_H
#define VEK_GEOMETRY_FUZZYCOMPARE_H

namespace Vek {

// Absolute tolerance of 5 machine epsilons: coordinates here are pixels, so a
// relative tolerance would make large coordinates compare too loosely.
bool fuzzyEqual(float a, float b);
bool fuzzyEqual(double a, double b);

// fuzzyEqual(v, 0).
bool fuzzyIsNull(float v);
bool fuzzyIsNull(double v);

} // namespace Vek

#endif
