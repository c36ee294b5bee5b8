#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>

#include "beautifier/ShapeTransformer.h"
#include "geometry/Constants.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::Beautifier;
using Vek::Testing::PointNear;
using Vek::Testing::PointsNear;

namespace {

TEST(ShapeTransformerTest, IdentityChangesNothing)
{
    PointFVector points{PointF(3, 4), PointF(-7, 2)};
    ShapeTransformer().apply(points);
    EXPECT_THAT(points, PointsNear(PointFVector{PointF(3, 4), PointF(-7, 2)}, 0));
}

TEST(ShapeTransformerTest, MovesThenScalesAboutThePivot)
{
    const ShapeTransformer t(PointF(10, 0), 2, 3, PointF(10, 0));
    EXPECT_THAT(t.apply(PointF(0, 0)), PointNear(PointF(10, 0), 1e-6));
    EXPECT_THAT(t.apply(PointF(1, 1)), PointNear(PointF(12, 3), 1e-6));
}

TEST(ShapeTransformerTest, TurnsLevelScalesAndTurnsBack)
{
    // A segment at 90° (downwards in y-down drawing coordinates): the first turn by −π/2
    // lays it along +x and x is doubled; the second turn, applied negated, takes the level
    // segment onto the reference edge: back down for an edge at 90° (angle −π/2), up for
    // one whose angle is +π/2.
    const ShapeTransformer down(PointF(), 2, 1, PointF(), -HALF_PI_F, -HALF_PI_F);
    EXPECT_THAT(down.apply(PointF(0, 10)), PointNear(PointF(0, 20), 1e-5));
    const ShapeTransformer up(PointF(), 2, 1, PointF(), -HALF_PI_F, HALF_PI_F);
    EXPECT_THAT(up.apply(PointF(0, 10)), PointNear(PointF(0, -20), 1e-5));
    // A turn within 5 machine epsilons of 0 turns nothing.
    const ShapeTransformer tiny(PointF(), 1, 1, PointF(), 4 * FLT_EPSILON, 0);
    EXPECT_THAT(tiny.apply(PointF(1000, 0)), PointNear(PointF(1000, 0), 0));
}

} // namespace
