/*
 * Finds where a cubic Bézier's tangent is parallel to a given direction by solving a quadratic in
 * double precision. It also builds oriented bounding quads: points are turned by −angle about the
 * pivot, boxed on the axes, and the four corners are turned back. turnedCurveBox adds each curve's
 * tangent points to the fixed points before boxing. A curve's bulge therefore counts toward the
 * quad even though only the points in fixed and the bulges are used.
 */
#include "shapepath/CubicTangentPoints.h"

#include <cmath>

#include "geometry/FuzzyCompare.h"
#include "geometry/Rect.h"

namespace Vek {
namespace Recognition {

namespace {

// Bernstein form, evaluated in double and narrowed to float at the end.
PointF cubicAt(const PointF& q0, const PointF& q1, const PointF& q2, const PointF& q3, double t)
{
    const double s = 1 - t;
    const double a = s * s * s, b = 3 * s * s * t, c = 3 * s * t * t, d = t * t * t;
    return PointF(float(a * q0.x + b * q1.x + c * q2.x + d * q3.x), float(a * q0.y + b * q1.y + c * q2.y + d * q3.y));
}

// Roots outside [0,1] lie on the curve's extension. A NaN or infinite root from a near-zero
// divisor is dropped.
void addIfOnCurve(std::vector<double>& roots, double t)
{
    if (std::isfinite(t) && t >= 0 && t <= 1)
        roots.push_back(t);
}

} // namespace

PointFVector cubicPointsParallelTo(const PointF& q0, const PointF& q1, const PointF& q2, const PointF& q3,
                                   const PointF& direction)
{
    if (fuzzyIsNull(direction.x) && fuzzyIsNull(direction.y))
        return {};
    // The derivative is 3((1−t)²·a + 2(1−t)t·b + t²·c); crossed with the direction it is
    // the quadratic A(1−t)² + 2B(1−t)t + Ct².
    const double A = double(q1.x - q0.x) * direction.y - double(q1.y - q0.y) * direction.x;
    const double B = double(q2.x - q1.x) * direction.y - double(q2.y - q1.y) * direction.x;
    const double C = double(q3.x - q2.x) * direction.y - double(q3.y - q2.y) * direction.x;
    // Expanding A(1−t)² + 2B(1−t)t + Ct² gives (A − 2B + C)t² + 2(B − A)t + A.
    const double qa = A - 2 * B + C, qb = 2 * (B - A), qc = A;
    std::vector<double> roots;
    // Linear case. For example, A = 1, B = 0, C = −1 gives qa = 0 and qb = −2, so t = 0.5. If qb
    // is also near zero, the cross product is constant and no point is added.
    if (fuzzyIsNull(qa)) {
        if (!fuzzyIsNull(qb))
            addIfOnCurve(roots, -qc / qb);
    } else {
        const double disc = qb * qb - 4 * qa * qc;
        if (disc >= 0) {
            const double r = std::sqrt(disc);
            addIfOnCurve(roots, (-qb - r) / (2 * qa));
            // When the discriminant is exactly zero the double root is added only once.
            if (r > 0)
                addIfOnCurve(roots, (-qb + r) / (2 * qa));
        }
    }
    PointFVector points;
    for (double t : roots)
        points.push_back(cubicAt(q0, q1, q2, q3, t));
    return points;
}

PointF turnedAbout(const PointF& p, float angle, const PointF& pivot)
{
    // A positive angle turns the point from +x toward +y.
    const double c = std::cos(double(angle)), s = std::sin(double(angle));
    const double dx = double(p.x) - pivot.x, dy = double(p.y) - pivot.y;
    return PointF(float(pivot.x + dx * c - dy * s), float(pivot.y + dx * s + dy * c));
}

PointFVector turnedBox(const PointFVector& points, float angle, const PointF& pivot)
{
    PointFVector turned;
    // Turning by −angle takes the points into the shape's own frame, so an axis-aligned box there
    // is the oriented box.
    for (const PointF& p : points)
        turned.push_back(turnedAbout(p, -angle, pivot));
    const RectF box = boundsOf(turned);
    PointFVector corners = {PointF(box.left, box.top), PointF(box.right, box.top), PointF(box.right, box.bottom),
                            PointF(box.left, box.bottom)};
    for (PointF& c : corners)
        c = turnedAbout(c, angle, pivot);
    return corners;
}

PointFVector turnedCurveBox(const PointFVector& fixed, const PointFVector& curveControls, float angle,
                            const PointF& pivot, bool chordDirection, const PointF& direction)
{
    // The bulges are found in the turned frame, then counted with the fixed points.
    PointFVector points(fixed);
    // Only complete groups of four are read. With nine controls, groups start at 0 and 4, and the
    // ninth control is ignored.
    for (size_t k = 0; k + 3 < curveControls.size(); k += 4) {
        // A tangent parallel to the chord marks the point furthest from that chord. If q0 equals
        // q3, the chord has zero length and that curve adds no points.
        const PointF d = chordDirection ? curveControls[k + 3] - curveControls[k] : direction;
        const PointFVector extremes = cubicPointsParallelTo(curveControls[k], curveControls[k + 1],
                                                            curveControls[k + 2], curveControls[k + 3], d);
        points.insert(points.end(), extremes.begin(), extremes.end());
    }
    return turnedBox(points, angle, pivot);
}

} // namespace Recognition
} // namespace Vek
