#include "shape/PathSvg.h"

#include <cmath>

#include "geometry/Constants.h"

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

} // namespace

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
