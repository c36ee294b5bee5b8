/*
 * Squares up the first four corners of a context into a rectangle that keeps the drawn longest
 * side, then fits that rectangle back onto the drawing by rotation and translation.
 */
#include "recognition/analysis/sshape/RectangleAdjustment.h"

#include <algorithm>

#include "recognition/analysis/sshape/PolygonGeometry.h"
#include "recognition/analysis/sshape/SingleVertexAnalyzer.h"

namespace Vek {
namespace Recognition {
namespace SShape {

PointFVector adjustRectangleVertexes(const SShapeContext& c)
{
    if (c.vertexCount() < 4)
        return c.getVertices();
    PointFVector drawn(c.getVertices().begin(), c.getVertices().begin() + 4);
    SShapeContext four(drawn, c.getStraightFraction(), c.getPpi(), nullptr);

    // n becomes the longest side, the first one on ties; side i runs from vertex i to vertex i +
    // 1.
    int n = 0;
    for (int i = 1; i < 4; ++i) {
        if (four.sideLength(i) > four.sideLength(n))
            n = i;
    }
    const PointF a = four.vertex(n);
    const PointF b = four.vertex(n + 1);
    // The longer neighbour of side n sets the height; with n = 0, side −1 wraps to side 3 and
    // vertex −1 to vertex 3.
    const PointF far = four.sideLength(n - 1) > four.sideLength(n + 1) ? four.vertex(n - 1) : four.vertex(n + 2);
    const PointF h = far - footOnLine(far, a, b);

    PointFVector square = drawn;
    // Vertices n and n + 1 keep their drawn places, and the other two are moved by h, giving a, b,
    // b + h, a + h around the figure.
    square[static_cast<size_t>((n + 2) % 4)] = b + h;
    square[static_cast<size_t>((n + 3) % 4)] = a + h;
    alignToVertices(square, drawn);
    PointFVector corners = c.getVertices();
    std::copy(square.begin(), square.end(), corners.begin());
    return corners;
}

PointFVector adjustRectangleVertexes(const PointFVector& corners)
{
    return adjustRectangleVertexes(SShapeContext(corners, 0, 0, nullptr));
}

} // namespace SShape
} // namespace Recognition
} // namespace Vek
