#include "recognition/algorithms/CubicBezier.h"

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
    const double u = t, h = 1 - u;
    const double w0 = h * h * h, w1 = 3 * u * h * h, w2 = 3 * u * u * h, w3 = u * u * u;
    return PointF(float(w0 * p0.x + w1 * c1.x + w2 * c2.x + w3 * p3.x),
                  float(w0 * p0.y + w1 * c1.y + w2 * c2.y + w3 * p3.y));
}

CubicBezierFit fitCubicBezier(const PointFVector& points)
{
    CubicBezierFit fit;
    const size_t n = points.size();
    if (n < 2)
        return fit;
    if (n == 2) {
        const PointF& a = points[0];
        const PointF& b = points[1];
        fit.curve = CubicBezier(a, (a + b * 2.0f) / 3.0f, (a * 2.0f + b) / 3.0f, b);
        fit.success = true;
        return fit;
    }
    if (n == 3) {
        const PointF c = points[1] * 2.0f - (points[0] + points[2]) / 2.0f;
        fit.curve = CubicBezier(points[0], c, c, points[2]);
        fit.success = true;
        return fit;
    }
    std::vector<double> t(n, 0.0);
    double total = 0;
    for (size_t i = 1; i < n; ++i) {
        total += std::hypot(double(points[i].x) - points[i - 1].x, double(points[i].y) - points[i - 1].y);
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
        s1[k] = (r1[k] * a22 - a12 * r2[k]) / det;
        s2[k] = (a11 * r2[k] - a12 * r1[k]) / det;
        // Accuracy of the 2 × 2 solution.
        const double as1 = a11 * s1[k] + a12 * s2[k];
        const double as2 = a12 * s1[k] + a22 * s2[k];
        const double err = (as1 - r1[k]) * (as1 - r1[k]) + (as2 - r2[k]) * (as2 - r2[k]);
        const double rr = r1[k] * r1[k] + r2[k] * r2[k];
        const double aa = as1 * as1 + as2 * as2;
        if (!(err <= eps2 * std::min(rr, aa)))
            return fit;
    }
    fit.curve = CubicBezier(p0, PointF(float(s1[0]), float(s1[1])), PointF(float(s2[0]), float(s2[1])), p3);
    double residual = 0;
    for (size_t i = 0; i < n; ++i) {
        const PointF b = fit.curve.evaluate(float(t[i]));
        residual += std::hypot(double(points[i].x) - b.x, double(points[i].y) - b.y);
    }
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
    const double level = ux * linePoint.y - uy * linePoint.x;
    // The offset of B(t) in the power basis, less the line's own offset.
    return cubicRoots(b - a + 3 * d - 3 * e, 3 * (a - 2 * d + e), 3 * (d - a), a - level);
}

} // namespace RecognitionAlgorithms
} // namespace Vek
