#ifndef VEK_RECOGNITION_ALGORITHMS_BASICFUNCTIONS_H
#define VEK_RECOGNITION_ALGORITHMS_BASICFUNCTIONS_H

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/Point.h"

namespace Vek {
namespace RecognitionAlgorithms {

// "No index" answer of the index-returning functions.
constexpr size_t NO_INDEX = SIZE_MAX;

// Length of the vector (dx, dy) in double precision. Below 1e150 a component's square
// neither overflows nor (above 1e-150) underflows, so this is as close as std::hypot, which
// costs several times as much for guarding the ends of the range; every difference of
// float coordinates lies well within it.
inline double vectorLength(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

// Distance from a to b in double precision (see vectorLength).
inline double pointDistance(const PointF& a, const PointF& b)
{
    return vectorLength(double(b.x) - a.x, double(b.y) - a.y);
}

// Direction of q − p in [0, 2π).
float tangentAngle(const PointF& p, const PointF& q);

// +1 above the tolerance, −1 below its negative, 0 in between.
int turnSign(float s, float tolerance);

// Neither length is below ratio times the other (ratio within [0, 1]).
bool comparableLengths(float a, float b, float ratio);

// Real roots of a·t² + b·t + c, ascending.
std::vector<double> quadraticRoots(double a, double b, double c);

// Distinct real roots of a·t³ + b·t² + c·t + d, ascending: the closed form (Cardano for
// one real root, the trigonometric form for three), each root then polished by Newton
// steps that are kept only while they shrink the residual. A cubic term negligible
// against the others leaves the quadratic's roots; non-finite or all-zero coefficients
// give none.
std::vector<double> cubicRoots(double a, double b, double c, double d);

// Number of points of the cyclic range first … last in a sequence of n points
// (0 when an index is out of range).
size_t cyclicCount(size_t first, size_t last, size_t n);

// The points of the cyclic range first … last, in order.
PointFVector cyclicRun(const PointFVector& points, size_t first, size_t last);

// Cosine of the angle between two vectors in double precision; `fallback` when either has zero length.
double vectorCos(const PointF& u, const PointF& v, double fallback);

// Angle turning u onto v, measured from +x towards +y, in radians in [0, 2π): the
// arccosine of their cosine, replaced by 2π minus it when u × v is not positive;
// 0 when either vector has zero length or is not finite.
float angleBetweenVectors(const PointF& u, const PointF& v);

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
