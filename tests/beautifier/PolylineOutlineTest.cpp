/*
 * Checks the helpers that turn a point list into outline sides. It covers how many sides an open
 * or closed list has, that each appended side runs from point i to point i + 1 (wrapping to the
 * first point when closed), where side midpoints fall, and that an index past the end gives an
 * invalid point instead of reading out of range.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "beautifier/PolylineOutline.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::Beautifier;
using Vek::Testing::LineNear;
using Vek::Testing::PointNear;

namespace {

// Returns the first n of five fixed corners, so n must be at most 5; the side-count table never
// asks for more.
PointFVector firstPoints(size_t n)
{
    const PointFVector all{PointF(0, 0), PointF(10, 0), PointF(10, 10), PointF(0, 10), PointF(-5, 5)};
    return PointFVector(all.begin(), all.begin() + n);
}

// Open lists have n − 1 sides, closed ones n; no points never gives a side, neither as
// an underflowed count nor as a closing side.
TEST(PolylineOutlineTest, SidesOfOpenAndClosedLists)
{
    struct Case {
        size_t points;
        bool closed;
        size_t sides;
    } cases[] = {{0, false, 0}, {1, false, 0}, {2, false, 1}, {5, false, 4},
                 {0, true, 0},  {1, true, 1},  {2, true, 2},  {5, true, 5}};
    for (const Case& c : cases) {
        const PointFVector p = firstPoints(c.points);
        EXPECT_EQ(sideCount(c.points, c.closed), c.sides) << c.points << (c.closed ? " closed" : " open");
        OutlinePrimitiveVector outline;
        appendSides(p, c.closed, outline);
        ASSERT_EQ(outline.size(), c.sides) << c.points << (c.closed ? " closed" : " open");
        for (size_t i = 0; i < c.sides; ++i) {
            // The modulo joins the closing side back to p[0]. A closed single point gets one side
            // from p[0] to p[0]. With no points c.sides is 0, so the loop never reaches a modulo
            // by zero.
            EXPECT_THAT(outline[i].getLine(), LineNear(LineF(p[i], p[(i + 1) % p.size()]), 0.0)) << i;
            EXPECT_THAT(sideMidpoint(p, i, c.closed), PointNear((p[i] + p[(i + 1) % p.size()]) * 0.5f, 0.0)) << i;
        }
        // Asking for side number c.sides is one past the last side. For an empty list that is
        // index 0, which must still come back invalid.
        EXPECT_FALSE(sideMidpoint(p, c.sides, c.closed).isValid()) << c.points;
    }
}

TEST(PolylineOutlineTest, EqualConsecutivePointsKeepTheirSegment)
{
    // The repeated (4, 4) gives a zero-length middle side that is kept rather than dropped, so
    // four open points still make three sides.
    const PointFVector p{PointF(0, 0), PointF(4, 4), PointF(4, 4), PointF(8, 0)};
    OutlinePrimitiveVector outline;
    appendSides(p, false, outline);
    ASSERT_EQ(outline.size(), 3u);
    EXPECT_THAT(outline[1].getLine().getStartPoint(), PointNear(outline[1].getLine().getEndPoint(), 0.0));
    // Appending keeps what was there.
    appendSides(p, true, outline);
    // Three open sides from the first call plus four closed sides make 7, so appendSides adds to
    // the vector instead of clearing it.
    EXPECT_EQ(outline.size(), 7u);
}

TEST(PolylineOutlineTest, MidpointsOfHugeCoordinatesStayFinite)
{
    // Summing these coordinates before halving would exceed the float range (3e38 + 3.2e38 > about
    // 3.4e38), so a finite midpoint near 3.1e38 shows the mean is found without overflow.
    const PointFVector p{PointF(3e38f, -3e38f), PointF(3.2e38f, -3.2e38f)};
    EXPECT_THAT(sideMidpoint(p, 0, false), PointNear(PointF(3.1e38f, -3.1e38f), 1e31));
    EXPECT_THAT(pointOrMissing(p, 1), PointNear(p[1], 0.0));
    EXPECT_FALSE(pointOrMissing(p, 2).isValid());
}

} // namespace
