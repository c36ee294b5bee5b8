#include "shapepath/PathPointOrder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/GeometryMatchers.h"

namespace Vek {
namespace Recognition {
namespace {

namespace O = PathPointOrder;
using ::testing::ElementsAre;

TEST(PathPointOrderTest, TopVertexCountsNearlyEqualHeightsAsTiesWonByTheLeft)
{
    const PointFVector p = {PointF(50, 10.1f), PointF(20, 10.2f), PointF(90, 10.0f), PointF(0, 10.5f)};
    EXPECT_EQ(O::topVertex(p, 0, 1), 1u);      // 10.2 is within 0.125 of 10.1 and further left
    EXPECT_EQ(O::topVertex(p, 0, 3), 2u);      // 10.0 is higher than that tie by more than 0.125
    EXPECT_EQ(O::topVertex(p, 0, 3, 2), 0u);   // only 0 and 2: 10.0 within 0.125 of 10.1, but right
    EXPECT_EQ(O::topVertex(p, 3, 99), 3u);     // the search stops at the list's end
}

TEST(PathPointOrderTest, LeftmostVertexNeedsTheToleranceToWin)
{
    const PointFVector p = {PointF(10, 50), PointF(10.1f, 20), PointF(9, 90), PointF(10.05f, 49.95f)};
    EXPECT_EQ(O::leftmostVertex(p, {0, 1}), 1u);  // x within 0.125, y higher by more than it
    EXPECT_EQ(O::leftmostVertex(p, {0, 2}), 2u);  // x smaller by at least 0.125
    EXPECT_EQ(O::leftmostVertex(p, {0, 3}), 0u);  // neither wins: the first stays
}

TEST(PathPointOrderTest, StartAndReverseKeepTheCycle)
{
    PointFVector p = {PointF(0, 0), PointF(1, 0), PointF(2, 0), PointF(3, 0)};
    O::startAt(p, 6);
    EXPECT_EQ(p.front(), PointF(2, 0));
    O::reverseTail(p);
    EXPECT_THAT(p, ElementsAre(PointF(2, 0), PointF(1, 0), PointF(0, 0), PointF(3, 0)));
    PointFVector none;
    O::startAt(none, 3);
    EXPECT_TRUE(none.empty());
}

TEST(PathPointOrderTest, AnticlockwiseListsAreTurnedClockwise)
{
    // Screen coordinates: y grows downwards, so left-top → left-bottom → right-bottom turns anticlockwise.
    PointFVector p = {PointF(0, 0), PointF(0, 10), PointF(10, 10), PointF(10, 0)};
    EXPECT_LT(O::signedArea(p), 0);
    O::turnClockwise(p);
    EXPECT_GT(O::turn(p[0], p[1], p[2]), 0);
    EXPECT_GT(O::signedArea(p), 0);
}

TEST(PathPointOrderTest, MostAxisParallelEdgeTriesTheClosingEdgeFirst)
{
    // Every edge axis-parallel: the closing edge wins the tie.
    const PointFVector square = {PointF(0, 0), PointF(10, 0), PointF(10, 10), PointF(0, 10)};
    const O::EdgeChoice any = O::mostAxisParallelEdge(square, 3, true, false);
    EXPECT_EQ(any.first, 3u);
    EXPECT_FALSE(any.horizontal);
    const O::EdgeChoice horizontal = O::mostAxisParallelEdge(square, 3, true, true);
    EXPECT_EQ(horizontal.first, 0u);
    EXPECT_TRUE(horizontal.horizontal);
}

} // namespace
} // namespace Recognition
} // namespace Vek
