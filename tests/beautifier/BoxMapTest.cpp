#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "beautifier/BoxMap.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::Beautifier;
using Vek::Testing::AllPointsFinite;
using Vek::Testing::PointNear;
using Vek::Testing::RectNear;

namespace {

TEST(BoxMapTest, ScalesAndMovesEachAxis)
{
    const BoxMap map(RectF(0, 0, 10, 20), RectF(5, 5, 25, 45));
    EXPECT_THAT(map.map(PointF(0, 0)), PointNear(PointF(5, 5), 1e-6));
    EXPECT_THAT(map.map(PointF(10, 20)), PointNear(PointF(25, 45), 1e-6));
    EXPECT_THAT(map.map(PointF(5, 10)), PointNear(PointF(15, 25), 1e-6));
    // Outside the box the same affine map holds (a callout's tail).
    EXPECT_THAT(map.map(PointF(20, -10)), PointNear(PointF(45, -15), 1e-6));
    EXPECT_THAT(map.map(RectF(0, 0, 5, 10)), RectNear(RectF(5, 5, 15, 25), 1e-6));
}

TEST(BoxMapTest, AxisWithoutExtentIsMovedByTheCentres)
{
    // A vertical line's box has no width: x moves by the offset of the centres (3 → 8).
    const BoxMap vertical(RectF(3, 0, 3, 10), RectF(7, 0, 9, 20));
    EXPECT_THAT(vertical.map(PointF(3, 5)), PointNear(PointF(8, 10), 1e-6));
    // A horizontal line onto a box without height.
    const BoxMap horizontal(RectF(0, 4, 100, 4), RectF(10, 9, 110, 9));
    EXPECT_THAT(horizontal.map(PointF(50, 4)), PointNear(PointF(60, 9), 1e-6));
    // A point's box.
    const BoxMap point(RectF(1, 1, 1, 1), RectF(2, 3, 2, 3));
    EXPECT_THAT(point.map(PointF(1, 1)), PointNear(PointF(2, 3), 1e-6));
    // Onto a box without extent everything collapses onto it, finitely.
    const BoxMap collapse(RectF(0, 0, 10, 10), RectF(4, 0, 4, 10));
    EXPECT_THAT(collapse.map(PointF(10, 5)), PointNear(PointF(4, 5), 1e-6));
}

TEST(BoxMapTest, BoxesNearTheFloatRangeGiveFiniteImages)
{
    const BoxMap map(RectF(-3e38f, -3e38f, 3e38f, 3e38f), RectF(-1e38f, -3e38f, 3e38f, 3.2e38f));
    PointFVector points{PointF(-3e38f, 3e38f), PointF(0, 0), PointF(3e38f, -3e38f)};
    map.map(points);
    EXPECT_THAT(points, AllPointsFinite());
}

} // namespace
