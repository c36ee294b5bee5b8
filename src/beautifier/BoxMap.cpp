#include "beautifier/BoxMap.h"

#include <cfloat>

namespace Vek {
namespace Beautifier {

namespace {

// An extent below this is no extent: dividing by it would blow a point up.
const double MIN_SCALABLE_EXTENT = FLT_EPSILON;

// One axis of the map: the old interval [lo, hi] onto [lo2, hi2] (each lo <= hi, as a
// RectF keeps them), in double so that boxes near the float range have finite extents.
double mapAxis(double v, double lo, double hi, double lo2, double hi2)
{
    const double extent = hi - lo;
    if (extent < MIN_SCALABLE_EXTENT)
        return v + (lo2 + hi2) / 2 - (lo + hi) / 2;
    return lo2 + (v - lo) * ((hi2 - lo2) / extent);
}

} // namespace

BoxMap::BoxMap(const RectF& from, const RectF& to) : m_from(from), m_to(to) {}

PointF BoxMap::map(const PointF& p) const
{
    const double x = mapAxis(p.x, m_from.left, m_from.right, m_to.left, m_to.right);
    const double y = mapAxis(p.y, m_from.top, m_from.bottom, m_to.top, m_to.bottom);
    return PointF(static_cast<float>(x), static_cast<float>(y));
}

RectF BoxMap::map(const RectF& box) const { return RectF(map(box.getLeftTop()), map(box.getRightBottom())); }

void BoxMap::map(PointFVector& points) const
{
    for (PointF& p : points)
        p = map(p);
}

} // namespace Beautifier
} // namespace Vek
