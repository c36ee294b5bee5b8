#include "shapepath/ShapePathBuilder.h"

#include <cfloat>
#include <cmath>

#include "geometry/Constants.h"
#include "geometry/Rect.h"
#include "recognition/analysis/sshape/PolygonGeometry.h"
#include "shapepath/CubicTangentPoints.h"
#include "shapepath/PathPointOrder.h"

namespace Vek {
namespace Recognition {

namespace {

// Angles this close to 0 are 0.
const float ZERO_ANGLE = 5 * FLT_EPSILON;

// Below this share of the perimeter the averaged edge direction is noise.
const double MIN_RESULTANT = 0.05;
// A side within this of the averaged direction (radians, 10°) is taken as lying along it.
const double AGREEING_SIDE = 0.17453292;

double perimeterOf(const PointFVector& points)
{
    double sum = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const double d = points[i].distanceTo(points[(i + 1) % points.size()]);
        if (std::isfinite(d))
            sum += d;
    }
    return sum;
}

bool allFinite(const PathSegmentVector& segments)
{
    for (const PathSegment& s : segments) {
        for (float v : {s.x, s.y, s.x1, s.y1, s.x2, s.y2}) {
            if (!std::isfinite(v))
                return false;
        }
    }
    return true;
}

} // namespace

ShapePathBuilder::~ShapePathBuilder() = default;

ShapePath ShapePathBuilder::build(const PointFVector& recognized, int pathType) const
{
    if (recognized.size() < minimumPoints())
        return ShapePath();
    PointFVector points(recognized);
    normalizePoints(points);
    const PointFVector quad = boundingQuad(points);
    float angle = quad.size() == 4 ? shapeAngle(quad) : 0.0f;
    if (!std::isfinite(angle))
        angle = 0;
    if (angle != 0) {
        const PointF pivot = SShape::meanPoint(quad);
        for (PointF& p : points)
            p = turnedAbout(p, -angle, pivot);
    }
    const PathSegmentVector segments = buildSegments(points);
    // A shape whose geometry divides by zero somewhere is not drawn wrongly: it is not drawn.
    if (segments.empty() || !allFinite(segments))
        return ShapePath();
    return ShapePath(pathType, segments, angle * PATH_DEGREES_PER_RADIAN);
}

void ShapePathBuilder::normalizePoints(PointFVector&) const {}

PointFVector ShapePathBuilder::boundingQuad(const PointFVector& points) const
{
    const RectF box = boundsOf(points);
    return {PointF(box.left, box.top), PointF(box.right, box.top), PointF(box.right, box.bottom),
            PointF(box.left, box.bottom)};
}

float ShapePathBuilder::shapeAngle(const PointFVector& quad) const
{
    if (quad.size() < 4)
        return 0;
    const bool anticlockwise = PathPointOrder::turn(quad[0], quad[1], quad[2]) < 0;
    const PointF v = anticlockwise ? quad[3] - quad[2] : quad[2] - quad[3];
    const double length = std::hypot(double(v.x), double(v.y));
    if (!(length > 0) || !std::isfinite(length))
        return 0;
    double angle = std::acos(std::max(-1.0, std::min(1.0, v.x / length)));
    // Below the x axis the angle runs on past π; on it, it stays (0 rather than 2π).
    if (v.y < 0)
        angle = TWO_PI - angle;
    if (std::fabs(angle) < ZERO_ANGLE || angle >= TWO_PI)
        return 0;
    return float(angle);
}

PathSegmentVector ShapePathBuilder::buildSegments(const PointFVector& points) const
{
    return PathPointOrder::polylineSegments(points, false);
}

std::pair<size_t, size_t> PolygonPathBuilder::referenceEdge(const PointFVector&) const
{
    return {NO_REFERENCE_EDGE, NO_REFERENCE_EDGE};
}

float PolygonPathBuilder::referenceDirection(const PointFVector& points) const
{
    if (points.size() < 2)
        return 0;
    const std::pair<size_t, size_t> edge = referenceEdge(points);
    if (edge.first < points.size() && edge.second < points.size())
        return PathPointOrder::direction(points[edge.second] - points[edge.first]);
    // The edges' directions folded onto a quarter turn (as angles times four) and averaged
    // by length: the long sides of a figure outvote its slanted heads, notches and snips.
    double sinSum = 0, cosSum = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const PointF edge = points[(i + 1) % points.size()] - points[i];
        const double length = std::hypot(double(edge.x), double(edge.y));
        if (!(length > 0) || !std::isfinite(length))
            continue;
        const double a = 4 * std::atan2(double(edge.y), double(edge.x));
        sinSum += length * std::sin(a);
        cosSum += length * std::cos(a);
    }
    const double estimate = std::atan2(sinSum, cosSum) / 4;
    // The estimate leans towards slanted sides; the longest side that agrees with it gives
    // the exact direction.
    double best = -1;
    float direction = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const PointF edge = points[(i + 1) % points.size()] - points[i];
        const double length = std::hypot(double(edge.x), double(edge.y));
        const float folded = foldedEdgeDirection(edge, false);
        const double off = std::fabs(std::remainder(folded - estimate, HALF_PI));
        if (std::isfinite(length) && off < AGREEING_SIDE && length > best) {
            best = length;
            direction = folded;
        }
    }
    if (best > 0 && std::hypot(sinSum, cosSum) >= MIN_RESULTANT * perimeterOf(points))
        return direction;
    // No dominant pair of axes (a regular pentagon): the most axis-parallel edge.
    const PathPointOrder::EdgeChoice axisEdge =
        PathPointOrder::mostAxisParallelEdge(points, points.size() - 1, true, false);
    return foldedEdgeDirection(points[(axisEdge.first + 1) % points.size()] - points[axisEdge.first], false);
}

PointFVector PolygonPathBuilder::boundingQuad(const PointFVector& points) const
{
    return turnedBox(points, referenceDirection(points), points.empty() ? PointF() : points[0]);
}

float foldedEdgeDirection(const PointF& edge, bool horizontalOnly)
{
    const double period = horizontalOnly ? PI : HALF_PI;
    double a = std::atan2(double(edge.y), double(edge.x));
    a -= period * std::floor(a / period + 0.5);
    return float(a);
}

PathSegmentVector PolygonPathBuilder::buildSegments(const PointFVector& points) const
{
    return PathPointOrder::polylineSegments(points, true);
}

} // namespace Recognition
} // namespace Vek
