/*
 * Estimates a shape's box from its drawn polylines at 101 points each. Invalid boxes are skipped,
 * and the first valid box seeds the union.
 */
#include "recognition/properties/SampledBounds.h"

namespace Vek {
namespace Recognition {

RectF sampledBounds(const ShapePropertiesBase& properties)
{
    const VectorPointFVectors polylines = properties.generatePoints(101);
    bool any = false;
    RectF result;
    for (const PointFVector& polyline : polylines) {
        const RectF box = boundsOf(polyline);
        if (!box.isValid())
            continue;
        result = any ? result.mergeBounds(box) : box;
        any = true;
    }
    return result;
}

} // namespace Recognition
} // namespace Vek
