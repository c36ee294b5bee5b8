#ifndef VEK_RECOGNITION_ALGORITHMS_CUBICBEZIER_H
#define VEK_RECOGNITION_ALGORITHMS_CUBICBEZIER_H

#include <vector>

#include "geometry/Point.h"

namespace Vek {
namespace RecognitionAlgorithms {

// B(t) = (1−t)³P0 + 3t(1−t)²C1 + 3t²(1−t)C2 + t³P3 for t in [0, 1].
struct CubicBezier {
    PointF p0;
    PointF c1;
    PointF c2;
    PointF p3;

    CubicBezier();
    CubicBezier(const PointF& p0, const PointF& c1, const PointF& c2, const PointF& p3);

    // False when a control point is the infinite point.
    bool isValid() const;
    // (0, 0) for an invalid curve.
    PointF evaluate(float t) const;
};

struct CubicBezierFit {
    CubicBezier curve;
    float residual = 0;
    bool success = false;
};

// Least-squares cubic through the points with the end points fixed.
CubicBezierFit fitCubicBezier(const PointFVector& points);

// Parameters in (0, 1) where the curve's signed offset from its chord P0P3 is stationary.
std::vector<double> offsetExtrema(const CubicBezier& curve);

// Every real parameter, ascending and not restricted to [0, 1], where the curve's signed
// offset across `direction` is stationary, i.e. where its tangent is parallel to
// `direction`. None when the direction has no length or is not finite.
std::vector<double> offsetStationaryParameters(const CubicBezier& curve, const PointF& direction);

// Every real parameter, ascending and not restricted to [0, 1], where the curve crosses
// the line through `linePoint` along `direction`. None when the direction has no length
// or is not finite, or when the curve lies on the line.
std::vector<double> lineCrossingParameters(const CubicBezier& curve, const PointF& linePoint, const PointF& direction);

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
