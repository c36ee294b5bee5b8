#include "recognition/algorithms/BasicFunctions.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "geometry/Constants.h"
#include "geometry/FuzzyCompare.h"

namespace Vek {
namespace RecognitionAlgorithms {

float tangentAngle(const PointF& p, const PointF& q)
{
    const double dx = double(q.x) - double(p.x);
    const double dy = double(q.y) - double(p.y);
    if (std::fabs(dx) < double(FLT_EPSILON))
        return dy > 0 ? float(TWO_PI / 4) : float(3 * TWO_PI / 4);
    double a = std::atan2(dy, dx);
    if (a < 0)
        a += TWO_PI;
    const float r = float(a);
    // Rounding can land exactly on 2π, which is the same direction as 0.
    return r >= float(TWO_PI) ? 0.0f : r;
}

int turnSign(float s, float tolerance)
{
    if (s > tolerance)
        return 1;
    if (s < -tolerance)
        return -1;
    return 0;
}

bool comparableLengths(float a, float b, float ratio)
{
    return a >= 0 && b >= 0 && ratio >= 0 && ratio <= 1 && a >= b * ratio && b >= a * ratio;
}

std::vector<double> quadraticRoots(double a, double b, double c)
{
    std::vector<double> roots;
    if (a == 0) {
        if (b != 0)
            roots.push_back(-c / b);
        return roots;
    }
    const double disc = b * b - 4 * a * c;
    if (disc > 0) {
        const double s = std::sqrt(disc);
        double r1 = (-b - s) / (2 * a);
        double r2 = (-b + s) / (2 * a);
        if (r1 > r2)
            std::swap(r1, r2);
        roots.push_back(r1);
        roots.push_back(r2);
    } else if (disc == 0) {
        roots.push_back(-b / (2 * a));
    }
    return roots;
}

namespace {

// A cubic coefficient below this share of the largest coefficient only moves a root
// far beyond any parameter range of interest: the equation is solved as a quadratic.
const double NEGLIGIBLE_CUBIC_TERM = 1e-12;
// Newton steps that polish a closed-form root; the closed form is already close.
const int POLISH_STEPS = 4;
// Roots closer than this (relative to their size, at least 1) are one repeated root.
const double SAME_ROOT = 1e-9;

double cubicValue(double a, double b, double c, double d, double t) { return ((a * t + b) * t + c) * t + d; }

double polishedRoot(double a, double b, double c, double d, double t)
{
    double residual = std::fabs(cubicValue(a, b, c, d, t));
    for (int i = 0; i < POLISH_STEPS && residual > 0; ++i) {
        const double slope = (3 * a * t + 2 * b) * t + c;
        if (slope == 0)
            break;
        const double next = t - cubicValue(a, b, c, d, t) / slope;
        const double nextResidual = std::fabs(cubicValue(a, b, c, d, next));
        if (!std::isfinite(next) || !(nextResidual < residual))
            break;
        t = next;
        residual = nextResidual;
    }
    return t;
}

// Real roots of x³ + p·x + q (the depressed cubic), unsorted, repeated roots repeated.
std::vector<double> depressedCubicRoots(double p, double q)
{
    std::vector<double> x;
    const double half = q / 2, third = p / 3;
    const double disc = half * half + third * third * third;
    if (disc > 0) {
        // One real root; the cube root of the larger magnitude avoids cancellation.
        const double u = std::cbrt(-half - std::copysign(std::sqrt(disc), half));
        x.push_back(u == 0 ? 0.0 : u - third / u);
    } else if (p == 0) {
        x.push_back(0.0);
    } else {
        const double r = std::sqrt(-third);
        const double cosine = std::max(-1.0, std::min(1.0, -half / (r * r * r)));
        const double phi = std::acos(cosine);
        for (int k = 0; k < 3; ++k)
            x.push_back(2 * r * std::cos((phi - TWO_PI * k) / 3));
    }
    return x;
}

} // namespace

std::vector<double> cubicRoots(double a, double b, double c, double d)
{
    std::vector<double> roots;
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !std::isfinite(d))
        return roots;
    const double scale = std::max(std::max(std::fabs(a), std::fabs(b)), std::max(std::fabs(c), std::fabs(d)));
    if (scale == 0)
        return roots;
    if (std::fabs(a) <= NEGLIGIBLE_CUBIC_TERM * scale)
        return quadraticRoots(b, c, d);
    const double B = b / a, C = c / a, D = d / a;
    const double p = C - B * B / 3;
    const double q = 2 * B * B * B / 27 - B * C / 3 + D;
    for (double x : depressedCubicRoots(p, q)) {
        const double t = polishedRoot(a, b, c, d, x - B / 3);
        if (std::isfinite(t))
            roots.push_back(t);
    }
    std::sort(roots.begin(), roots.end());
    std::vector<double> distinct;
    for (double t : roots) {
        if (distinct.empty() || std::fabs(t - distinct.back()) > SAME_ROOT * std::max(1.0, std::fabs(t)))
            distinct.push_back(t);
    }
    return distinct;
}

size_t cyclicCount(size_t first, size_t last, size_t n)
{
    if (first >= n || last >= n)
        return 0;
    return last >= first ? last - first + 1 : last + n - first + 1;
}

PointFVector cyclicRun(const PointFVector& points, size_t first, size_t last)
{
    const size_t n = points.size();
    const size_t count = cyclicCount(first, last, n);
    PointFVector run;
    run.reserve(count);
    for (size_t k = 0; k < count; ++k)
        run.push_back(points[(first + k) % n]);
    return run;
}

double vectorCos(const PointF& u, const PointF& v, double fallback)
{
    const double ux = u.x, uy = u.y, vx = v.x, vy = v.y;
    const double lu = std::sqrt(ux * ux + uy * uy);
    const double lv = std::sqrt(vx * vx + vy * vy);
    if (!(lu > 0) || !(lv > 0))
        return fallback;
    const double c = (ux * vx + uy * vy) / (lu * lv);
    return c > 1 ? 1 : (c < -1 ? -1 : c);
}

float angleBetweenVectors(const PointF& u, const PointF& v)
{
    if (!std::isfinite(u.x) || !std::isfinite(u.y) || !std::isfinite(v.x) || !std::isfinite(v.y))
        return 0.0f;
    const double angle = std::acos(vectorCos(u, v, 1.0));
    // Within the fuzzy tolerance the vectors point the same way, whatever the cross product says.
    if (fuzzyIsNull(float(angle)))
        return 0.0f;
    const double cross = double(u.x) * double(v.y) - double(u.y) * double(v.x);
    const float result = float(cross > 0 ? angle : TWO_PI - angle);
    // Rounding can land exactly on 2π, which is the same turn as 0.
    return result >= TWO_PI_F ? 0.0f : result;
}

} // namespace RecognitionAlgorithms
} // namespace Vek
