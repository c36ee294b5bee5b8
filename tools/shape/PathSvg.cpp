#include "shape/PathSvg.h"

#include <cmath>
#include <vector>

#include "geometry/Constants.h"
#include "geometry/ConnectorInfo.h"

namespace Vek {
namespace Tools {

using Recognition::PathSegment;
using Recognition::PathSegmentVector;
using Recognition::ShapePath;

namespace {

// A sweep this close to a whole turn is drawn as one (arc sweeps are written in float degrees).
const float FULL_SWEEP_TOLERANCE = 1e-3f;

bool finite(const PathSegment& s)
{
    return std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.x1) && std::isfinite(s.y1) &&
           std::isfinite(s.x2) && std::isfinite(s.y2);
}

std::string pair(double x, double y)
{
    return svgNumber(x) + " " + svgNumber(y);
}

struct EllipsePoint {
    double x, y;
};

// The point at `degrees` on the ellipse inscribed in the arc's box; angles grow from +x
// towards +y, as on screen.
EllipsePoint onEllipse(const PathSegment& arc, double degrees)
{
    const double rx = arc.x1 / 2.0, ry = arc.y1 / 2.0;
    const double a = toRadians(degrees);
    return EllipsePoint{arc.x + rx + rx * std::cos(a), arc.y + ry + ry * std::sin(a)};
}

// An arc: a line from the current point to its start (a move when there is none), then
// one elliptic-arc command per half turn or less.
std::string arcData(const PathSegment& arc, bool hasCurrentPoint)
{
    const double rx = std::fabs(arc.x1) / 2.0, ry = std::fabs(arc.y1) / 2.0;
    double sweep = arc.y2;
    if (std::fabs(sweep) > Recognition::ARC_FULL_SWEEP - FULL_SWEEP_TOLERANCE)
        sweep = sweep > 0 ? Recognition::ARC_FULL_SWEEP : -Recognition::ARC_FULL_SWEEP;
    const EllipsePoint start = onEllipse(arc, arc.x2);
    std::string d = (hasCurrentPoint ? "L " : "M ") + pair(start.x, start.y);
    const bool whole = std::fabs(sweep) >= Recognition::ARC_FULL_SWEEP;
    const int pieces = whole ? 2 : 1;
    const double step = sweep / pieces;
    const std::string flags = std::string(" 0 ") + (!whole && std::fabs(sweep) > 180.0 ? "1" : "0") + " " +
                              (sweep > 0 ? "1" : "0") + " ";
    for (int i = 1; i <= pieces; ++i) {
        const EllipsePoint end = onEllipse(arc, arc.x2 + step * i);
        d += " A " + pair(rx, ry) + flags + pair(end.x, end.y);
    }
    return d;
}

// Size of a drawn arrow head in drawing units (the beautifier's outlines use heads of about
// this size too), and the angle of each arm against the shaft.
const double HEAD_LENGTH = 16.0;
const double HEAD_HALF_ANGLE = 0.45;

// The points the commands pass through or pull towards, in order (arcs have no place in a
// connector and are skipped).
std::vector<EllipsePoint> pathPoints(const PathSegmentVector& segments)
{
    std::vector<EllipsePoint> points;
    for (const PathSegment& s : segments) {
        if (!finite(s))
            continue;
        if (s.type == PathSegment::TYPE_MOVETO || s.type == PathSegment::TYPE_LINETO)
            points.push_back(EllipsePoint{s.x, s.y});
        if (s.type == PathSegment::TYPE_QUADTO || s.type == PathSegment::TYPE_CUBICTO)
            points.insert(points.end(), {EllipsePoint{s.x, s.y}, EllipsePoint{s.x1, s.y1}});
        if (s.type == PathSegment::TYPE_CUBICTO)
            points.push_back(EllipsePoint{s.x2, s.y2});
    }
    return points;
}

// One head at `tip`, pointing away from the nearest different point before it in `order`.
template <typename Iterator>
std::string headAt(Iterator first, Iterator last, int kind)
{
    if (kind != Recognition::ConnectorInfo::END_OPEN_ARROW && kind != Recognition::ConnectorInfo::END_CLOSED_ARROW)
        return std::string();
    const EllipsePoint tip = *first;
    for (Iterator it = first; it != last; ++it) {
        const double dx = tip.x - it->x, dy = tip.y - it->y, length = std::hypot(dx, dy);
        if (length <= 0)
            continue;
        const double pointing = std::atan2(dy, dx);
        const double a1 = pointing + HEAD_HALF_ANGLE, a2 = pointing - HEAD_HALF_ANGLE;
        std::string d = "M " + pair(tip.x - HEAD_LENGTH * std::cos(a1), tip.y - HEAD_LENGTH * std::sin(a1)) + " L " +
                        pair(tip.x, tip.y) + " L " +
                        pair(tip.x - HEAD_LENGTH * std::cos(a2), tip.y - HEAD_LENGTH * std::sin(a2));
        return kind == Recognition::ConnectorInfo::END_CLOSED_ARROW ? d + " Z" : d;
    }
    return std::string();
}

} // namespace

std::string svgArrowHeads(const ShapePath& path)
{
    const std::vector<EllipsePoint> points = pathPoints(path.getPathSegments());
    if (points.size() < 2)
        return std::string();
    const std::string begin = headAt(points.begin(), points.end(), path.getBeginPointType());
    const std::string end = headAt(points.rbegin(), points.rend(), path.getEndPointType());
    return begin + (begin.empty() || end.empty() ? "" : " ") + end;
}

std::string svgPathData(const PathSegmentVector& segments)
{
    std::string d;
    bool hasCurrentPoint = false;
    for (const PathSegment& s : segments) {
        if (!finite(s))
            continue;
        std::string command;
        switch (s.type) {
        case PathSegment::TYPE_MOVETO:
            command = "M " + pair(s.x, s.y);
            break;
        case PathSegment::TYPE_LINETO:
            command = "L " + pair(s.x, s.y);
            break;
        case PathSegment::TYPE_QUADTO:
            command = "Q " + pair(s.x, s.y) + " " + pair(s.x1, s.y1);
            break;
        case PathSegment::TYPE_CUBICTO:
            command = "C " + pair(s.x, s.y) + " " + pair(s.x1, s.y1) + " " + pair(s.x2, s.y2);
            break;
        case PathSegment::TYPE_ARCTO:
            command = arcData(s, hasCurrentPoint);
            break;
        case PathSegment::TYPE_CLOSE:
            command = "Z";
            break;
        default:
            continue;
        }
        d += (d.empty() ? "" : " ") + command;
        hasCurrentPoint = true;
    }
    return d;
}

std::string svgPathTransform(const ShapePath& path)
{
    const float angle = path.getAngleOfShape();
    if (angle == 0 || !std::isfinite(angle))
        return std::string();
    const PointF centre = path.getBounds().getCenter();
    return "rotate(" + svgNumber(angle) + " " + pair(centre.x, centre.y) + ")";
}

SvgPolyline svgPathExtent(const ShapePath& path)
{
    // A path without commands has all-zero bounds: no place on the page.
    if (path.getPathSegments().empty())
        return SvgPolyline();
    const RectF b = path.getBounds();
    const PointF centre = b.getCenter();
    const float angle = std::isfinite(path.getAngleOfShape()) ? path.getAngleOfShape() : 0.0f;
    const double a = toRadians(angle), c = std::cos(a), s = std::sin(a);
    SvgPolyline corners;
    for (const PointF& p : {b.getLeftTop(), PointF(b.right, b.top), b.getRightBottom(), PointF(b.left, b.bottom)}) {
        const double dx = p.x - centre.x, dy = p.y - centre.y;
        corners.push_back(SvgPoint(centre.x + dx * c - dy * s, centre.y + dx * s + dy * c));
    }
    return corners;
}

} // namespace Tools
} // namespace Vek
