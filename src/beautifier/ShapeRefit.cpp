#include "beautifier/ShapeRefit.h"

#include <cmath>

#include "beautifier/Midpoint.h"
#include "beautifier/SceneObjectShapeImpl.h"
#include "geometry/Line.h"
#include "geometry/ShapePropertiesBase.h"
#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/algorithms/Conic.h"
#include "recognition/properties/FinitePoints.h"

namespace Vek {
namespace Beautifier {

using namespace Recognition;
using RecognitionAlgorithms::Conic;

namespace {

const size_t BODY_CORNERS = 4;
// Body corners P0..P3, then the tail: two base points and the tip.
const size_t CALLOUT_POINTS = 7;
// A rect callout's tail stands on the side P0P3, its base points at these fractions.
const float RECT_TAIL_NEAR_BASE = 2.0f / 3.0f;  // P4
const float RECT_TAIL_FAR_BASE = 1.0f / 3.0f;   // P6
const size_t RECT_TIP = 5;
const size_t OVAL_TIP = 6;
// Half the tail's opening on an oval callout's ellipse, as a parametric angle: π/16
// either side of the tip's direction, as the callout analyzers build it.
const double OVAL_TAIL_HALF_OPENING = 0.19634955;

bool isRectCallout(ShapeType type) { return type == RectCallout || type == RectCallout_Fusion; }
bool isOvalCallout(ShapeType type) { return type == OvalCallout || type == OvalCallout_Fusion; }

PointFVector bodyOf(const PointFVector& points)
{
    return PointFVector(points.begin(), points.begin() + BODY_CORNERS);
}

// The ellipse inscribed in the body P0..P3: centre at the middle of P0 and P2, half-axes
// to the midpoints of P1P2 and P0P1. The empty conic for a flat body.
Conic bodyEllipse(const PointFVector& p)
{
    const PointF centre = midpoint(p[0], p[2]);
    const PointF u = midpoint(p[1], p[2]) - centre;
    const PointF v = midpoint(p[0], p[1]) - centre;
    return Conic::fromAxes(centre, u, v.distanceTo(PointF()));
}

// The body rebuilt from its centre and the two half-axes to the side midpoints, so that
// the four corners frame the ellipse again.
void rebuildBody(PointFVector& p)
{
    const PointF centre = midpoint(p[0], p[2]);
    const PointF u = midpoint(p[1], p[2]) - centre;
    const PointF v = midpoint(p[0], p[1]) - centre;
    p[0] = centre - u + v;
    p[1] = centre + u + v;
    p[2] = centre + u - v;
    p[3] = centre - u - v;
}

// The point at parametric angle t of the ellipse with half-axes a along direction phi
// and b across it, centred at c.
PointF ellipsePoint(const PointF& c, double a, double b, double phi, double t)
{
    const double x = a * std::cos(t);
    const double y = b * std::sin(t);
    return PointF(static_cast<float>(c.x + x * std::cos(phi) - y * std::sin(phi)),
                  static_cast<float>(c.y + x * std::sin(phi) + y * std::cos(phi)));
}

// The two points where the body's ellipse opens for a tail towards the tip: π/16 either
// side of the tip's parametric angle. False for a flat body.
bool tailBase(const PointFVector& p, PointF& first, PointF& second)
{
    const PointF c = midpoint(p[0], p[2]);
    const double phi = RecognitionAlgorithms::tangentAngle(p[0], p[1]);
    const double a = p[0].distanceTo(p[1]) / 2.0;
    const double b = p[1].distanceTo(p[2]) / 2.0;
    if (!(a > 0) || !(b > 0))
        return false;
    PointFVector tip(1, p[OVAL_TIP]);
    ShapePropertiesBase::rotatePoints(tip, c, -phi);
    const double psi = std::atan2((double(tip[0].y) - c.y) * a / b, double(tip[0].x) - c.x);
    first = ellipsePoint(c, a, b, phi, psi - OVAL_TAIL_HALF_OPENING);
    second = ellipsePoint(c, a, b, phi, psi + OVAL_TAIL_HALF_OPENING);
    return std::isfinite(first.x) && std::isfinite(first.y) && std::isfinite(second.x) && std::isfinite(second.y);
}

PointFVector refitRectCallout(PointFVector p, const BoxMap& map)
{
    for (size_t i = 0; i < BODY_CORNERS; ++i)
        p[i] = map.map(p[i]);
    p[4] = p[0] + (p[3] - p[0]) * RECT_TAIL_NEAR_BASE;
    p[6] = p[0] + (p[3] - p[0]) * RECT_TAIL_FAR_BASE;
    const LineF side(p[0], p[3]);
    const int bodySide = side.getHalfPlaneIndex(p[1]);
    if (bodySide != 0 && side.getHalfPlaneIndex(p[RECT_TIP]) == bodySide)
        p[RECT_TIP] = side.getPointRelfection(p[RECT_TIP]);
    return p;
}

PointFVector refitOvalCallout(PointFVector p, const BoxMap& map)
{
    const bool tipOutside = !bodyEllipse(p).contains(p[OVAL_TIP]);
    for (size_t i = 0; i < BODY_CORNERS; ++i)
        p[i] = map.map(p[i]);
    rebuildBody(p);
    if (tipOutside)
        p[OVAL_TIP] = map.map(p[OVAL_TIP]);
    if (!tailBase(p, p[4], p[5])) {
        p[4] = map.map(p[4]);
        p[5] = map.map(p[5]);
    }
    return p;
}

} // namespace

RectF alignmentBox(const ShapeInfo& shape)
{
    const ShapeType type = shape.getShapeType();
    if (isRectCallout(type) || isOvalCallout(type)) {
        const PointFVector points = shape.getRecognizedPoints();
        if (points.size() >= BODY_CORNERS)
            return boundsOf(bodyOf(points));
    }
    return shape.getBounds();
}

PointFVector refitPoints(ShapeType type, const PointFVector& points, const BoxMap& map)
{
    const bool whole = points.size() >= CALLOUT_POINTS && allPointsFinite(points);
    if (whole && isRectCallout(type))
        return refitRectCallout(points, map);
    if (whole && isOvalCallout(type))
        return refitOvalCallout(points, map);
    PointFVector mapped = points;
    map.map(mapped);
    return mapped;
}

void refitShape(SceneObjectShapeImpl& object, const BoxMap& map)
{
    ShapeInfo& shape = object.getMutableData();
    const PointFVector points = shape.getRecognizedPoints();
    if (points.empty())
        return;
    shape.setRecognizedPoints(refitPoints(shape.getShapeType(), points, map));
    object.invalidateOutline();
}

} // namespace Beautifier
} // namespace Vek
