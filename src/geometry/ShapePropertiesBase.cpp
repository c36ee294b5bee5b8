/*
 * Provides the common base for shape geometry: a type, a point list and an orientation angle in
 * radians. The angle is either given, zero, or taken from the direction of the edge between two
 * chosen point indices. Rotation, axis snapping and translation change the points in place,
 * setAngle and adjustToAxis keeping the stored angle in step, and equality compares type and
 * points.
 */
#include "geometry/ShapePropertiesBase.h"

#include <cmath>

#include "geometry/Constants.h"
#include "geometry/FuzzyCompare.h"
#include "geometry/ShapeInfo.h"

namespace Vek {
namespace Recognition {

// Includes 2π so that angles just below a full turn also snap; callers take the first entry within
// tolerance.
const std::vector<float>& axisAngles()
{
    static const std::vector<float> kAngles = {0.0f, float(PI / 2), float(PI), float(3 * PI / 2), float(2 * PI)};
    return kAngles;
}

ShapePropertiesBase::ShapePropertiesBase(ShapeType type, const PointFVector& points)
    : m_type(type), m_points(points), m_angleIndex0(0), m_angleIndex1(0), m_angle(0)
{
}

ShapePropertiesBase::ShapePropertiesBase(ShapeType type, const PointFVector& points, float angle)
    : m_type(type), m_points(points), m_angleIndex0(0), m_angleIndex1(0), m_angle(angle)
{
}

// The indices are ordered so the edge always runs from the lower to the higher index: (3, 1)
// measures from point 1 to point 3.
ShapePropertiesBase::ShapePropertiesBase(ShapeType type, const PointFVector& points,
                                         const std::pair<size_t, size_t>& angleIndices)
    : m_type(type), m_points(points),
      m_angleIndex0(std::min(angleIndices.first, angleIndices.second)),
      m_angleIndex1(std::max(angleIndices.first, angleIndices.second)), m_angle(0)
{
    m_angle = angleOfEdge(m_points, m_angleIndex0, m_angleIndex1);
}

ShapePropertiesBase::~ShapePropertiesBase() = default;

ShapeType ShapePropertiesBase::getShapeType() const { return m_type; }

std::string ShapePropertiesBase::shapeTypeToString() const { return ShapeInfo::nameByType(getShapeType()); }

RectF ShapePropertiesBase::getBounds() const { return boundsOf(m_points); }

// acos of the unit x component gives [0, π], and a non-positive y mirrors it to 2π minus that. (0,
// -1) gives π/2 and then 3π/2; (-1, 0) gives π, which the mirror leaves at π.
float ShapePropertiesBase::angleOfEdge(const PointFVector& points, size_t i0, size_t i1)
{
    // Indices beyond the list leave the angle at 0 rather than read out of range.
    if (points.empty() || i0 == i1 || i0 >= points.size() || i1 >= points.size())
        return 0.0f;
    const PointF d = points[i1] - points[i0];
    const float n = d.distanceTo(PointF());
    // A zero-length or overflowing edge has no direction.
    if (!(n > 0) || !std::isfinite(n))
        return 0.0f;
    // Rounding can push c just past ±1, where acos would return NaN.
    const float c = d.x / n;
    if (c > 1)
        return 0.0f;
    if (c < -1)
        return fuzzyEqual(c, -1.0f) ? float(PI) : 0.0f;
    float angle = std::acos(c);
    if (!fuzzyEqual(angle, 0.0f) && !(d.y / n > 0))
        angle = float(2 * PI) - angle;
    return angle;
}

// Rotates each point in double, from +x towards +y for a positive angle.
void ShapePropertiesBase::rotatePoints(PointFVector& points, const PointF& center, double angle)
{
    const double s = std::sin(angle);
    const double c = std::cos(angle);
    for (PointF& p : points) {
        const double dx = p.x - center.x;
        const double dy = p.y - center.y;
        p.x = static_cast<float>(dx * c - dy * s + center.x);
        p.y = static_cast<float>(dy * c + dx * s + center.y);
    }
}

// Turns by the difference only: from π/2 to π rotates the points by π/2 about the caller's center.
void ShapePropertiesBase::setAngle(float angle, const PointF& center)
{
    const float delta = angle - m_angle;
    if (fuzzyEqual(delta, 0.0f))
        return;
    m_angle = angle;
    rotatePoints(m_points, center, delta);
}

bool ShapePropertiesBase::adjustToAxis(float tolerance)
{
    if (fuzzyEqual(m_angle, 0.0f))
        return false;
    const std::vector<float>& axes = axisAngles();
    const float* target = nullptr;
    for (const float& a : axes) {
        if (std::fabs(a - m_angle) < tolerance) {
            target = &a;
            break;
        }
    }
    if (!target)
        return false;
    // Stays at (0, 0) for an empty list, where rotating moves nothing.
    PointF centroid;
    if (!m_points.empty()) {
        double sx = 0, sy = 0;
        for (const PointF& p : m_points) {
            sx += p.x;
            sy += p.y;
        }
        centroid = PointF(float(sx / m_points.size()), float(sy / m_points.size()));
    }
    rotatePoints(m_points, centroid, double(*target) - double(m_angle));
    m_angle = 0.0f;
    return true;
}

void ShapePropertiesBase::translate(float dx, float dy)
{
    // Near-zero shifts are skipped entirely.
    if (fuzzyEqual(dx, 0.0f) && fuzzyEqual(dy, 0.0f))
        return;
    for (PointF& p : m_points) {
        p.x += dx;
        p.y += dy;
    }
}

// Type and point count first, then fuzzy comparison point by point in order, so the same points in
// another order differ; the base never compares the angle.
bool ShapePropertiesBase::isEqual(const ShapePropertiesBase& other) const
{
    if (getShapeType() != other.getShapeType() || m_points.size() != other.m_points.size())
        return false;
    for (size_t i = 0; i < m_points.size(); ++i) {
        if (!m_points[i].compare(other.m_points[i]))
            return false;
    }
    return true;
}

} // namespace Recognition
} // namespace Vek
