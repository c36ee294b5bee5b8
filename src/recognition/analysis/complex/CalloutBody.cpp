#include "recognition/analysis/complex/CalloutBody.h"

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

// A diamond's sides run at 45° to its diagonals, which are what it is drawn along.
const float DIAMOND_ANGLE = 0.7853981633974483f;

// The angle the parallelogram's box is turned by: from the cosine c between +x and the
// longer of its first two sides, acos(−c).
float parallelogramAngle(const PointFVector& p)
{
    const PointF first = p[1] - p[0];
    const PointF second = p[2] - p[1];
    const PointF& longer = second.dot(second) > first.dot(first) ? second : first;
    const double c = RecognitionAlgorithms::vectorCos(PointF(1, 0), longer, 1.0);
    return static_cast<float>(std::acos(-c));
}

// The right-angled trapezium with its shorter parallel side (P0→P3 or P1→P2) stretched
// to the length of the longer one; empty when either has zero length.
PointFVector extendedTrapezium(PointFVector p)
{
    const PointF d1 = p[3] - p[0];
    const PointF d2 = p[2] - p[1];
    const float l1 = d1.distanceTo(PointF());
    const float l2 = d2.distanceTo(PointF());
    if (!(l1 > 0) || !(l2 > 0))
        return PointFVector();
    if (l1 > l2)
        p[2] = p[1] + d2 * (l1 / l2);
    else
        p[3] = p[0] + d1 * (l2 / l1);
    return p;
}

} // namespace

const ShapeTypeVector& rectCalloutBodyTypes()
{
    static const ShapeTypeVector types = {Rect,          Square,  RightAngled_Trapezium, Diamond,
                                          Parallelogram, Isosceles_Trapezium, FlowchartDelay};
    return types;
}

bool isRectCalloutBodyType(ShapeType type)
{
    const ShapeTypeVector& types = rectCalloutBodyTypes();
    return std::find(types.begin(), types.end(), type) != types.end();
}

PointFVector turnedBox(const PointFVector& points, float angle)
{
    if (points.empty() || !allPointsFinite(points) || !std::isfinite(angle))
        return PointFVector();
    const PointF origin;
    PointFVector turned = points;
    ShapePropertiesBase::rotatePoints(turned, origin, -static_cast<double>(angle));
    const RectF box = boundsOf(turned);
    PointFVector corners = {PointF(box.left, box.top), PointF(box.right, box.top), PointF(box.right, box.bottom),
                            PointF(box.left, box.bottom)};
    ShapePropertiesBase::rotatePoints(corners, origin, static_cast<double>(angle));
    return corners;
}

PointFVector rectCalloutBody(const ShapeInfo& body)
{
    const ShapeType type = body.getShapeType();
    if (!isRectCalloutBodyType(type))
        return PointFVector();
    PointFVector p = body.getRecognizedPoints();
    if (p.size() < BODY_CORNERS || !allPointsFinite(p))
        return PointFVector();
    p.resize(BODY_CORNERS);
    switch (type) {
    case Rect:
    case Square:
        return p;
    case Parallelogram:
        return turnedBox(p, parallelogramAngle(p));
    case Diamond:
        return turnedBox(p, DIAMOND_ANGLE);
    case Isosceles_Trapezium:
    case FlowchartDelay:
        return turnedBox(p, body.angle());
    case RightAngled_Trapezium:
        return extendedTrapezium(p);
    default:
        return PointFVector();
    }
}

} // namespace ShapeAnalysis
} // namespace Recognition
} // namespace Vek
