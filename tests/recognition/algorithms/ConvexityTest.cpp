/*
 * Checks the convexity predicates on a unit square and on a dart whose vertex (2, 1) turns the
 * other way. It also checks that listing the square's corners in the opposite order changes what
 * isCounterClockwise reports.
 */
#include <gtest/gtest.h>

#include "recognition/algorithms/Convexity.h"

using namespace Vek;
using namespace Vek::RecognitionAlgorithms;

namespace {

TEST(ConvexityTest, PolygonsAndOrientation)
{
    const PointFVector square = {PointF(0, 0), PointF(1, 0), PointF(1, 1), PointF(0, 1)};
    const PointFVector dart = {PointF(0, 0), PointF(2, 1), PointF(4, 0), PointF(2, 3)};
    EXPECT_TRUE(isConvexPolygon(square, {0, 1, 2, 3}, 0.01f, true));
    EXPECT_FALSE(isConvexPolygon(dart, {0, 1, 2, 3}, 0.01f, true));
    EXPECT_TRUE(isConvexPolygon(dart, {0, 1, 2}, 0.01f, true));  // fewer than four
    EXPECT_TRUE(isStarConvex(square, {0, 1, 2, 3}, 0.01f));
    EXPECT_TRUE(isCounterClockwise(square));
    EXPECT_FALSE(isCounterClockwise({PointF(0, 0), PointF(0, 1), PointF(1, 1), PointF(1, 0)}));
}

} // namespace
