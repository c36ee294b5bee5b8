/*
 * Small vector helpers for the shape analyzers. Where a length is zero or NaN they return a
 * fallback (zero vector, start point, cosine 0) instead of dividing by it.
 */
#include "recognition/analysis/sshape/PolygonGeometry.h"

#include <algorithm>
#include <cmath>

namespace Vek {
namespace Recognition {
namespace SShape {

PointF meanPoint(const PointFVector& points)
{
    if (points.empty())
        return PointF();
    double x = 0;
    double y = 0;
    for (const PointF& p : points) {
        x += p.x;
        y += p.y;
    }
    const double n = static_cast<double>(points.size());
    return PointF(static_cast<float>(x / n), static_cast<float>(y / n));
}

PointF unitVector(const PointF& v)
{
    const float length = std::sqrt(v.dot(v));
    // The negated test also catches a NaN length.
    if (!(length > 0) || !std::isfinite(length))
        return PointF();
    return v / length;
}

PointF normalToward(const PointF& u, const PointF& side)
{
    const PointF left(-u.y, u.x);
    return left.dot(side) < 0 ? -left : left;
}

PointF rotateBy(const PointF& v, float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return PointF(v.x * c - v.y * s, v.x * s + v.y * c);
}

PointF footOnLine(const PointF& p, const PointF& a, const PointF& b)
{
    const PointF d = b - a;
    const float len2 = d.dot(d);
    // A zero or NaN squared length falls back to a.
    if (!(len2 > 0))
        return a;
    return a + d * ((p - a).dot(d) / len2);
}

float cosBetween(const PointF& u, const PointF& v)
{
    const float product = std::sqrt(u.dot(u)) * std::sqrt(v.dot(v));
    // A NaN product also returns 0, because the test is negated.
    if (!(product > 0))
        return 0;
    return u.dot(v) / product;
}

float clampCos(float c)
{
    // NaN passes through, so acos gives NaN, and callers' negated comparisons then refuse it.
    if (std::isnan(c))
        return c;
    return std::max(-1.0f, std::min(1.0f, c));
}

} // namespace SShape
} // namespace Recognition
} // namespace Vek
