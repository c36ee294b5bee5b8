/*
 * Represents a cubic Bézier curve, fits one to a stroke, and finds the parameters where the curve
 * turns parallel to a line or crosses it. A curve with any infinite control point is invalid and
 * evaluates to the origin. The fit keeps the end points fixed, spaces the parameters by chord
 * length and solves a 2 × 2 system for the inner control points. It refuses results that are
 * inaccurate or beyond the float range. The line queries project the control points across a
 * direction and pass the polynomial, in power form, to the shared root finders.
 */
#include "recognition/algorithms/CubicBezier.h"

#include <cfloat>
#include <cmath>

#include "recognition/algorithms/BasicFunctions.h"

namespace Vek {
namespace RecognitionAlgorithms {

CubicBezier::CubicBezier()
    : p0(PointF::infinitePoint()), c1(PointF::infinitePoint()), c2(PointF::infinitePoint()), p3(PointF::infinitePoint())
{
}

CubicBezier::CubicBezier(const PointF& a, const PointF& b, const PointF& c, const PointF& d) : p0(a), c1(b), c2(c), p3(d) {}

bool CubicBezier::isValid() const
{
    const PointF inf = PointF::infinitePoint();
    return !p0.compare(inf) && !c1.compare(inf) && !c2.compare(inf) && !p3.compare(inf);
}

PointF CubicBezier::evaluate(float t) const
{
    if (!isValid())
        return PointF();
    // Bernstein weights are computed in double precision; t = 0.5 gives 1/8, 3/8, 3/8, 1/8.
    const double u = t, h = 1 - u;
    const double w0 = h * h * h, w1 = 3 * u * h * h, w2 = 3 * u * u * h, w3 = u * u * u;
    return PointF(float(w0 * p0.x + w1 * c1.x + w2 * c2.x + w3 * p3.x),
                  float(w0 * p0.y + w1 * c1.y + w2 * c2.y + w3 * p3.y));
}

namespace {

// Does the value survive narrowing to float as a finite number?
bool fitsFloat(double v) { return std::isfinite(v) && std::fabs(v) <= double(FLT_MAX); }

bool isFinitePoint(const PointF& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// A control point from double coordinates, or false when it would leave the float range
// (points near FLT_MAX give control points beyond it, which narrow to infinity).
bool narrowPoint(double x, double y, PointF& out)
{
    if (!fitsFloat(x) || !fitsFloat(y))
        return false;
    out = PointF(float(x), float(y));
    return true;
}

} // namespace

CubicBezierFit fitCubicBezier(const PointFVector& points)
{
    CubicBezierFit fit;
    const size_t n = points.size();
    if (n < 2)
        return fit;
    if (n == 2 || n == 3) {
        const PointF& a = points.front();
        const PointF& b = points.back();
        if (!isFinitePoint(a) || !isFinitePoint(b) || (n == 3 && !isFinitePoint(points[1])))
            return fit;
        PointF c1, c2;
        bool ok;
        if (n == 2) {
            // Both controls lie on the segment at its thirds, so the curve is the straight
            // segment: a = (0,0) and b = (3,0) give c1 = (2,0) and c2 = (1,0).
            ok = narrowPoint((double(a.x) + 2.0 * b.x) / 3.0, (double(a.y) + 2.0 * b.y) / 3.0, c1) &&
                 narrowPoint((2.0 * a.x + double(b.x)) / 3.0, (2.0 * a.y + double(b.y)) / 3.0, c2);
        } else {
            const PointF& m = points[1];
            // Both controls take 2m − (a + b)/2, which is the middle point pushed away from the
            // chord's midpoint by its own offset: a = (0,0), m = (1,1), b = (2,0) give (1,2).
            ok = narrowPoint(2.0 * m.x - (double(a.x) + b.x) / 2.0, 2.0 * m.y - (double(a.y) + b.y) / 2.0, c1);
            c2 = c1;
        }
        if (!ok)
            return fit;
        fit.curve = CubicBezier(a, c1, c2, b);
        fit.success = true;
        return fit;
    }
    std::vector<double> t(n, 0.0);
    double total = 0;
    // Parameters come from cumulative chord length, scaled into [0, 1] below; if all points
    // coincide the total is 0 and the fit ends.
    for (size_t i = 1; i < n; ++i) {
        total += pointDistance(points[i - 1], points[i]);
        t[i] = total;
    }
    if (!(total > 0) || !std::isfinite(total))
        return fit;
    for (size_t i = 0; i < n; ++i)
        t[i] /= total;
    const PointF& p0 = points.front();
    const PointF& p3 = points.back();
    double a11 = 0, a12 = 0, a22 = 0;
    double r1[2] = {0, 0}, r2[2] = {0, 0};
    for (size_t i = 0; i < n; ++i) {
        const double u = t[i], h = 1 - u;
        // These are the normal equations for C1 and C2 divided by 3, with basis functions 3u(1−u)²
        // and 3u²(1−u); rest is each point minus the share of the fixed end points.
        a11 += 3 * u * u * h * h * h * h;
        a12 += 3 * u * u * u * h * h * h;
        a22 += 3 * u * u * u * u * h * h;
        const double rest[2] = {points[i].x - h * h * h * p0.x - u * u * u * p3.x,
                                points[i].y - h * h * h * p0.y - u * u * u * p3.y};
        for (int k = 0; k < 2; ++k) {
            r1[k] += u * h * h * rest[k];
            r2[k] += u * u * h * rest[k];
        }
    }
    const double det = a11 * a22 - a12 * a12;
    if (det == 0 || !std::isfinite(det))
        return fit;
    const double chord = std::hypot(double(p0.x) - p3.x, double(p0.y) - p3.y);
    const double eps2 = (0.01 * chord) * (0.01 * chord);
    double s1[2], s2[2];
    for (int k = 0; k < 2; ++k) {
        // Cramer's rule, applied to one coordinate at a time.
        s1[k] = (r1[k] * a22 - a12 * r2[k]) / det;
        s2[k] = (a11 * r2[k] - a12 * r1[k]) / det;
        // Accuracy of the 2 × 2 solution.
        const double as1 = a11 * s1[k] + a12 * s2[k];
        const double as2 = a12 * s1[k] + a22 * s2[k];
        const double err = (as1 - r1[k]) * (as1 - r1[k]) + (as2 - r2[k]) * (as2 - r2[k]);
        const double rr = r1[k] * r1[k] + r2[k] * r2[k];
        const double aa = as1 * as1 + as2 * as2;
        // The solution is substituted back to check it, and the allowed error scales with the
        // square of 1% of the chord. A stroke whose ends coincide therefore passes only with zero
        // error, and a NaN error always fails.
        if (!(err <= eps2 * std::min(rr, aa)))
            return fit;
    }
    PointF c1, c2;
    if (!narrowPoint(s1[0], s1[1], c1) || !narrowPoint(s2[0], s2[1], c2))
        return fit;
    const CubicBezier curve(p0, c1, c2, p3);
    double residual = 0;
    // The residual sums the distances to the curve at the same chord-length parameters, not to the
    // nearest point on the curve.
    for (size_t i = 0; i < n; ++i) {
        const PointF b = curve.evaluate(float(t[i]));
        residual += pointDistance(b, points[i]);
    }
    // Sums of distances between points near the float limit overflow: no usable fit.
    if (!fitsFloat(residual))
        return fit;
    fit.curve = curve;
    fit.residual = float(residual);
    fit.success = true;
    return fit;
}

namespace {

// Offsets across the unit vector of the direction (dx, dy) of the four control points, in
// the order P0, C1, C2, P3; false when the direction has no usable length.
bool controlOffsets(const CubicBezier& curve, double dx, double dy, double offsets[4], double& ux, double& uy)
{
    const double len = std::hypot(dx, dy);
    if (!(len > 0) || !std::isfinite(len))
        return false;
    ux = dx / len;
    uy = dy / len;
    const PointF* points[4] = {&curve.p0, &curve.c1, &curve.c2, &curve.p3};
    for (int i = 0; i < 4; ++i)
        offsets[i] = ux * points[i]->y - uy * points[i]->x;
    return true;
}

// The stationary parameters of the offset across (dx, dy), ascending.
std::vector<double> stationaryAcross(const CubicBezier& curve, double dx, double dy)
{
    double o[4], ux, uy;
    if (!controlOffsets(curve, dx, dy, o, ux, uy))
        return std::vector<double>();
    const double a = o[0], d = o[1], e = o[2], b = o[3];
    // These are the coefficients of t², t and 1 in the derivative 3[(d−a)(1−t)² + 2(e−d)t(1−t) +
    // (b−e)t²] of the Bernstein offset.
    return quadraticRoots(3 * b - 9 * e + 9 * d - 3 * a, 6 * e - 12 * d + 6 * a, 3 * d - 3 * a);
}

} // namespace

std::vector<double> offsetStationaryParameters(const CubicBezier& curve, const PointF& direction)
{
    return stationaryAcross(curve, direction.x, direction.y);
}

std::vector<double> offsetExtrema(const CubicBezier& curve)
{
    std::vector<double> result;
    // The chord P3 − P0 is the direction; if the ends coincide there is no direction and no
    // parameters are returned.
    const double dx = double(curve.p3.x) - curve.p0.x, dy = double(curve.p3.y) - curve.p0.y;
    for (double t : stationaryAcross(curve, dx, dy)) {
        if (t > 0 && t < 1)
            result.push_back(t);
    }
    return result;
}

std::vector<double> lineCrossingParameters(const CubicBezier& curve, const PointF& linePoint, const PointF& direction)
{
    double o[4], ux, uy;
    if (!controlOffsets(curve, direction.x, direction.y, o, ux, uy))
        return std::vector<double>();
    const double a = o[0], d = o[1], e = o[2], b = o[3];
    // Every point on the line has this same offset, so the roots of offset − level are the
    // crossings.
    const double level = ux * linePoint.y - uy * linePoint.x;
    // The offset of B(t) in the power basis, less the line's own offset.
    return cubicRoots(b - a + 3 * d - 3 * e, 3 * (a - 2 * d + e), 3 * (d - a), a - level);
}

} // namespace RecognitionAlgorithms
} // namespace Vek
