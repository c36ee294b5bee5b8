/*
 * Holds one path's type, commands, angle and connector end kinds, and tidies them. adjustToAxis
 * snaps the angle to an axis, and roundAngle moves it to a whole degree. rectifyPoints flattens
 * the commands' points into separate x and y lists, clusters each list, and writes the values
 * back. Collecting and writing back must walk the commands in the same order, the one
 * pathSegmentPoints gives; otherwise coordinates land on the wrong command. Bounds are computed
 * lazily from the commands and cached in mutable fields.
 */
#include "shapepath/ShapePathProperties.h"

#include <cmath>
#include <limits>

#include "shapepath/PathCoordinateClustering.h"
#include "shapepath/ShapePathLog.h"

namespace Vek {
namespace Recognition {

namespace {

// The axes adjustToAxis snaps onto, in the order they are tried.
const float AXIS_ANGLES[] = {0.0f, 90.0f, 180.0f, 270.0f, 360.0f};
const float FULL_TURN = 360.0f;
// Rectifying needs more than a segment or two to have corners worth merging.
const size_t MIN_SEGMENTS_TO_RECTIFY = 3;

void logPoints(const std::vector<float>& xs, const std::vector<float>& ys)
{
    for (size_t i = 0; i < xs.size(); ++i)
        shapePathLog("aaaaa %zu: %.6f, %.6f", i, xs[i], ys[i]);
}

// Relies on the command types being numbered contiguously from MOVETO through ARCTO, so CLOSE and
// unknown types fall outside the range.
bool readsPoints(const PathSegment& s)
{
    return s.type >= PathSegment::TYPE_MOVETO && s.type <= PathSegment::TYPE_ARCTO;
}

// Step 1: the coordinates of the commands, x and y apart.
void collectCoordinates(const PathSegmentVector& segments, std::vector<float>& xs, std::vector<float>& ys)
{
    for (const PathSegment& s : segments) {
        for (const PointF& p : pathSegmentPoints(s)) {
            xs.push_back(p.x);
            ys.push_back(p.y);
        }
    }
}

// Step 3's write-back, in the order of collecting.
void writeCoordinates(PathSegmentVector& segments, const std::vector<float>& xs, const std::vector<float>& ys)
{
    // k advances by the number of points each command type contributed during collecting. CLOSE
    // contributed none and consumes none.
    size_t k = 0;
    for (PathSegment& s : segments) {
        switch (s.type) {
        case PathSegment::TYPE_MOVETO:
        case PathSegment::TYPE_LINETO:
            s.x = xs[k];
            s.y = ys[k];
            k += 1;
            break;
        case PathSegment::TYPE_QUADTO:
            s.x1 = xs[k];
            s.y1 = ys[k];
            s.x = xs[k + 1];
            s.y = ys[k + 1];
            k += 2;
            break;
        case PathSegment::TYPE_CUBICTO:
            s.x2 = xs[k];
            s.y2 = ys[k];
            s.x1 = xs[k + 1];
            s.y1 = ys[k + 1];
            s.x = xs[k + 2];
            s.y = ys[k + 2];
            k += 3;
            break;
        case PathSegment::TYPE_ARCTO:
            s.x = xs[k];
            s.y = ys[k];
            // An ARCTO was collected as two box corners, so its size is restored as their
            // difference. For example, a box at (10, 20) sized (30, 40) collects (10, 20) and (40,
            // 60), and writes back x1 = 40 − 10 = 30.
            s.x1 = xs[k + 1] - xs[k];
            s.y1 = ys[k + 1] - ys[k];
            k += 2;
            break;
        default:
            break;
        }
    }
}

} // namespace

PointFVector pathSegmentPoints(const PathSegment& s)
{
    switch (s.type) {
    case PathSegment::TYPE_MOVETO:
    case PathSegment::TYPE_LINETO:
        return {PointF(s.x, s.y)};
    case PathSegment::TYPE_QUADTO:
        return {PointF(s.x1, s.y1), PointF(s.x, s.y)};
    case PathSegment::TYPE_CUBICTO:
        return {PointF(s.x2, s.y2), PointF(s.x1, s.y1), PointF(s.x, s.y)};
    case PathSegment::TYPE_ARCTO:
        return {PointF(s.x, s.y), PointF(s.x + s.x1, s.y + s.y1)};
    default:
        return {};
    }
}

RectF pathSegmentsBounds(const PathSegmentVector& segments)
{
    PointFVector points;
    for (const PathSegment& s : segments) {
        if (!readsPoints(s))
            continue;
        const PointFVector named = pathSegmentPoints(s);
        points.insert(points.end(), named.begin(), named.end());
        if (s.type == PathSegment::TYPE_ARCTO) {
            // The box's other two corners.
            points.push_back(PointF(s.x + s.x1, s.y));
            points.push_back(PointF(s.x, s.y + s.y1));
        }
    }
    return boundsOf(points);
}

ShapePathProperties::ShapePathProperties(int type, const PathSegmentVector& segments, float angle)
    : m_type(type), m_segments(segments), m_angle(angle), m_beginPointType(0), m_endPointType(0)
{
}

ShapePathProperties::ShapePathProperties(int type, const PathSegmentVector& segments, int beginPointType,
                                         int endPointType)
    : m_type(type), m_segments(segments), m_angle(0), m_beginPointType(beginPointType),
      m_endPointType(endPointType)
{
}

ShapePathProperties::~ShapePathProperties() = default;

// Axes are tried in order, and the first within tolerance wins. With tolerance 15, an angle of 352
// misses 0, 90, 180 and 270, snaps to 360 and is then stored as 0; an angle of 10 snaps to 0. An
// angle exactly on an axis stops the search unchanged.
void ShapePathProperties::adjustToAxis(float toleranceDegrees)
{
    shapePathLog("aaaaa ShapePathProperties::adjustToAxis before %.6f", m_angle);
    for (float axis : AXIS_ANGLES) {
        if (m_angle == axis)
            break;
        if (std::fabs(m_angle - axis) < toleranceDegrees) {
            m_angle = axis;
            break;
        }
    }
    shapePathLog("aaaaa ShapePathProperties::adjustToAxis after %.6f", m_angle);
    if (m_angle == FULL_TURN)
        m_angle = 0;
}

void ShapePathProperties::rectifyPoints(float tolerance)
{
    shapePathLog("aaaaa ShapePathProperties::rectifyPoints start");
    // Paths of type 0 and paths of fewer than three commands are left as they were made.
    if (m_type == 0 || m_segments.size() < MIN_SEGMENTS_TO_RECTIFY)
        return;
    std::vector<float> xs, ys;
    collectCoordinates(m_segments, xs, ys);
    shapePathLog("aaaaa before rectify");
    logPoints(xs, ys);
    // With fewer than two collected points there is nothing to merge, for instance when most
    // commands are CLOSE.
    if (xs.size() >= 2) {
        clusterPathCoordinates(xs, tolerance);
        clusterPathCoordinates(ys, tolerance);
        // Because xs and ys are clustered separately, a point may move in x only, in y only, or in
        // both.
        writeCoordinates(m_segments, xs, ys);
    }
    shapePathLog("aaaaa after rectify");
    logPoints(xs, ys);
}

void ShapePathProperties::roundAngle(float tolerance)
{
    // Truncating to an int is defined only for values an int holds.
    const double limit = static_cast<double>(std::numeric_limits<int>::max());
    // An angle of 0 needs no rounding. Non-finite values, and values whose a + 0.5 reaches the int
    // maximum, are skipped because the int cast below is defined only for values an int holds.
    const double a = m_angle;
    if (a == 0 || !std::isfinite(a) || std::fabs(a + 0.5) >= limit)
        return;
    // Adding 0.5 and then truncating rounds a positive angle to the nearest whole degree. For
    // example, 44.9 becomes 45.4 and truncates to 45; the difference of 0.1 is below the factory's
    // 0.125, so the angle becomes 45.
    const float b = static_cast<float>(static_cast<int>(m_angle + 0.5f));
    if (m_angle != b && std::fabs(m_angle - b) < tolerance) {
        shapePathLog("aaaaa rectify from %.6f to %.6f because the difference is less than %.6f", m_angle, b,
                     tolerance);
        m_angle = b;
    }
}

RectF ShapePathProperties::computeBounds() const { return pathSegmentsBounds(m_segments); }

RectF ShapePathProperties::getBounds() const
{
    // An empty or inverted cache triggers a recompute, so a path whose box has zero width or
    // height is recomputed on every call.
    if (m_right <= m_left || m_bottom <= m_top) {
        const RectF r = computeBounds();
        m_left = r.left;
        m_top = r.top;
        m_right = r.right;
        m_bottom = r.bottom;
    }
    return RectF(m_left, m_top, m_right, m_bottom);
}

} // namespace Recognition
} // namespace Vek
