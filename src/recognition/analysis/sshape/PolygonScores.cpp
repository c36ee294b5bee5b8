/*
 * Each score is a constant near 1 minus squared deviations of side lengths or corner cosines.
 * Nothing is refused here. Degenerate sides fall back to fixed values instead of dividing by zero.
 */
#include "recognition/analysis/sshape/PolygonScores.h"

#include <algorithm>
#include <cmath>

namespace Vek {
namespace Recognition {
namespace SShape {

namespace {

// Computes ((a − b) / (a + b))², so sides 3 and 1 give (2 / 4)² = 0.25. A zero sum gives 0.
float squaredRelativeDifference(float a, float b)
{
    const float sum = a + b;
    if (!(sum != 0))
        return 0;
    const float t = (a - b) / sum;
    return t * t;
}

// Mean absolute deviation of the four sides from their mean, over four means.
float sideDeviation(const SShapeContext& c)
{
    float mean = 0;
    for (int i = 0; i < 4; ++i)
        mean += c.sideLength(i);
    mean /= 4;
    // A zero or NaN mean counts as the worst deviation, 1.
    if (!(mean > 0))
        return 1;
    float sum = 0;
    for (int i = 0; i < 4; ++i)
        sum += std::fabs(c.sideLength(i) - mean);
    return sum / (4 * mean);
}

// Sine of the angle between v and the axis a (both non-zero), from the cross product of the unit vectors.
float sineToAxis(const PointF& v, const PointF& axis)
{
    const float length = std::sqrt(v.dot(v));
    // A zero vector counts as lying fully across the axis.
    if (!(length > 0))
        return 1;
    return (v / length).cross(axis);
}

} // namespace

float isoscelesScore(const SShapeContext& c)
{
    const float s0 = c.sideLength(0);
    const float s1 = c.sideLength(1);
    const float s2 = c.sideLength(2);
    float t[3] = {squaredRelativeDifference(s0, s1), squaredRelativeDifference(s0, s2),
                  squaredRelativeDifference(s2, s1)};
    // Only the largest of the three differences carries much weight. Sides 3, 3, 2 give 0, 0.04
    // and 0.04, for a score of 1.04 − 0.016 + 0.0008 = 1.0248.
    std::sort(t, t + 3);
    return 1.04f - 0.4f * t[2] + 0.02f * (t[0] + t[1]);
}

float equilateralScore(const SShapeContext& c)
{
    const float m = 0.333f * (c.sideLength(0) + c.sideLength(1) + c.sideLength(2));
    if (!(m > 0))
        return 0;
    float d = 0;
    for (int i = 0; i < 3; ++i) {
        const float r = c.sideLength(i) / m - 1;
        d += r * r;
    }
    return 1.06f - 1.4f * d * d - 0.01f * isoscelesScore(c);
}

float rightTriangleScore(const SShapeContext& c)
{
    const float k = c.angleCos(2);
    // A square corner 2 (cosine 0) scores 1.03; a cosine of 0.5 (60°) drops the score to 0.53.
    return 1.03f - 2 * k * k;
}

float rectangleScore(const SShapeContext& c)
{
    const float dev = sideDeviation(c);
    float sum = 0;
    for (int i = 0; i < 4; ++i)
        sum += c.angleCos(i) * c.angleCos(i);
    // q, the mean squared cosine of the four corners, is the main penalty; side evenness moves the
    // score only by hundredths.
    const float q = sum / 4;
    return 1.03f - 0.01f * std::pow(1 - dev, 3.0f) - 4.5f * q * q;
}

float squareScore(const SShapeContext& c)
{
    const float dev = sideDeviation(c);
    return 1.14f - dev * dev * dev;
}

float rightTrapeziumScore(const SShapeContext& c)
{
    const float c0 = c.angleCos(0);
    const float c1 = c.angleCos(1);
    const float s1 = c.sideLength(1);
    const float s3 = c.sideLength(3);
    // A zero or NaN total length takes 0 instead of dividing.
    const float sides = s1 + s3 > 0 ? std::fabs(s3 - s1) / (s3 + s1) : 0;
    return 1.01f - 0.15f * (c0 * c0 + c1 * c1) + 0.005f * std::fabs(c.angleCos(2) - c.angleCos(3)) + 0.01f * sides;
}

float diamondScore(const SShapeContext& c)
{
    const float a = sineToAxis(c.vertex(2) - c.vertex(0), PointF(1, 0));
    const float b = sineToAxis(c.vertex(1) - c.vertex(3), PointF(0, 1));
    // Each factor is 1.1 when its diagonal runs exactly along its axis, so an upright diamond
    // scores 1.21.
    return (1.1f - a * a) * (1.1f - b * b);
}

} // namespace SShape
} // namespace Recognition
} // namespace Vek
