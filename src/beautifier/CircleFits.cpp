#include "beautifier/CircleFits.h"

#include <cmath>

#include "beautifier/FitMeasures.h"
#include "beautifier/Midpoint.h"
#include "geometry/CircularArc.h"

namespace Vek {
namespace Beautifier {

using namespace Recognition;

namespace {

// A triangle may sit further off the circle's centre than other shapes: its centre of
// mass and its circumcentre part.
const double TRIANGLE_CENTRE_ALLOWANCE = 1.3;

struct Circle {
    PointF centre;
    double radius = 0;
};

// Centre at the middle of the box's diagonal P0P2, radius a quarter of two sides; false
// for a circle of no size.
bool circleOf(const PointFVector& p, Circle& circle)
{
    circle.centre = midpoint(p[0], p[2]);
    circle.radius = (lengthOf(p[1] - p[0]) + lengthOf(p[3] - p[0])) / 4;
    return circle.radius > 0;
}

bool isTriangle(ShapeType type)
{
    return type == Triangle || type == Triangle_Equilateral || type == Triangle_Isosceles ||
           type == Triangle_RightAngled || type == Triangle_RightAngled_Isosceles;
}

// The point the reference's inner radius is measured to.
PointF innerPoint(ShapeType type, const PointFVector& q)
{
    switch (type) {
    case Ellipse:
        // The middle of the longer side: the end of the minor axis.
        return midpoint(q[0], q[0].squareDistance(q[1]) >= q[0].squareDistance(q[3]) ? q[1] : q[3]);
    case Star4:
    case Star5:
    case Star6:
        return q[1];
    case Cross:
        return q[0];
    default:
        return midpoint(q[0], q[1]);
    }
}

// The point a shape's outer radius is measured to, from its mean.
PointF outerPoint(ShapeType type, const PointFVector& p)
{
    switch (type) {
    case Ellipse:
        // The middle of the shorter side: the end of the major axis.
        return p[0].squareDistance(p[1]) <= p[1].squareDistance(p[2]) ? midpoint(p[0], p[1]) : midpoint(p[1], p[2]);
    case Cross:
        return p[1];
    default:
        return p[0];
    }
}

bool usesCircumcentre(ShapeType type)
{
    return type == Isosceles_Trapezium || type == Triangle_Isosceles || type == Triangle_RightAngled ||
           type == Triangle_RightAngled_Isosceles;
}

// The incircle of an isosceles triangle; false when its legs are too short to meet
// (2l < b) or the base has no middle to stand on.
bool isoscelesIncircle(const PointFVector& q, Circle& incircle)
{
    const double b = lengthOf(q[1] - q[0]);
    const double l = lengthOf(q[2] - q[0]);
    const double radicand = (2 * l - b) / (2 * l + b);
    PointF up;
    const PointF base = midpoint(q[0], q[1]);
    if (!(radicand > 0) || !unitVector(q[2] - base, up))
        return false;
    incircle.radius = b / 2 * std::sqrt(radicand);
    incircle.centre = base + up * static_cast<float>(incircle.radius);
    return true;
}

// The incircle of a right triangle with the right angle at Q2.
bool rightIncircle(const PointFVector& q, Circle& incircle)
{
    PointF u0, u1;
    if (!unitVector(q[0] - q[2], u0) || !unitVector(q[1] - q[2], u1))
        return false;
    incircle.radius = (lengthOf(q[0] - q[2]) + lengthOf(q[1] - q[2]) - lengthOf(q[1] - q[0])) / 2;
    incircle.centre = q[2] + (u0 + u1) * static_cast<float>(incircle.radius);
    return incircle.radius > 0;
}

// The conditions every circle fit shares: the offset within the centre limit and the
// relative limit, the radius ratio strictly within the window.
bool circleFitHolds(double offset, double relativeLimit, double ratio, const SceneCircumscriberSettings& s)
{
    return offset <= s.maxCentroidsDistance && offset <= relativeLimit &&
           withinRatios(ratio, s.minRadiusRatio, s.maxRadiusRatio);
}

} // namespace

FitResourcesPtr fitCircleInShape(const PointFVector& circle, ShapeType referenceType, const PointFVector& reference,
                                 const SceneCircumscriberSettings& s)
{
    Circle c;
    if (!circleOf(circle, c))
        return FitResourcesPtr();
    const PointF m = meanPoint(reference);
    const double inner = lengthOf(m - innerPoint(referenceType, reference));
    const PointF d = m - c.centre;
    const double offset = lengthOf(d);
    if (!circleFitHolds(offset, c.radius * s.maxRelativeCenterDistance, inner / c.radius, s))
        return FitResourcesPtr();
    const double scale = inner / c.radius;
    return makeFit(d, scale, scale, m, fitScore(offset, s.maxCentroidsDistance, inner, c.radius));
}

FitResourcesPtr fitCircleInTriangle(const PointFVector& circle, ShapeType triangleType, const PointFVector& triangle,
                                    const SceneCircumscriberSettings& s)
{
    Circle c, incircle;
    if (!circleOf(circle, c))
        return FitResourcesPtr();
    const bool found =
        triangleType == Triangle_Isosceles ? isoscelesIncircle(triangle, incircle) : rightIncircle(triangle, incircle);
    if (!found)
        return FitResourcesPtr();
    const PointF d = incircle.centre - c.centre;
    const double offset = lengthOf(d);
    if (!circleFitHolds(offset, c.radius * s.maxRelativeCenterDistance, incircle.radius / c.radius, s))
        return FitResourcesPtr();
    const double scale = incircle.radius / c.radius;
    return makeFit(d, scale, scale, incircle.centre,
                   fitScore(offset, s.maxCentroidsDistance, incircle.radius, c.radius));
}

FitResourcesPtr fitShapeInCircle(ShapeType shapeType, const PointFVector& shape, const PointFVector& circle,
                                 const SceneCircumscriberSettings& s)
{
    Circle c;
    if (!circleOf(circle, c))
        return FitResourcesPtr();
    PointF m;
    double r = 0;
    if (usesCircumcentre(shapeType)) {
        const CircularArc through(shape[0], shape[1], shape[2]);
        if (!through.hasCentre())
            return FitResourcesPtr();
        m = through.centre;
        r = lengthOf(shape[0] - m);
    } else {
        m = meanPoint(shape);
        r = lengthOf(outerPoint(shapeType, shape) - m);
    }
    if (!(r > 0))
        return FitResourcesPtr();
    const PointF d = c.centre - m;
    const double offset = lengthOf(d);
    const double allowance = isTriangle(shapeType) ? TRIANGLE_CENTRE_ALLOWANCE : 1.0;
    if (!circleFitHolds(offset, allowance * r * s.maxRelativeCenterDistance, c.radius / r, s))
        return FitResourcesPtr();
    // Scaled about the shape's centre where the move puts it: on the circle's centre.
    const double scale = c.radius / r;
    return makeFit(d, scale, scale, c.centre, fitScore(offset, s.maxCentroidsDistance, c.radius, r));
}

} // namespace Beautifier
} // namespace Vek
