/*
 * Produces the ideal vertex list of each shape type inside a rectangle. Every function first
 * caches the rectangle's edges, size and centre in a Frame, then lists the vertices in a fixed
 * order that the registered properties rely on. Where a shape needs an inset, it is the smaller of
 * fixed fractions of height and width, so slanted or notched edges stay inside tall and flat
 * rectangles alike. No function checks the rectangle: zero width or height gives coincident
 * points, and an inverted rectangle gives mirrored ones.
 */
#include "recognition/properties/RectangleLayouts.h"

#include <algorithm>

namespace Vek {
namespace Recognition {
namespace RectangleLayouts {

namespace {

// Edges, width, height and centre, computed once per call.
struct Frame {
    float l, t, r, b, w, h, mx, my;
    explicit Frame(const RectF& rect)
        : l(rect.left), t(rect.top), r(rect.right), b(rect.bottom), w(rect.right - rect.left),
          h(rect.bottom - rect.top), mx((rect.left + rect.right) / 2), my((rect.top + rect.bottom) / 2)
    {
    }
};

typedef PointF P;

} // namespace

PointFVector corners(const RectF& rect)
{
    const Frame f(rect);
    return {P(f.l, f.t), P(f.r, f.t), P(f.r, f.b), P(f.l, f.b)};
}

PointFVector bracket(const RectF& rect)
{
    const Frame f(rect);
    return {P(f.r, f.t), P(f.l, f.t), P(f.l, f.b), P(f.r, f.b)};
}

PointFVector line(const RectF& rect)
{
    const Frame f(rect);
    return {P(f.l, f.t), P(f.r, f.b)};
}

PointFVector angle(const RectF& rect)
{
    const Frame f(rect);
    return {P(f.r, f.t), P(f.l, f.b), P(f.r, f.b)};
}

PointFVector tick(const RectF& rect)
{
    const Frame f(rect);
    return {P(f.l, f.t), P(f.mx, f.b), P(f.r, f.t)};
}

PointFVector triangle(const RectF& rect)
{
    const Frame f(rect);
    return {P(f.l, f.b), P(f.r, f.b), P(f.mx, f.t)};
}

PointFVector rightTriangle(const RectF& rect)
{
    const Frame f(rect);
    return {P(f.l, f.b), P(f.r, f.b), P(f.l, f.t)};
}

PointFVector diamond(const RectF& rect)
{
    const Frame f(rect);
    return {P(f.l, f.my), P(f.mx, f.t), P(f.r, f.my), P(f.mx, f.b)};
}

PointFVector parallelogram(const RectF& rect)
{
    const Frame f(rect);
    // For rectangle (0,0)-(100,40): s = min(10, 25) = 10, giving (10,0), (100,0), (90,40), (0,40).
    const float s = std::min(f.h / 4, f.w / 4);
    return {P(f.l + s, f.t), P(f.r, f.t), P(f.r - s, f.b), P(f.l, f.b)};
}

PointFVector trapezium(const RectF& rect)
{
    const Frame f(rect);
    const float s = std::min(f.h / 4, f.w / 4);
    return {P(f.l, f.b), P(f.l + s, f.t), P(f.r - s, f.t), P(f.r, f.b)};
}

PointFVector isoscelesTrapezium(const RectF& rect)
{
    const Frame f(rect);
    const float s = std::min(f.h / 4, f.w / 4);
    return {P(f.l, f.b), P(f.r, f.b), P(f.r - s, f.t), P(f.l + s, f.t)};
}

PointFVector rightTrapezium(const RectF& rect)
{
    const Frame f(rect);
    const float s = std::min(f.h / 4, f.w / 4);
    return {P(f.l, f.b), P(f.l, f.t), P(f.r - s, f.t), P(f.r, f.b)};
}

PointFVector lShape(const RectF& rect)
{
    const Frame f(rect);
    // Both arms are s thick. For 100×40, s = 20 gives (0,0), (20,0), (20,20), (100,20), (100,40),
    // (0,40).
    const float s = std::min(f.h / 2, f.w / 2);
    return {P(f.l, f.t), P(f.l + s, f.t), P(f.l + s, f.b - s), P(f.r, f.b - s), P(f.r, f.b), P(f.l, f.b)};
}

PointFVector chevron(const RectF& rect)
{
    const Frame f(rect);
    // s is the depth of the notch and of the point. For 100×40, s = 20: the notch is at (20,20)
    // and the tip at (100,20).
    const float s = std::min(f.h / 2, f.w / 2);
    return {P(f.l + s, f.my), P(f.l, f.t), P(f.r - s, f.t), P(f.r, f.my), P(f.r - s, f.b), P(f.l, f.b)};
}

PointFVector hexagon(const RectF& rect)
{
    const Frame f(rect);
    // Capping s at a quarter of the width keeps the two top vertices from crossing: their gap w −
    // 2s is at least w/2.
    const float s = std::min(f.h / 2, f.w / 4);
    return {P(f.l, f.my), P(f.l + s, f.t), P(f.r - s, f.t), P(f.r, f.my), P(f.r - s, f.b), P(f.l + s, f.b)};
}

PointFVector star4(const RectF& rect)
{
    const Frame f(rect);
    // The inner vertices sit a twelfth of the size off the centre on each axis, which makes the
    // arms thin.
    const float dx = f.w / 12, dy = f.h / 12;
    return {P(f.l, f.my), P(f.mx - dx, f.my - dy), P(f.mx, f.t), P(f.mx + dx, f.my - dy),
            P(f.r, f.my), P(f.mx + dx, f.my + dy), P(f.mx, f.b), P(f.mx - dx, f.my + dy)};
}

PointFVector cross(const RectF& rect)
{
    const Frame f(rect);
    // The arms are half the width and half the height. The 12 vertices go round the outline
    // starting at the top arm's left corner.
    const float xa = f.l + f.w / 4, xb = f.r - f.w / 4, ya = f.t + f.h / 4, yb = f.b - f.h / 4;
    return {P(xa, f.t), P(xb, f.t), P(xb, ya), P(f.r, ya), P(f.r, yb), P(xb, yb),
            P(xb, f.b), P(xa, f.b), P(xa, yb), P(f.l, yb), P(f.l, ya), P(xa, ya)};
}

} // namespace RectangleLayouts
} // namespace Recognition
} // namespace Vek
