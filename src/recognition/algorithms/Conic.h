#ifndef VEK_RECOGNITION_ALGORITHMS_CONIC_H
#define VEK_RECOGNITION_ALGORITHMS_CONIC_H

#include <utility>
#include <vector>

#include "geometry/Point.h"

namespace Vek {
namespace RecognitionAlgorithms {

// The curve A·x² + B·x·y + C·y² + D·x + E·y + F = 0. All zeros is the empty conic.
// Fitted conics are normalized so that 4AC − B² = 1; other makers (fromAxes) are not.
struct Conic {
    float A;
    float B;
    float C;
    float D;
    float E;
    float F;

    Conic() : A(0), B(0), C(0), D(0), E(0), F(0) {}
    Conic(float a, float b, float c, float d, float e, float f) : A(a), B(b), C(c), D(d), E(e), F(f) {}

    bool isEmpty() const;
    // 4AC − B² > 0 (also true for an ellipse without real points, such as x² + y² + 1 = 0).
    bool isEllipse() const;
    // 4AC − B².
    float discriminant() const;

    float value(const PointF& p) const;
    float squaredValue(const PointF& p) const;

    // Centre of an ellipse; (0, 0) for other conics.
    PointF centre() const;

    // On or inside an ellipse; false for other conics.
    bool contains(const PointF& p) const;

    // The ellipse scaled by k about its centre; an unchanged copy for other conics or k <= 0.
    Conic scaled(float k) const;

    // Where the ray from the centre through p meets the ellipse; the infinite point
    // for other conics, for p at the centre and for an ellipse without real points.
    PointF rayPoint(const PointF& p) const;

    // Semi-axis vectors from the centre, major first; two zero vectors when the conic
    // is no real ellipse.
    std::pair<PointF, PointF> semiAxes() const;

    // Radial distance of every point from the curve along the ray from the centre;
    // FLT_MAX entries for a non-ellipse (and for non-finite points).
    std::vector<float> radialDistances(const PointFVector& points) const;

    // Ellipse with the given centre, semi-axis |axis| along axis and semi-axis minor
    // across it; the empty conic when a semi-axis is 0 or an input is not finite.
    static Conic fromAxes(const PointF& centre, const PointF& axis, float minor);
};

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
