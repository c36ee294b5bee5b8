/*
 * Geometric tests shared by the quadrilateral analyzers: balance of opposite sides, near-square
 * corners, a trapezium's parallel bases, and strict crossing of two segments. findParallelPair
 * rotates the context's corners on success, and rectangleCorners reads corners through the
 * context's cursor rather than by index.
 */
#include "recognition/analysis/sshape/QuadrilateralTests.h"

#include <cmath>

#include "geometry/Line.h"
#include "recognition/analysis/sshape/PolygonGeometry.h"

namespace Vek {
namespace Recognition {
namespace SShape {

namespace {

const float RIGHT_CORNER_COS = 0.318f;
const float PARALLEL_COS = 0.9396926f;
const float BESIDE_FACTOR = 0.7f;

// The test is strict, so a zero or NaN side fails. For example, 6 and 10 fail because 6 is not
// above 6, while 7 and 10 pass.
bool balanced(float a, float b) { return a > 0.6f * b && b > 0.6f * a; }

// The test is inclusive, so two zero lengths pass.
bool withinFactor(float a, float b, float factor) { return a >= factor * b && b >= factor * a; }

// The end points of `side` are about equally far from the line of `base`.
bool besideLine(const LineF& side, const LineF& base)
{
    if (!base.isValid())
        return false;
    // Example: end points 3 and 4 from the base's line pass (3 ≥ 2.8), while 2 and 4 fail.
    const float d0 = std::sqrt(base.squareDistanceToLine(side.getStartPoint()));
    const float d1 = std::sqrt(base.squareDistanceToLine(side.getEndPoint()));
    return withinFactor(d0, d1, BESIDE_FACTOR);
}

float directionCos(const LineF& a, const LineF& b)
{
    return cosBetween(a.getEndPoint() - a.getStartPoint(), b.getEndPoint() - b.getStartPoint());
}

int sideOf(const PointF& a, const PointF& b, const PointF& p)
{
    // A NaN cross product compares neither way and counts as on the line, which makes
    // properlyCross fail.
    const float c = (b - a).cross(p - a);
    return c > 0 ? 1 : (c < 0 ? -1 : 0);
}

} // namespace

bool oppositeSidesBalanced(const SShapeContext& c)
{
    return c.vertexCount() == 4 && balanced(c.sideLength(0), c.sideLength(2)) &&
           balanced(c.sideLength(1), c.sideLength(3));
}

bool rectangleCorners(SShapeContext& c)
{
    for (int k = 0; k < 4; ++k) {
        // The four corners are taken in the cursor's order, not from index 0.
        if (!(std::fabs(c.angleCos(c.nextIndex())) <= RIGHT_CORNER_COS))
            return false;
    }
    return oppositeSidesBalanced(c);
}

bool squareCorners(SShapeContext& c)
{
    if (!rectangleCorners(c))
        return false;
    // Neighbouring sides 0 and 3, and 1 and 2, may differ by up to perimeter / 11.2; for example,
    // a perimeter of 40 allows about 3.57.
    const float limit = c.perimeter() / 11.2f;
    return std::fabs(c.sideLength(0) - c.sideLength(3)) <= limit &&
           std::fabs(c.sideLength(1) - c.sideLength(2)) <= limit;
}

bool findParallelPair(SShapeContext& c)
{
    if (c.vertexCount() != 4)
        return false;
    int best = -1;
    float bestCos = 0;
    bool bestALonger = true;
    // Each opposite pair is seen twice, with b and b + 2 swapping which side is `a`. Only a
    // strictly larger cosine replaces the best, so the first b wins ties.
    for (int b = 0; b < 4; ++b) {
        const LineF a(c.vertex(b + 1), c.vertex(b + 2));
        const LineF other(c.vertex(b), c.vertex(b + 3));
        const float cosine = std::fabs(directionCos(a, other));
        if (!(cosine >= PARALLEL_COS))
            continue;
        if (!besideLine(a, other) && !besideLine(other, a))
            continue;
        if (best < 0 || cosine > bestCos) {
            best = b;
            bestCos = cosine;
            bestALonger = a.getLength() >= other.getLength();
        }
    }
    if (best < 0)
        return false;
    // Rotating by best + 2 swaps the pair's roles, so whichever side is longer becomes v(1)→v(2).
    c.rotateVertices(bestALonger ? best : best + 2);
    return true;
}

bool properlyCross(const PointF& a0, const PointF& a1, const PointF& b0, const PointF& b1)
{
    const int s0 = sideOf(a0, a1, b0);
    const int s1 = sideOf(a0, a1, b1);
    const int t0 = sideOf(b0, b1, a0);
    const int t1 = sideOf(b0, b1, a1);
    return s0 != 0 && s1 != 0 && s0 != s1 && t0 != 0 && t1 != 0 && t0 != t1;
}

} // namespace SShape
} // namespace Recognition
} // namespace Vek
