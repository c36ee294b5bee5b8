/*
 * Open and closed point lists share one indexing: side i joins point i to point (i + 1) modulo the
 * count, so only a closed list's last side wraps back to the first point.
 */
#include "beautifier/PolylineOutline.h"

#include "beautifier/Midpoint.h"

namespace Vek {
namespace Beautifier {

PointF pointOrMissing(const PointFVector& points, size_t index)
{
    return index < points.size() ? points[index] : PointF::infinitePoint();
}

size_t sideCount(size_t pointCount, bool closed)
{
    if (closed)
        return pointCount;
    // The zero check keeps an empty open list from wrapping the unsigned subtraction to a huge
    // count.
    return pointCount == 0 ? 0 : pointCount - 1;
}

PointF sideMidpoint(const PointFVector& points, size_t index, bool closed)
{
    // Checking against the side count also keeps the modulo below from dividing by zero on an
    // empty list.
    if (index >= sideCount(points.size(), closed))
        return PointF::infinitePoint();
    return midpoint(points[index], points[(index + 1) % points.size()]);
}

void appendSides(const PointFVector& points, bool closed, OutlinePrimitiveVector& outline)
{
    const size_t sides = sideCount(points.size(), closed);
    outline.reserve(outline.size() + sides);
    for (size_t i = 0; i < sides; ++i)
        outline.emplace_back(LineF(points[i], points[(i + 1) % points.size()]));
}

} // namespace Beautifier
} // namespace Vek
