#ifndef VEK_BEAUTIFIER_OUTLINEARC_H
#define VEK_BEAUTIFIER_OUTLINEARC_H

#include <array>
#include <optional>

#include "geometry/Line.h"
#include "geometry/Point.h"

namespace Vek {
namespace Beautifier {

// Four corners of a box around an ellipse, in order round it: P[0]P[1] is one side,
// P[1]P[2] the next.
typedef std::array<PointF, 4> BoxCorners;

// An ellipse given by its centre, its first axis and the two semi-axes; a circle has a = b.
struct OutlineEllipse {
    PointF centre;
    LineF firstAxis;  // a line along the first axis; only its direction is read
    float a = 0;      // semi-axis along the first axis, >= 0
    float b = 0;      // semi-axis across it, >= 0

    // Direction θ of the first axis in radians, in (−π/2, π/2]: atan(−A/B) of the axis
    // line, π/2 when B is 0 (a vertical or empty axis line).
    float axisAngle() const;
    // The point of the ellipse seen from the centre in direction phi (radians from +x
    // towards +y); the centre itself when both semi-axes are 0.
    PointF pointInDirection(double phi) const;
};

// An arc of an ellipse, from the direction startAngle through the signed sweepAngle.
// An arc made without an ellipse is unset.
class OutlineArc {
public:
    // Unset: no ellipse, angles 0.
    OutlineArc();
    OutlineArc(const OutlineEllipse& ellipse, float startAngle, float sweepAngle);

    // The ellipse inscribed in the box (centre at the middle of P[0] and P[2], semi-axes
    // to the midpoints of P[0]P[1] and P[1]P[2], the longer first), from the direction of
    // s to the direction of e; the sweep is in (0, 2π], a full turn when s and e are less
    // than 0.01 rad apart.
    static OutlineArc overBox(const BoxCorners& box, const PointF& s, const PointF& e);
    // The whole ellipse inscribed in the box, from the midpoint of its first side.
    static OutlineArc fullEllipseOverBox(const BoxCorners& box);
    // The circle through x, y and z, from x round to z in the turning sense of x, y, z
    // (sweep in [0, 2π) when it turns left in x-right, y-up axes, else in (−2π, 0]).
    // Nothing when the points are collinear or coincide, or when the circle is so large
    // against the points that it is drawn as their chord.
    static std::optional<OutlineArc> throughPoints(const PointF& x, const PointF& y, const PointF& z);

    bool isSet() const { return m_hasEllipse; }
    const OutlineEllipse& getEllipse() const { return m_ellipse; }
    // Radians; the start is a direction seen from the centre.
    float getStartAngle() const { return m_startAngle; }
    float getSweepAngle() const { return m_sweepAngle; }

    // The ellipse point in direction (start + fraction·sweep + 2π) mod 2π; fraction in [0, 1].
    // The origin for an unset arc.
    PointF pointAt(double fraction) const;
    // Points at fractions 0, 1/2 and 1, computed when the arc is made.
    const PointF& getStartPoint() const { return m_startPoint; }
    const PointF& getMiddlePoint() const { return m_middlePoint; }
    const PointF& getEndPoint() const { return m_endPoint; }
    // Length of the polyline through the points at fractions i/99, i = 0 … 99, computed
    // on first use; 0 for a zero sweep or an unset arc.
    float getLength() const;

private:
    OutlineEllipse m_ellipse;
    bool m_hasEllipse;
    float m_startAngle;
    float m_sweepAngle;
    mutable float m_length;  // −1 until computed
    PointF m_startPoint;
    PointF m_middlePoint;
    PointF m_endPoint;
};

} // namespace Beautifier
} // namespace Vek

#endif
