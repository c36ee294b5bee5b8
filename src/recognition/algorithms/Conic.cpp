/*
 * Evaluates and measures a conic held as six float coefficients, doing the arithmetic in double
 * through valueAt and narrowing only the results. For an ellipse the value at p is the value at
 * the centre o plus a definite quadratic form in p − o. That lets scaled, rayPoint, semiAxes and
 * radialDistances find where a ray from o meets the curve from a ratio of two values. Non-ellipses
 * and non-finite results give zero vectors, the infinite point, FLT_MAX entries or the empty
 * conic.
 */
#include "recognition/algorithms/Conic.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Vek {
namespace RecognitionAlgorithms {

namespace {

bool finitePoint(const PointF& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Float coefficients and coordinates are widened before multiplying, so products of large values
// neither overflow nor lose digits before the sum.
double valueAt(const Conic& q, double x, double y)
{
    return static_cast<double>(q.A) * x * x + static_cast<double>(q.B) * x * y + static_cast<double>(q.C) * y * y +
           static_cast<double>(q.D) * x + static_cast<double>(q.E) * y + static_cast<double>(q.F);
}

// Unit eigenvectors of the symmetric matrix [[a, h], [h, c]]. For a 2 × 2 matrix one
// Jacobi rotation diagonalizes exactly; false only for non-finite entries.
bool symmetricEigenvectors(double a, double h, double c, PointF& first, PointF& second)
{
    if (!std::isfinite(a) || !std::isfinite(h) || !std::isfinite(c))
        return false;
    // Rotating by θ = ½·atan2(2h, a − c) zeroes the off-diagonal entry. When h is 0 the matrix is
    // already diagonal, and the branch keeps the axes as x then y instead of letting atan2(0, a −
    // c < 0) = π swap them.
    const double theta = h == 0 ? 0.0 : 0.5 * std::atan2(2.0 * h, a - c);
    const double cs = std::cos(theta);
    const double sn = std::sin(theta);
    first = PointF(static_cast<float>(cs), static_cast<float>(sn));
    second = PointF(static_cast<float>(-sn), static_cast<float>(cs));
    return true;
}

} // namespace

bool Conic::isEmpty() const
{
    return A == 0 && B == 0 && C == 0 && D == 0 && E == 0 && F == 0;
}

float Conic::discriminant() const
{
    return static_cast<float>(4.0 * A * C - static_cast<double>(B) * B);
}

bool Conic::isEllipse() const
{
    return 4.0 * A * C - static_cast<double>(B) * B > 0;
}

float Conic::value(const PointF& p) const
{
    return static_cast<float>(valueAt(*this, p.x, p.y));
}

float Conic::squaredValue(const PointF& p) const
{
    const double v = valueAt(*this, p.x, p.y);
    return static_cast<float>(v * v);
}

PointF Conic::centre() const
{
    if (!isEllipse())
        return PointF(0, 0);
    // The centre is where the gradient (2Ax + By + D, Bx + 2Cy + E) vanishes. f equals −(4AC −
    // B²)/4, which is nonzero for an ellipse, so x = (BE − 2CD)/(4AC − B²), and likewise for y.
    const double f = static_cast<double>(B) * B / 4.0 - static_cast<double>(A) * C;
    const double x = (static_cast<double>(C) * D / 2.0 - static_cast<double>(B) * E / 4.0) / f;
    const double y = (static_cast<double>(A) * E / 2.0 - static_cast<double>(B) * D / 4.0) / f;
    return PointF(static_cast<float>(x), static_cast<float>(y));
}

bool Conic::contains(const PointF& p) const
{
    if (!isEllipse() || !finitePoint(p))
        return false;
    const float v = value(p);
    if (fuzzyIsNull(v))
        return true;
    // With A > 0 the quadratic part is positive definite, so the value is lowest at the centre and
    // negative inside; with A < 0 the signs flip.
    return (v < 0 && A > 0) || (v > 0 && A < 0);
}

Conic Conic::scaled(float k) const
{
    if (!isEllipse() || !(k > 0) || !std::isfinite(k))
        return *this;
    const double c = valueAt(*this, centre().x, centre().y);
    Conic result = *this;
    // Subtracting the centre value c leaves only the form in p − o, and adding c·k² moves the
    // curve to k times the distance. For example, x² + y² − 1 with k = 2 gets F = −1 + 1 − 4,
    // giving radius 2.
    result.F = static_cast<float>(F - c + c * static_cast<double>(k) * k);
    return result;
}

PointF Conic::rayPoint(const PointF& p) const
{
    if (!isEllipse() || !finitePoint(p))
        return PointF::infinitePoint();
    const PointF o = centre();
    const double atCentre = valueAt(*this, o.x, o.y);  // F − g
    const double d = atCentre - valueAt(*this, p.x, p.y);
    if (d == 0)
        return PointF::infinitePoint();
    // Q(o + s(p − o)) = Q(o) + s²·(Q(p) − Q(o)), so the curve lies at s² = Q(o)/(Q(o) − Q(p)). For
    // x² + y² − 4 and p = (1, 0) that is −4/(−4 + 3) = 4, so s = 2 and the result is (2, 0).
    const double t = std::sqrt(std::fabs(atCentre / d));
    const PointF result(static_cast<float>(o.x + (p.x - o.x) * t), static_cast<float>(o.y + (p.y - o.y) * t));
    return finitePoint(result) ? result : PointF::infinitePoint();
}

std::pair<PointF, PointF> Conic::semiAxes() const
{
    const std::pair<PointF, PointF> failure(PointF(0, 0), PointF(0, 0));
    if (!isEllipse())
        return failure;
    PointF axes[2];
    if (!symmetricEigenvectors(A, B / 2.0, C, axes[0], axes[1]))
        return failure;
    const PointF o = centre();
    const double atCentre = valueAt(*this, o.x, o.y);
    // Each probe lies at a step v along the unit axis, and the semi-axis is v·√(Q(o)/(Q(o) −
    // Q(q))). A step no smaller than the centre's distance from the origin keeps that difference
    // from vanishing in rounding. For x² + y² − 4, v = 1 and q = (1, 0) give −4/−1 = 4, so the
    // length is 2.
    const double v = std::max(std::sqrt(static_cast<double>(o.x) * o.x + static_cast<double>(o.y) * o.y), 1.0);
    for (PointF& e : axes) {
        const double qx = o.x + e.x * v;
        const double qy = o.y + e.y * v;
        const double denominator = atCentre - valueAt(*this, qx, qy);
        if (denominator == 0)
            return failure;
        const double ratio = atCentre / denominator;
        // A negative ratio means an ellipse without real points.
        if (!(ratio > 0) || !std::isfinite(ratio))
            return failure;
        const double length = v * std::sqrt(ratio);
        e = PointF(static_cast<float>(e.x * length), static_cast<float>(e.y * length));
        if (!finitePoint(e))
            return failure;
    }
    if (axes[1].dot(axes[1]) > axes[0].dot(axes[0]))
        return std::make_pair(axes[1], axes[0]);
    return std::make_pair(axes[0], axes[1]);
}

std::vector<float> Conic::radialDistances(const PointFVector& points) const
{
    std::vector<float> result(points.size(), FLT_MAX);
    const std::pair<PointF, PointF> axes = semiAxes();
    // Not an ellipse, or one without real points: no distance is meaningful.
    if (axes.first.x == 0 && axes.first.y == 0)
        return result;
    const PointF o = centre();
    const double atCentre = valueAt(*this, o.x, o.y);
    // A point exactly at the centre has no ray, so its distance is taken as the mean of the two
    // semi-axis lengths.
    const double fallback = (axes.first.distanceTo(PointF()) + axes.second.distanceTo(PointF())) / 2.0;
    for (size_t i = 0; i < points.size(); ++i) {
        const PointF& p = points[i];
        if (!finitePoint(p))
            continue;
        const double dx = static_cast<double>(p.x) - o.x;
        const double dy = static_cast<double>(p.y) - o.y;
        const double u2 = dx * dx + dy * dy;
        const double u = std::sqrt(u2);
        double distance = fallback;
        const double w = atCentre - valueAt(*this, p.x, p.y);
        if (u2 > 0 && w != 0) {
            // rho2 = u²·Q(o)/(Q(o) − Q(p)) is the squared distance from the centre to the curve
            // along the ray. For x² + y² − 4 and p = (3, 0): 9·(−4)/(−9) = 4, so the distance is
            // |2 − 3| = 1.
            const double rho2 = atCentre / (w / u2);
            if (rho2 > 0 && std::isfinite(rho2))
                distance = std::fabs(std::sqrt(rho2) - u);
        }
        result[i] = static_cast<float>(distance);
    }
    return result;
}

Conic Conic::fromAxes(const PointF& centre, const PointF& axis, float minor)
{
    if (!finitePoint(centre) || !finitePoint(axis) || !std::isfinite(minor))
        return Conic();
    const double a = std::sqrt(static_cast<double>(axis.x) * axis.x + static_cast<double>(axis.y) * axis.y);
    const double b = minor;
    if (a == 0 || b == 0)
        return Conic();
    const double theta = std::atan2(static_cast<double>(axis.y), static_cast<double>(axis.x));
    const double s = std::sin(theta);
    const double c = std::cos(theta);
    const double m = centre.x * c + centre.y * s;
    const double g = centre.x * s - centre.y * c;
    const double a2 = a * a;
    const double b2 = b * b;
    // Expands (x′/a)² + (y″/b)² = 1 with x′ = x·cos θ + y·sin θ − m and y″ = x·sin θ − y·cos θ −
    // g, where m and g are the centre's rotated coordinates. For example, centre (0, 0), axis (2,
    // 0) and minor 1 give x²/4 + y² − 1.
    const Conic result(static_cast<float>(c * c / a2 + s * s / b2), static_cast<float>(2 * c * s * (1 / a2 - 1 / b2)),
                       static_cast<float>(s * s / a2 + c * c / b2), static_cast<float>(2 * (-c * m / a2 - s * g / b2)),
                       static_cast<float>(2 * (-s * m / a2 + c * g / b2)), static_cast<float>(m * m / a2 + g * g / b2 - 1));
    // Extreme axis ratios overflow single precision.
    const float parts[6] = {result.A, result.B, result.C, result.D, result.E, result.F};
    for (float v : parts)
        if (!std::isfinite(v))
            return Conic();
    return result;
}

} // namespace RecognitionAlgorithms
} // namespace Vek
