#include "recognition/algorithms/BasicFunctions.h"

#include "geometry/Constants.h"

#include <cfloat>
#include <cmath>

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

} // namespace RecognitionAlgorithms
} // namespace Vek
