/*
 * Builds a circular arc from three points. The centre is where two perpendicular bisectors cross,
 * solved in double; from it come the radius and the apex on the middle point's side of the chord.
 * The length compares the angle at the centre with the inscribed angle at the middle point. Points
 * with no circle fall back to the chord.
 */
#include "geometry/CircularArc.h"

#include "geometry/Constants.h"

#include <cfloat>
#include <cmath>

namespace Vek {
namespace Recognition {

namespace {

PointF circleCentre(const PointF& s, const PointF& m, const PointF& e)
{
    const PointF inf = PointF::infinitePoint();
    if (s.compare(inf) || m.compare(inf) || e.compare(inf))
        return inf;
    // Perpendicular bisectors a1·x + b1·y = c1 of S–M and a2·x + b2·y = c2 of M–E.
    const double a1 = double(m.x) - s.x, b1 = double(m.y) - s.y;
    // c1 is the bisector's value at the midpoint of S–M, so the bisector passes through it; e.g. S
    // (0,0), M (2,0) gives a1 = 2, b1 = 0, c1 = 2, the line x = 1.
    const double c1 = (a1 * (double(m.x) + s.x) + b1 * (double(m.y) + s.y)) / 2;
    const double a2 = double(e.x) - m.x, b2 = double(e.y) - m.y;
    const double c2 = (a2 * (double(e.x) + m.x) + b2 * (double(e.y) + m.y)) / 2;
    const double det = a1 * b2 - a2 * b1;
    // Collinear or repeated points make the bisectors parallel, so there is no circle.
    if (det == 0)
        return inf;
    const double x = (c1 * b2 - c2 * b1) / det;
    const double y = (a1 * c2 - a2 * c1) / det;
    // A centre beyond float range cannot be held in a PointF, so nearly collinear points also
    // count as having no circle.
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > FLT_MAX || std::fabs(y) > FLT_MAX)
        return inf;
    return PointF(float(x), float(y));
}

bool sameDouble(double ax, double ay, double bx, double by)
{
    return fuzzyEqual(ax, bx) && fuzzyEqual(ay, by);
}

// Cosine of the angle at b between a and d; 1 when a or d coincides with b.
double cosAt(const PointF& a, const PointF& b, const PointF& d)
{
    if (sameDouble(a.x, a.y, b.x, b.y) || sameDouble(b.x, b.y, d.x, d.y))
        return 1.0;
    const double ux = double(a.x) - b.x, uy = double(a.y) - b.y;
    const double vx = double(d.x) - b.x, vy = double(d.y) - b.y;
    const double c = (ux * vx + uy * vy) / (std::sqrt(ux * ux + uy * uy) * std::sqrt(vx * vx + vy * vy));
    return std::max(-1.0, std::min(1.0, c));
}

} // namespace

CircularArc::CircularArc(const PointF& s, const PointF& m, const PointF& e)
    : start(s), middle(m), end(e), centre(circleCentre(s, m, e)), apex(), radius(FLT_MAX)
{
    if (!hasCentre()) {
        apex = (s + e) * 0.5f;
        return;
    }
    radius = centre.distanceTo(s);
    const float chord = s.distanceTo(e);
    if (!(chord > 0)) {
        // Start and end coincide: no chord normal; the far point from the start is on the circle.
        apex = centre * 2.0f - s;
        return;
    }
    const PointF n((s.y - e.y) / chord, (e.x - s.x) / chord);
    // The sign of cross tells on which side of S→E the middle point lies, and the apex is taken on
    // that side along the unit normal n.
    const float cross = (m.x - s.x) * (e.y - s.y) - (e.x - s.x) * (m.y - s.y);
    apex = cross > 0 ? centre - n * radius : centre + n * radius;
}

bool CircularArc::hasCentre() const { return !centre.compare(PointF::infinitePoint()); }

float CircularArc::length() const
{
    if (!hasCentre())
        return start.distanceTo(end);
    const double phi = std::acos(cosAt(start, centre, end));
    const double psi = std::acos(cosAt(start, middle, end));
    // The inscribed angle at the middle point is half the smaller central angle only when the
    // middle point lies on the larger arc; e.g. M on the long side of a quarter circle gives phi =
    // π/2, psi = π/4 and length r·3π/2.
    const bool onLargerArc = std::fabs(phi - 2 * psi) < double(0.001f);
    const double x = cosAt(start, centre, end);
    const double r = radius;
    return float(onLargerArc ? r * (2 * PI - std::acos(x)) : r * std::acos(x));
}

float arcLength(const PointF& s, const PointF& m, const PointF& e) { return CircularArc(s, m, e).length(); }

} // namespace Recognition
} // namespace Vek
