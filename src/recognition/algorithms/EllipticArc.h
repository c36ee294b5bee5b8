#ifndef VEK_RECOGNITION_ALGORITHMS_ELLIPTICARC_H
#define VEK_RECOGNITION_ALGORITHMS_ELLIPTICARC_H

#include <cmath>
#include <cstddef>

#include "geometry/Point.h"

namespace Vek {
namespace RecognitionAlgorithms {

// Limits of fitEllipticArc, in this order.
struct EllipticArcFitSettings {
    float maxResidual;     // largest residual of the arc
    float maxAxisRatio;    // largest ratio of the semi-axes (first attempt)
    float radiusRatio;     // sample radius and ellipse radius must be comparable with this ratio
    float cornerResidual;  // residual above which the arc must beat a corner of two lines
    float cornerFactor;    // how much worse than that corner the arc may be

    // The preset of the primitive builder.
    static EllipticArcFitSettings segmentation();
    // The preset of the arc analyzer.
    static EllipticArcFitSettings analyzer();
};

// The conic of the fit, A·x² + 2b·x·y + C·y² + 2d·x + 2e·y + F = 0, held as
// (A, C, B/2, D/2, E/2, F) in double precision.
struct EllipticConic {
    double a = 0;
    double c = 0;
    double b = 0;  // B/2
    double d = 0;  // D/2
    double e = 0;  // E/2
    double f = 0;

    // From the coefficients of A·x² + B·x·y + C·y² + D·x + E·y + F = 0, scaled by
    // 1/√(A² + C²) when that is not tiny.
    static EllipticConic fromCoefficients(double A, double B, double C, double D, double E, double F);
    // The circle through three points (invalid conic when they have none).
    static EllipticConic circle(double cx, double cy, double r);

    double delta() const;        // A·C − (B/2)²
    double determinant() const;  // Δ of the 3 × 3 matrix
    bool isRealEllipse() const;  // δ > 0 and Δ·(A + C) < 0
    // Centre; non-finite coordinates when δ is 0.
    void centre(double& x, double& y) const;
    // Semi-axis along the eigenvector of the larger eigenvalue (a1) and of the smaller one (a2).
    void semiAxes(double& a1, double& a2) const;
    // Distance from the centre to the curve in direction theta (0 when the ray misses it).
    double radiusAt(double theta) const;
};

// EllipticConic::radiusAt for many directions of one conic, its direction-free factor
// −Δ/δ worked out once: an arc length or a residual asks for a hundred directions.
class ConicRadius {
public:
    explicit ConicRadius(const EllipticConic& conic);

    double at(double theta) const { return along(std::cos(theta), std::sin(theta)); }
    // Along the direction of the unit vector (ux, uy) = (cos θ, sin θ).
    double along(double ux, double uy) const;

private:
    const EllipticConic& m_conic;
    double m_scale;  // −Δ/δ
};

// The elliptic arc of a primitive: conic, centre, angular range and the derived
// start, middle and end points; a zero Δ marks it as not valid.
class EllipticArcData {
public:
    EllipticArcData();
    EllipticArcData(const EllipticConic& conic, double startAngle, double sweep);

    bool isValid() const;
    const EllipticConic& getConic() const { return m_conic; }
    const PointF& getCentre() const { return m_centre; }
    double getStartAngle() const { return m_start; }
    double getSweep() const { return m_sweep; }  // signed
    const PointF& getStartPoint() const { return m_startPoint; }
    const PointF& getMiddlePoint() const { return m_middlePoint; }
    const PointF& getEndPoint() const { return m_endPoint; }
    // Polyline length over 100 points of the arc, computed once.
    float getLength() const;

    // The same arc run the other way.
    EllipticArcData reversed() const;

private:
    EllipticConic m_conic;
    PointF m_centre;
    double m_start;
    double m_sweep;
    PointF m_startPoint;
    PointF m_middlePoint;
    PointF m_endPoint;
    mutable float m_length;
};

// Length of the polyline through 100 points of the conic at the directions
// start + sweep·i/99 about its centre.
double ellipticArcLength(const EllipticConic& conic, double startAngle, double sweep);

// Angular range (start, sweep ≥ 0) of the points first … last (cyclic) about a centre;
// (0, 2π) when they wind round it.
void angularRange(const PointFVector& points, size_t first, size_t last, double cx, double cy, double& start,
                  double& sweep);

// Elliptic arc through the points first … last (cyclic); invalid when refused.
EllipticArcData fitEllipticArc(const PointFVector& points, size_t first, size_t last,
                               const EllipticArcFitSettings& settings);

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
