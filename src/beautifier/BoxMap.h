#ifndef VEK_BEAUTIFIER_BOXMAP_H
#define VEK_BEAUTIFIER_BOXMAP_H

#include "geometry/Point.h"
#include "geometry/Rect.h"

namespace Vek {
namespace Beautifier {

// The per-axis affine map that takes one axis-aligned box onto another:
// x' = left' + (x − left)·width'/width, likewise for y. Along an axis where the old box
// has no extent (a horizontal line's height, a point's width) there is nothing to scale
// by, so that axis is moved by the offset of the two centres instead.
class BoxMap {
public:
    BoxMap(const RectF& from, const RectF& to);

    const RectF& from() const { return m_from; }
    const RectF& to() const { return m_to; }

    // The image of a point; computed in double, so finite boxes give finite images of
    // finite points.
    PointF map(const PointF& p) const;
    // The box spanned by the images of a box's corners.
    RectF map(const RectF& box) const;
    void map(PointFVector& points) const;

private:
    RectF m_from;
    RectF m_to;
};

} // namespace Beautifier
} // namespace Vek

#endif
