/*
 * Defines an axis-aligned rectangle over a coordinate type whose constructors reorder swapped
 * edges, plus a helper that boxes a point list. Size, containment, overlap, merging, growing and
 * fuzzy comparison read the four public edge fields directly, so code that assigns those fields
 * itself must keep the ordering.
 */
#ifndef VEK_GEOMETRY_RECT_H
#define VEK_GEOMETRY_RECT_H

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/Point.h"

namespace Vek {

// Axis-aligned rectangle; every constructor keeps left <= right and top <= bottom.
template <typename T>
struct Rect {
    typedef Point<T> PointType;

    T left;
    T top;
    T right;
    T bottom;

    Rect() : left(0), top(0), right(0), bottom(0) {}
    // Corners may come in any order: Rect(5, 0, 1, 2) ends up with left 1 and right 5.
    Rect(const PointType& leftTop, const PointType& rightBottom)
        : left(leftTop.x), top(leftTop.y), right(rightBottom.x), bottom(rightBottom.y) { normalize(); }
    Rect(T l, T t, T r, T b) : left(l), top(t), right(r), bottom(b) { normalize(); }

    static Rect makeRect(const PointType& p1, const PointType& p2) { return Rect(p1, p2); }
    static Rect makeRect(T x1, T y1, T x2, T y2) { return Rect(x1, y1, x2, y2); }

    // fabs keeps the width non-negative even when the public edges were assigned out of order.
    T getWidth() const { return std::fabs(right - left); }
    T getHeight() const { return std::fabs(bottom - top); }
    PointType getLeftTop() const { return PointType(left, top); }
    PointType getRightBottom() const { return PointType(right, bottom); }
    PointType getCenter() const { return PointType((left + right) / 2, (top + bottom) / 2); }

    bool containsPoint(const PointType& p) const { return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom; }
    // Strict: the zero-height bounds of a horizontal line are not valid.
    bool isValid() const { return right > left && bottom > top; }
    // Strict comparisons, so rectangles that only touch along an edge do not overlap.
    bool areOverlap(const Rect& o) const { return left < o.right && right > o.left && top < o.bottom && bottom > o.top; }

    Rect mergeBounds(const Rect& o) const
    {
        return Rect(std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom));
    }

    // A negative d shrinks the box; shrinking away all area gives the all-zero rectangle, e.g.
    // width 4 with d = -2.
    Rect extendBounds(float d) const
    {
        const T dd = static_cast<T>(d);
        Rect r;
        r.left = left - dd;
        r.top = top - dd;
        r.right = right + dd;
        r.bottom = bottom + dd;
        if (r.right <= r.left || r.bottom <= r.top)
            return Rect();
        return r;
    }

    // Fuzzy per corner, unlike an exact edge comparison.
    bool compare(const Rect& o) const { return getLeftTop().compare(o.getLeftTop()) && getRightBottom().compare(o.getRightBottom()); }

    // Returns true when nothing had to change.
    bool normalize()
    {
        // Returns early so an already ordered rectangle reports true and stays untouched.
        if (left <= right && top <= bottom)
            return true;
        const T l = std::min(left, right), r = std::max(left, right);
        const T t = std::min(top, bottom), b = std::max(top, bottom);
        left = l;
        right = r;
        top = t;
        bottom = b;
        return false;
    }
};

typedef Rect<Float> RectF;

// Bounding box of the finite points of a list; the all-zero rectangle when there
// are none (one NaN would otherwise poison the whole box).
template <typename T>
Rect<T> boundsOf(const std::vector<Point<T>>& points)
{
    // The first finite point seeds all four edges; with (1,2), (NaN,0), (3,-1) the box is left 1,
    // right 3, top -1, bottom 2.
    bool any = false;
    T l = 0, r = 0, t = 0, b = 0;
    for (const Point<T>& p : points) {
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
    return any ? Rect<T>(l, t, r, b) : Rect<T>();
}

} // namespace Vek

#endif
