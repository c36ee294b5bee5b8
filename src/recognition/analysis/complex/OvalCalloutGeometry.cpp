#include "recognition/analysis/complex/OvalCalloutGeometry.h"

#include <algorithm>
#include <cmath>

#include "geometry/ShapePropertiesBase.h"
#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/properties/FinitePoints.h"

namespace Vek {
namespace Recognition {
namespace ShapeAnalysis {

namespace {

const size_t BODY_CORNERS = 4;

// Half the tail's opening on the ellipse, as a parametric angle: π/16 either side of the tip.
const double TAIL_HALF_OPENING = 0.19634955;

bool usableCorners(const PointFVector& corners)
{
    return corners.size() >= BODY_CORNERS &&
           allPointsFinite(PointFVector(corners.begin(), corners.begin() + BODY_CORNERS));
}

PointF midpoint(const PointF& a, const PointF& b) { return (a + b) * 0.5f; }

// The point at parametric angle t of the ellipse with half-axes a, b, turned by phi about c.
PointF ellipsePoint(const PointF& c, double a, double b, double phi, double t)
{
    const double x = a * std::cos(t);
    const double y = b * std::sin(t);
    const double cs = std::cos(phi);
    const double sn = std::sin(phi);
    return PointF(static_cast<float>(c.x + x * cs - y * sn), static_cast<float>(c.y + x * sn + y * cs));
}

} // namespace

bool bodyEllipse(const PointFVector& corners, BodyEllipse& ellipse)
{
    if (!usableCorners(corners))
        return false;
    const PointF centre = midpoint(corners[0], corners[2]);
    const PointF u = midpoint(corners[1], corners[2]) - centre;
    const PointF v = midpoint(corners[0], corners[1]) - centre;
    const bool uLonger = u.dot(u) >= v.dot(v);
    const PointF major = uLonger ? u : v;
    const float minor = (uLonger ? v : u).distanceTo(PointF());
    const RecognitionAlgorithms::Conic conic = RecognitionAlgorithms::Conic::fromAxes(centre, major, minor);
    // fromAxes gives the empty conic for a zero half-axis.
    if (conic.isEmpty())
        return false;
    ellipse.centre = centre;
    ellipse.major = major;
    ellipse.minor = minor;
    ellipse.conic = conic;
    return true;
}

PointFVector ovalCalloutPoints(const PointFVector& corners, const PointF& tip)
{
    if (!usableCorners(corners) || !tip.isValid())
        return PointFVector();
    const PointF c = midpoint(corners[0], corners[2]);
    const double phi = RecognitionAlgorithms::tangentAngle(corners[0], corners[1]);
    const double a = corners[0].distanceTo(corners[1]) / 2.0;
    const double b = corners[1].distanceTo(corners[2]) / 2.0;
    // y × a/b below needs b, and a flat ellipse has no outline to open for the tail.
    if (!(a > 0) || !(b > 0))
        return PointFVector();

    PointFVector local(1, tip);
    ShapePropertiesBase::rotatePoints(local, c, -phi);
    const double x = double(local[0].x) - c.x;
    const double y = double(local[0].y) - c.y;
    const double psi = std::atan2(y * a / b, x);

    PointFVector points(corners.begin(), corners.begin() + BODY_CORNERS);
    points.push_back(ellipsePoint(c, a, b, phi, psi - TAIL_HALF_OPENING));
    points.push_back(ellipsePoint(c, a, b, phi, psi + TAIL_HALF_OPENING));
    points.push_back(tip);
    if (!allPointsFinite(points))
        return PointFVector();
    return points;
}

} // namespace ShapeAnalysis
} // namespace Recognition
} // namespace Vek
