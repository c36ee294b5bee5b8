/*
 * Works with ellipses held as symmetric conic matrices: normalizing coefficients, and finding the
 * centre, the semi-axes and the radius in a given direction. Arcs are measured by sampled
 * polylines. An arc is a conic plus a start angle and a signed sweep about the centre. Its start,
 * middle and end points are computed at construction, and its length on first request.
 */
#include "recognition/algorithms/EllipticArc.h"

#include "geometry/Constants.h"
#include "recognition/algorithms/BasicFunctions.h"

#include <cmath>

namespace Vek {
namespace RecognitionAlgorithms {

namespace {

double wrapAngle(double a)
{
    // Nearly every angle is within a turn of [0, 2π): one turn added or taken away gives
    // what fmod gives (exactly so above 2π, both being exact there), without its cost.
    if (a >= 0 && a < TWO_PI)
        return a;
    if (a > -TWO_PI && a < 0)
        return a + TWO_PI;
    if (a >= TWO_PI && a < 2 * TWO_PI)
        return a - TWO_PI;
    double r = std::fmod(a, TWO_PI);
    if (r < 0)
        r += TWO_PI;
    return r;
}

PointF pointAt(const ConicRadius& radius, double cx, double cy, double theta)
{
    // A ray that misses the conic has radius 0, so the returned point is the centre itself.
    const double ux = std::cos(theta), uy = std::sin(theta);
    const double r = radius.along(ux, uy);
    return PointF(float(cx + r * ux), float(cy + r * uy));
}

} // namespace

EllipticArcFitSettings EllipticArcFitSettings::segmentation() { return {0.0011f, 10.0f, 0.86f, 0.00066f, 6.0f}; }

EllipticArcFitSettings EllipticArcFitSettings::analyzer() { return {0.0015f, 12.5f, 0.6f, 0.0009f, 8.0f}; }

EllipticConic EllipticConic::fromCoefficients(double A, double B, double C, double D, double E, double F)
{
    EllipticConic k;
    k.a = A;
    k.c = C;
    k.b = B / 2;
    k.d = D / 2;
    k.e = E / 2;
    k.f = F;
    // Scales the coefficients so that a² + c² = 1; for example, a circle with A = C = 1 is
    // multiplied by 1/√2.
    const double norm = A * A + C * C;
    if (norm > 1e-30) {
        const double s = 1.0 / std::sqrt(norm);
        k.a *= s;
        k.c *= s;
        k.b *= s;
        k.d *= s;
        k.e *= s;
        k.f *= s;
    }
    return k;
}

EllipticConic EllipticConic::circle(double cx, double cy, double r)
{
    return fromCoefficients(1, 0, 1, -2 * cx, -2 * cy, cx * cx + cy * cy - r * r);
}

double EllipticConic::delta() const { return a * c - b * b; }

double EllipticConic::determinant() const
{
    return a * (c * f - e * e) - b * (b * f - d * e) + d * (b * e - c * d);
}

bool EllipticConic::isRealEllipse() const { return delta() > 0 && determinant() * (a + c) < 0; }

void EllipticConic::centre(double& x, double& y) const
{
    const double dd = delta();
    // The centre is where the gradient vanishes: a·x + b·y + d = 0 and b·x + c·y + e = 0, solved
    // by Cramer's rule.
    x = (b * e - c * d) / dd;
    y = (b * d - a * e) / dd;
}

void EllipticConic::semiAxes(double& a1, double& a2) const
{
    const double i = a + c;
    const double dd = delta();
    const double disc = std::sqrt(std::max(0.0, i * i - 4 * dd));
    // l1 ≥ l2 are the eigenvalues of [[a, b], [b, c]], found from the trace and δ. Each semi-axis
    // is √(−Δ/(δλ)), so the larger eigenvalue gives the shorter axis. The normalized unit circle
    // gives a1 = a2 = 1.
    const double l1 = (i + disc) / 2;
    const double l2 = (i - disc) / 2;
    const double big = determinant();
    a1 = std::sqrt(-big / (dd * l1));
    a2 = std::sqrt(-big / (dd * l2));
}

double EllipticConic::radiusAt(double theta) const { return ConicRadius(*this).at(theta); }

// Keeps a reference to the conic, so the conic must outlive this object.
ConicRadius::ConicRadius(const EllipticConic& conic)
    : m_conic(conic), m_scale(-(conic.determinant() / conic.delta()))
{
}

double ConicRadius::along(double ux, double uy) const
{
    // r² = (−Δ/δ)/q, where q is the quadratic form in this direction; a non-positive or non-finite
    // value means the ray misses the conic.
    const double q = m_conic.a * ux * ux + 2 * m_conic.b * ux * uy + m_conic.c * uy * uy;
    const double r2 = m_scale / q;
    return r2 > 0 && std::isfinite(r2) ? std::sqrt(r2) : 0.0;
}

double ellipticArcLength(const EllipticConic& conic, double startAngle, double sweep)
{
    double cx = 0, cy = 0;
    conic.centre(cx, cy);
    const ConicRadius radius(conic);
    double total = 0;
    PointF previous = pointAt(radius, cx, cy, wrapAngle(startAngle));
    // 100 samples at i/99 of the sweep, both ends included, give 99 chord segments; for example, a
    // sweep of π advances π/99 per step.
    for (int i = 1; i < 100; ++i) {
        const PointF p = pointAt(radius, cx, cy, wrapAngle(startAngle + sweep * i / 99.0));
        total += pointDistance(previous, p);
        previous = p;
    }
    return total;
}

// A length of −1 means it has not been computed yet; the all-zero conic has Δ = 0, so this arc is
// invalid.
EllipticArcData::EllipticArcData() : m_start(0), m_sweep(0), m_length(-1) {}

EllipticArcData::EllipticArcData(const EllipticConic& conic, double startAngle, double sweep)
    : m_conic(conic), m_start(startAngle), m_sweep(sweep), m_length(-1)
{
    if (!isValid())
        return;
    double cx = 0, cy = 0;
    m_conic.centre(cx, cy);
    m_centre = PointF(float(cx), float(cy));
    const ConicRadius radius(m_conic);
    m_startPoint = pointAt(radius, cx, cy, wrapAngle(startAngle));
    // Adding a full turn keeps negative sweeps in wrapAngle's cheap branches: start 0.1 with sweep
    // −1 gives the end angle 2π − 0.9.
    m_middlePoint = pointAt(radius, cx, cy, wrapAngle(startAngle + sweep / 2 + TWO_PI));
    m_endPoint = pointAt(radius, cx, cy, wrapAngle(startAngle + sweep + TWO_PI));
}

bool EllipticArcData::isValid() const { return m_conic.determinant() != 0; }

float EllipticArcData::getLength() const
{
    if (m_length < 0)
        m_length = isValid() ? float(ellipticArcLength(m_conic, m_start, m_sweep)) : 0.0f;
    return m_length;
}

EllipticArcData EllipticArcData::reversed() const
{
    if (!isValid())
        return *this;
    // The reversed arc starts at the old end with the negated sweep; it samples the same points,
    // so the cached length, which may still be −1, carries over.
    EllipticArcData r(m_conic, wrapAngle(m_start + m_sweep), -m_sweep);
    r.m_length = m_length;
    return r;
}

} // namespace RecognitionAlgorithms
} // namespace Vek
