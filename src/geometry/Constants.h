#ifndef VEK_GEOMETRY_CONSTANTS_H
#define VEK_GEOMETRY_CONSTANTS_H

// Constants shared by every layer of the shape library, defined once.

namespace Vek {

constexpr double PI = 3.14159265358979323846;
constexpr double TWO_PI = 2.0 * PI;
constexpr double HALF_PI = 0.5 * PI;
constexpr float PI_F = static_cast<float>(PI);
constexpr float TWO_PI_F = static_cast<float>(TWO_PI);
constexpr float HALF_PI_F = static_cast<float>(HALF_PI);

constexpr double DEGREES_PER_RADIAN = 180.0 / PI;
constexpr double RADIANS_PER_DEGREE = PI / 180.0;

// Degrees → radians and back.
constexpr double toRadians(double degrees) { return degrees * RADIANS_PER_DEGREE; }
constexpr double toDegrees(double radians) { return radians * DEGREES_PER_RADIAN; }

// Points per inch assumed when a context's density is missing or unusable: thresholds
// are given in inches and need some density to become coordinates.
constexpr float DEFAULT_PPI = 160.0f;

} // namespace Vek

#endif
