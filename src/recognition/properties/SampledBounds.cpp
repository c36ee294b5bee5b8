#include "recognition/properties/SampledBounds.h"

#include <algorithm>
#include <cmath>

namespace Vek {
namespace Recognition {

RectF finitePointBounds(const PointFVector& points)
{
    bool any = false;
    float l = 0, t = 0, r = 0, b = 0;
    for (const PointF& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            continue;
        if (!any) {
            l = r = p.x;
            t = b = p.y;
            any = true;
            continue;
        }
        l = std::min(l, p.x);
        r = std::max(r, p.x);
        t = std::min(t, p.y);
        b = std::max(b, p.y);
    }
    return any ? RectF(l, t, r, b) : RectF();
}

RectF sampledBounds(const ShapePropertiesBase& properties)
{
    const VectorPointFVectors polylines = properties.generatePoints(101);
    bool any = false;
    RectF result;
    for (const PointFVector& polyline : polylines) {
        const RectF box = finitePointBounds(polyline);
        if (!box.isValid())
            continue;
        result = any ? result.mergeBounds(box) : box;
        any = true;
    }
    return result;
}

} // namespace Recognition
} // namespace Vek
