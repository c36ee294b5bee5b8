#ifndef VEK_TESTS_BEAUTIFIER_CIRCUMSCRIBEFIXTURES_H
#define VEK_TESTS_BEAUTIFIER_CIRCUMSCRIBEFIXTURES_H

// Fixtures of the circumscribing tests: regular figures by centre, size and turn (in
// x-right, y-down coordinates, angles in degrees from +x towards +y), and the points a fit
// moves a shape to.

#include <cmath>

#include "beautifier/FitResources.h"
#include "geometry/Constants.h"
#include "geometry/Point.h"

namespace Vek {
namespace Testing {

inline PointF onCircle(const PointF& centre, double radius, double degrees)
{
    const double a = toRadians(degrees);
    return PointF(float(centre.x + radius * std::cos(a)), float(centre.y + radius * std::sin(a)));
}

// n corners on a circle, the first at `startDegrees`, going round towards +y.
inline PointFVector regularPolygon(const PointF& centre, double radius, int n, double startDegrees = 0)
{
    PointFVector p;
    for (int k = 0; k < n; ++k)
        p.push_back(onCircle(centre, radius, startDegrees + 360.0 * k / n));
    return p;
}

// A star of n points: outer corners at `outer`, inner corners between them at `inner`.
inline PointFVector regularStar(const PointF& centre, double outer, double inner, int n, double startDegrees = -90)
{
    PointFVector p;
    for (int k = 0; k < 2 * n; ++k)
        p.push_back(onCircle(centre, k % 2 ? inner : outer, startDegrees + 180.0 * k / n));
    return p;
}

// The corners of the box round a circle (the layout of a Circle's points).
inline PointFVector circleBox(const PointF& centre, float radius)
{
    return {PointF(centre.x - radius, centre.y - radius), PointF(centre.x + radius, centre.y - radius),
            PointF(centre.x + radius, centre.y + radius), PointF(centre.x - radius, centre.y + radius)};
}

// A plus sign of 12 corners round `centre`: arms `halfWidth` across reaching `reach` out,
// starting at the inner corner right of and above the centre (a Cross's P0), each arm's
// two outer corners following its inner corner.
inline PointFVector plusCross(const PointF& centre, float halfWidth, float reach)
{
    const float w = halfWidth, r = reach;
    PointFVector p{PointF(w, -w),  PointF(r, -w),  PointF(r, w),   PointF(w, w),   PointF(w, r),   PointF(-w, r),
                   PointF(-w, w),  PointF(-r, w),  PointF(-r, -w), PointF(-w, -w), PointF(-w, -r), PointF(w, -r)};
    for (PointF& q : p)
        q += centre;
    return p;
}

// The five tips of a pentagram in the order it is drawn (every second corner).
inline PointFVector pentagramTips(const PointF& centre, double radius, double startDegrees = -90)
{
    PointFVector p;
    for (int i = 0; i < 5; ++i)
        p.push_back(onCircle(centre, radius, startDegrees + 144.0 * i));
    return p;
}

// The points moved by a fit.
inline PointFVector movedBy(const Beautifier::FitResourcesPtr& fit, PointFVector points)
{
    fit->transformer->apply(points);
    return points;
}

inline PointF meanOfPoints(const PointFVector& points)
{
    double x = 0, y = 0;
    for (const PointF& p : points) {
        x += p.x;
        y += p.y;
    }
    return PointF(float(x / points.size()), float(y / points.size()));
}

inline double distanceBetween(const PointF& a, const PointF& b) { return std::hypot(double(a.x) - b.x, double(a.y) - b.y); }

// Distance from p to the infinite line through a and b.
inline double distanceToLine(const PointF& p, const PointF& a, const PointF& b)
{
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    return std::fabs(dx * (double(p.y) - a.y) - dy * (double(p.x) - a.x)) / std::hypot(dx, dy);
}

// ((x − cx)/a)² + ((y − cy)/b)² for an axis-parallel ellipse: 1 on it.
inline double ellipseValue(const PointF& p, const PointF& centre, double a, double b)
{
    const double u = (double(p.x) - centre.x) / a, v = (double(p.y) - centre.y) / b;
    return u * u + v * v;
}

} // namespace Testing
} // namespace Vek

#endif
