/*
 * Tests SShapeContext, the corner list that the single-stroke analyzers read and edit, and
 * alignToVertices, which fits ideal corners onto drawn ones. The context caches side lengths and
 * the perimeter and takes indices modulo the corner count, so the tests edit corners in every
 * supported way and read the derived values back after each edit. Turn direction is read against
 * the context's forward flag, which also drives the index cursor.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "recognition/analysis/sshape/SShapeContext.h"
#include "recognition/analysis/sshape/SingleVertexAnalyzer.h"
#include "support/GeometryMatchers.h"

using Vek::PointF;
using Vek::PointFVector;
using namespace Vek::Recognition::SShape;
using Vek::Testing::PointsNear;

namespace {

// Counter-clockwise in x-right, y-up axes.
const PointFVector SQUARE = {PointF(0, 0), PointF(10, 0), PointF(10, 10), PointF(0, 10)};

// Indices wrap modulo 4: index 4 reads corner 0, and both -1 and -5 read corner 3. angleCos(7) is
// therefore the right angle at corner 3.
TEST(SShapeContext, IndicesWrapBothWays)
{
    SShapeContext c(SQUARE, 1, 160, nullptr);
    EXPECT_EQ(c.vertex(4).x, 0);
    EXPECT_EQ(c.vertex(-1).y, 10);
    EXPECT_EQ(c.vertex(-5).y, 10);
    EXPECT_FLOAT_EQ(c.sideLength(-1), 10);
    EXPECT_FLOAT_EQ(c.perimeter(), 40);
    EXPECT_NEAR(c.angleCos(7), 0, 1e-6);
}

// After rotateVertices(1), the old corner 1 at (20, 0) comes first, so side 4 now closes the loop
// from (0, 0) to (20, 0). On an empty list, side lengths and the perimeter read 0 for any index.
TEST(SShapeContext, CachesFollowEveryChangeOfTheCorners)
{
    SShapeContext c(SQUARE, 1, 160, nullptr);
    EXPECT_FLOAT_EQ(c.sideLength(0), 10);
    c.setVertex(1, PointF(20, 0));
    EXPECT_FLOAT_EQ(c.sideLength(0), 20);
    c.appendVertex(PointF(-5, 5));
    EXPECT_EQ(c.vertexCount(), 5u);
    EXPECT_NEAR(c.sideLength(4), std::hypot(5.0f, 5.0f), 1e-5);
    c.rotateVertices(1);
    EXPECT_EQ(c.vertex(0).x, 20);
    EXPECT_FLOAT_EQ(c.sideLength(4), 20);
    c.insertVertex(0, PointF(30, 0));
    EXPECT_EQ(c.vertex(0).x, 30);
    EXPECT_EQ(c.vertex(1).x, 20);
    c.clearVertices();
    EXPECT_EQ(c.vertexCount(), 0u);
    EXPECT_FLOAT_EQ(c.perimeter(), 0);
    EXPECT_FLOAT_EQ(c.sideLength(3), 0);
}

// The counter-clockwise square turns left by a right angle at each corner, a sine of 1. Clearing
// the forward flag makes the same turns read as concave.
TEST(SShapeContext, TurnsAndDegenerateCorners)
{
    SShapeContext c(SQUARE, 1, 160, nullptr);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(c.isConvexAt(i));
        EXPECT_NEAR(c.turnSine(i), 1, 1e-6);
    }
    EXPECT_TRUE(c.isConvex());
    c.setForward(false);
    EXPECT_TRUE(c.isConcaveAt(0));

    // A dent makes one corner concave and the polygon not convex.
    SShapeContext dent({PointF(0, 0), PointF(10, 0), PointF(5, 3), PointF(10, 10), PointF(0, 10)}, 1, 160, nullptr);
    EXPECT_TRUE(dent.isConcaveAt(2));
    EXPECT_FALSE(dent.isConvex());

    // A corner on its neighbour: cosine 1, turn sine undefined.
    SShapeContext doubled({PointF(0, 0), PointF(0, 0), PointF(10, 0)}, 1, 160, nullptr);
    EXPECT_FLOAT_EQ(doubled.angleCos(0), 1);
    EXPECT_TRUE(std::isnan(doubled.turnSine(0)));

    SShapeContext empty;
    EXPECT_TRUE(std::isnan(empty.turnSine(0)));
    EXPECT_FLOAT_EQ(empty.angleCos(0), 1);
    EXPECT_FALSE(empty.isConvexAt(0));
    EXPECT_EQ(empty.centroid().x, 0);
}

// Marks outside the stored range, negative ones included, read 0, and setMark(9, 4) fills marks 2
// and 3 with 0 to reach index 4. The cursor returns its current index and then steps, so after 0
// and 1 it stands at 2 and walks back once the direction flips.
TEST(SShapeContext, MarksCursorAndCentroid)
{
    SShapeContext c(SQUARE, 0.5f, 0, nullptr);
    EXPECT_EQ(c.mark(0), 0);
    c.setMark(3);
    c.setMark(7);
    c.setMark(9, 4);
    EXPECT_EQ(c.markCount(), 5u);
    EXPECT_EQ(c.mark(1), 7);
    EXPECT_EQ(c.mark(2), 0);
    EXPECT_EQ(c.mark(4), 9);
    EXPECT_EQ(c.mark(-1), 0);
    EXPECT_EQ(c.mark(5), 0);
    c.clearMarks();
    EXPECT_EQ(c.markCount(), 0u);

    EXPECT_EQ(c.nextIndex(), 0);
    EXPECT_EQ(c.nextIndex(), 1);
    c.setForward(false);
    EXPECT_EQ(c.nextIndex(), 2);
    EXPECT_EQ(c.nextIndex(), 1);

    EXPECT_FLOAT_EQ(c.centroid().x, 5);
    EXPECT_FLOAT_EQ(c.centroid().y, 5);
    EXPECT_TRUE(c.getPoints().empty());
    EXPECT_EQ(c.getFigure(), nullptr);
    EXPECT_EQ(c.getType(), Vek::Recognition::Unknown);
}

// The drawn square is the ideal one turned by 30° (0.5235988 radians) and moved by (50, -7).
TEST(AlignToVertices, TurnsAndMovesOntoTheDrawnCornersWithoutScaling)
{
    // The ideal square turned by 30° and moved: alignment takes it back exactly.
    const float a = 0.5235988f;
    PointFVector drawn;
    for (const PointF& p : SQUARE)
        drawn.push_back(PointF(p.x * std::cos(a) - p.y * std::sin(a) + 50, p.x * std::sin(a) + p.y * std::cos(a) - 7));
    PointFVector corners = SQUARE;
    alignToVertices(corners, drawn);
    EXPECT_THAT(corners, PointsNear(drawn, 1e-4));

    // A smaller square keeps its size: only its centre and turn follow.
    PointFVector small = {PointF(0, 0), PointF(2, 0), PointF(2, 2), PointF(0, 2)};
    alignToVertices(small, SQUARE);
    EXPECT_NEAR(small[0].distanceTo(small[1]), 2, 1e-5);
    EXPECT_NEAR((small[0].x + small[2].x) / 2, 5, 1e-5);

    // Counts that differ: nothing happens.
    PointFVector three = {PointF(0, 0), PointF(1, 0), PointF(0, 1)};
    alignToVertices(three, SQUARE);
    EXPECT_EQ(three[1].x, 1);

    // All corners on the centroid: no rotation can be read, only the move applies.
    PointFVector point = {PointF(1, 1), PointF(1, 1), PointF(1, 1), PointF(1, 1)};
    alignToVertices(point, SQUARE);
    EXPECT_FLOAT_EQ(point[0].x, 5);
    EXPECT_FLOAT_EQ(point[3].y, 5);
}

} // namespace
