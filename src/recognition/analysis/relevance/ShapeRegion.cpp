#include "recognition/analysis/relevance/ShapeRegion.h"

#include <cmath>

#include "recognition/analysis/relevance/ShapeOutline.h"

namespace Vek {
namespace Recognition {

namespace {

bool allValid(const PointFVector& points)
{
    for (const PointF& p : points)
        if (!p.isValid())
            return false;
    return true;
}

} // namespace

ShapeRegion::ShapeRegion(ShapeType type, const PointFVector& points, const RectF& bounds)
    : m_bounds(bounds), m_analytic(false), m_empty(true), m_a2(0), m_b2(0), m_cos(1), m_sin(0)
{
    if (!allValid(points))
        return;
    m_outline = shapeOutline(points, type, m_bounds);
    if (!m_outline.empty()) {
        if (!allValid(m_outline))
            return;
        m_mask.build(m_outline, m_bounds);
        m_empty = false;
        return;
    }
    if ((type != Circle && type != Ellipse) || points.size() != 4)
        return;
    const PointF& p0 = points[0];
    const PointF major = p0 - points[3];
    const float a = major.distanceTo(PointF()) / 2;
    const float b = p0.distanceTo(points[1]) / 2;
    m_centre = (p0 + points[2]) * 0.5f;
    m_a2 = a * a;
    m_b2 = b * b;
    const double theta = std::atan2(double(major.y), double(major.x));
    m_cos = std::cos(theta);
    m_sin = std::sin(theta);
    m_analytic = true;
    m_empty = false;
}

} // namespace Recognition
} // namespace Vek
