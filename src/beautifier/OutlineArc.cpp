#include "beautifier/OutlineArc.h"

#include <algorithm>
#include <cmath>

#include "beautifier/Midpoint.h"
#include "geometry/CircularArc.h"
#include "geometry/Constants.h"
#include "recognition/algorithms/BasicFunctions.h"

namespace Vek {
namespace Beautifier {

namespace {

// Start and end closer than this (radians) make a full turn: the box arcs' "from a
// point round to the same point" is the whole ellipse.
const double FULL_TURN_GAP = 0.01;
// A circle whose radius exceeds this many times the span of its three points bulges
// less than 1/8000 of the span from their chord, while its far centre would carry
// float rounding into every point: such an arc is drawn as its chord.
const double MAX_RADIUS_PER_SPAN = 1000.0;
// Points of the polyline that measures an arc's length.
const int LENGTH_SAMPLES = 100;

double distanceOf(const PointF& a, const PointF& b) { return std::hypot(double(a.x) - b.x, double(a.y) - b.y); }

// Signed angle from u to v, in (−π, π]; 0 when either is the zero vector.
double signedAngle(double ux, double uy, double vx, double vy)
{
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
}

} // namespace

float OutlineEllipse::axisAngle() const
{
    const double bCoef = firstAxis.getB();
    if (bCoef == 0)
        return HALF_PI_F;
    return static_cast<float>(std::atan(-double(firstAxis.getA()) / bCoef));
}

PointF OutlineEllipse::pointInDirection(double phi) const
{
    const double theta = axisAngle();
    const double ux = std::cos(theta), uy = std::sin(theta);
    const double vx = uy, vy = -ux;
    const double psi = TWO_PI - phi + theta;
    const double t = std::atan2(double(a) * std::sin(psi), double(b) * std::cos(psi));
    const double ca = double(a) * std::cos(t), sb = double(b) * std::sin(t);
    return PointF(static_cast<float>(double(centre.x) + ca * ux + sb * vx),
                  static_cast<float>(double(centre.y) + ca * uy + sb * vy));
}

OutlineArc::OutlineArc() : m_hasEllipse(false), m_startAngle(0), m_sweepAngle(0), m_length(-1) {}

OutlineArc::OutlineArc(const OutlineEllipse& ellipse, float startAngle, float sweepAngle)
    : m_ellipse(ellipse), m_hasEllipse(true), m_startAngle(startAngle), m_sweepAngle(sweepAngle), m_length(-1)
{
    m_startPoint = pointAt(0);
    m_middlePoint = pointAt(0.5);
    m_endPoint = pointAt(1);
}

OutlineArc OutlineArc::overBox(const BoxCorners& box, const PointF& s, const PointF& e)
{
    OutlineEllipse ellipse;
    ellipse.centre = midpoint(box[0], box[2]);
    const PointF side01 = midpoint(box[0], box[1]);
    const PointF side12 = midpoint(box[1], box[2]);
    const double r01 = distanceOf(ellipse.centre, side01);
    const double r12 = distanceOf(ellipse.centre, side12);
    const bool firstIsLonger = r01 >= r12;
    ellipse.firstAxis = LineF(ellipse.centre, firstIsLonger ? side01 : side12);
    ellipse.a = static_cast<float>(std::max(r01, r12));
    ellipse.b = static_cast<float>(std::min(r01, r12));

    const PointF& c = ellipse.centre;
    const float start = RecognitionAlgorithms::tangentAngle(c, s);
    double sweep = signedAngle(double(s.x) - c.x, double(s.y) - c.y, double(e.x) - c.x, double(e.y) - c.y);
    if (std::fabs(sweep) < FULL_TURN_GAP)
        sweep = TWO_PI;
    else
        sweep = std::fmod(sweep + TWO_PI, TWO_PI);
    return OutlineArc(ellipse, start, static_cast<float>(sweep));
}

OutlineArc OutlineArc::fullEllipseOverBox(const BoxCorners& box)
{
    const PointF start = midpoint(box[0], box[1]);
    return overBox(box, start, start);
}

std::optional<OutlineArc> OutlineArc::throughPoints(const PointF& x, const PointF& y, const PointF& z)
{
    const Recognition::CircularArc circle(x, y, z);
    if (!circle.hasCentre())
        return std::nullopt;
    const double span = std::max({distanceOf(x, y), distanceOf(y, z), distanceOf(x, z)});
    const double radius = circle.radius;
    if (!std::isfinite(radius) || !(radius <= MAX_RADIUS_PER_SPAN * span))
        return std::nullopt;

    OutlineEllipse ellipse;
    ellipse.centre = circle.centre;
    ellipse.firstAxis = LineF(circle.centre, x);
    ellipse.a = ellipse.b = circle.radius;

    const PointF& c = circle.centre;
    const double turn = (double(y.x) - x.x) * (double(z.y) - x.y) - (double(y.y) - x.y) * (double(z.x) - x.x);
    double sweep = signedAngle(double(x.x) - c.x, double(x.y) - c.y, double(z.x) - c.x, double(z.y) - c.y);
    if (turn > 0) {
        if (sweep < 0)
            sweep += TWO_PI;
    } else if (sweep > 0) {
        sweep -= TWO_PI;
    }
    return OutlineArc(ellipse, RecognitionAlgorithms::tangentAngle(c, x), static_cast<float>(sweep));
}

PointF OutlineArc::pointAt(double fraction) const
{
    if (!m_hasEllipse)
        return PointF();
    const double direction = std::fmod(double(m_startAngle) + fraction * double(m_sweepAngle) + TWO_PI, TWO_PI);
    return m_ellipse.pointInDirection(direction);
}

float OutlineArc::getLength() const
{
    if (m_length >= 0)
        return m_length;
    double length = 0;
    if (m_hasEllipse && m_sweepAngle != 0) {
        PointF previous = pointAt(0);
        for (int i = 1; i < LENGTH_SAMPLES; ++i) {
            const PointF next = pointAt(double(i) / (LENGTH_SAMPLES - 1));
            length += distanceOf(previous, next);
            previous = next;
        }
    }
    m_length = static_cast<float>(length);
    return m_length;
}

} // namespace Beautifier
} // namespace Vek
