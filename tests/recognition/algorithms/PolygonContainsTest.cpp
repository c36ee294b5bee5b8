#include <gtest/gtest.h>

#include <cmath>

#include "recognition/algorithms/PolygonContains.h"

using namespace Vek;
using namespace Vek::RecognitionAlgorithms;

namespace {

TEST(PolygonContainsTest, InsideOutsideAndThroughVertices)
{
    const PointFVector square = {PointF(0, 0), PointF(10, 0), PointF(10, 10), PointF(0, 10)};
    EXPECT_TRUE(polygonContains(square, PointF(5, 5)));
    EXPECT_FALSE(polygonContains(square, PointF(15, 5)));
    // The 0° ray runs through the vertex (10, 5): it turns and still counts right.
    const PointFVector diamond = {PointF(5, 0), PointF(10, 5), PointF(5, 10), PointF(0, 5)};
    EXPECT_TRUE(polygonContains(diamond, PointF(5, 5)));
    EXPECT_FALSE(polygonContains(diamond, PointF(1, 1)));
    EXPECT_FALSE(polygonContains(square, PointF(NAN, 5)));
    // Three corners are the fewest that enclose anything.
    const PointFVector triangle = {PointF(0, 0), PointF(10, 0), PointF(5, 10)};
    EXPECT_TRUE(polygonContains(triangle, PointF(5, 3)));
    EXPECT_FALSE(polygonContains(triangle, PointF(1, 8)));
    EXPECT_FALSE(polygonContains({PointF(0, 0), PointF(10, 10)}, PointF(5, 5)));
}

} // namespace
