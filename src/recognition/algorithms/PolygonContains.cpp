/*
 * Point-in-polygon test by ray casting with an even–odd crossing count. After a bounding-box
 * rejection, rays are cast from p in directions 10° apart. A ray that passes within a small
 * tolerance of a vertex is abandoned and the next direction is tried, and the first ray that
 * touches no vertex decides. Fewer than three vertices, or an invalid p, give false.
 */
#include "recognition/algorithms/PolygonContains.h"

#include <algorithm>
#include <cmath>

#include "geometry/Constants.h"
#include "geometry/Rect.h"

namespace Vek {
namespace RecognitionAlgorithms {

bool polygonContains(const PointFVector& polygon, const PointF& p)
{
    const size_t n = polygon.size();
    if (n < 3 || !p.isValid())
        return false;
    const RectF bounds = boundsOf(polygon);
    if (!bounds.containsPoint(p))
        return false;
    double reach = 0;
    const PointF corners[4] = {bounds.getLeftTop(), PointF(bounds.right, bounds.top), bounds.getRightBottom(),
                               PointF(bounds.left, bounds.bottom)};
    for (const PointF& c : corners)
        reach = std::max(reach, std::hypot(double(c.x) - p.x, double(c.y) - p.y));
    // Twice the distance to the farthest box corner, plus 1, exceeds the distance from p to any
    // vertex. touch scales the vertex tolerance with that reach.
    reach = reach * 2 + 1;
    if (!std::isfinite(reach))
        return false;
    const double touch = 1e-6 * reach;
    int crossings = 0;
    // At most 36 directions: a ray through vertices in every one of them is left with its last count.
    for (int step = 0; step < 36; ++step) {
        const double angle = step * 10.0 * PI / 180.0;
        const double dx = std::cos(angle), dy = std::sin(angle);
        crossings = 0;
        bool touched = false;
        for (size_t i = 0; i < n && !touched; ++i) {
            const PointF& a = polygon[i];
            const PointF& b = polygon[(i + 1) % n];
            const double ax = double(a.x) - p.x, ay = double(a.y) - p.y;
            const double bx = double(b.x) - p.x, by = double(b.y) - p.y;
            // Cross and dot products with the unit direction.
            const double oa = dx * ay - dy * ax;  // signed distances from the ray's line
            const double ob = dx * by - dy * bx;
            const double ta = dx * ax + dy * ay;  // positions along the ray
            const double tb = dx * bx + dy * by;
            if ((std::fabs(oa) <= touch && ta >= -touch) || (std::fabs(ob) <= touch && tb >= -touch)) {
                touched = true;
                break;
            }
            // An edge whose ends lie on the same side of the ray's line cannot cross it.
            if ((oa > 0) == (ob > 0))
                continue;
            // Interpolate where the edge meets the ray's line. Only meetings ahead of p count.
            const double t = ta + (tb - ta) * (oa / (oa - ob));
            if (t > 0 && t <= reach)
                ++crossings;
        }
        // A ray that touched no vertex is kept, and its count is final.
        if (!touched)
            break;
    }
    // An odd count means inside: a point in a square whose ray leaves through one edge gives 1, so
    // true.
    return crossings % 2 == 1;
}

} // namespace RecognitionAlgorithms
} // namespace Vek
