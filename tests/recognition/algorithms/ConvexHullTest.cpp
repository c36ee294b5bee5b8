#include <gtest/gtest.h>

#include <cmath>

#include "recognition/algorithms/ConvexHull.h"

using namespace Vek;
using namespace Vek::RecognitionAlgorithms;

namespace {

TEST(ConvexHullTest, HullAndLongestEdge)
{
    const PointFVector p = {PointF(0, 0), PointF(4, 0), PointF(2, 1), PointF(4, 3), PointF(0, 3), PointF(1, 1)};
    SizeTVector hull = convexHull(p);
    ASSERT_EQ(hull.size(), 4u);
    EXPECT_EQ(hull[0], 0u);
    EXPECT_EQ(hull[1], 1u);
    EXPECT_EQ(hull[2], 3u);
    EXPECT_EQ(hull[3], 4u);
    EXPECT_EQ(convexHull({PointF(0, 0), PointF(1, 1)}), (SizeTVector{0, 1}));
    EXPECT_EQ(convexHull({PointF(0, 0), PointF(1, 0), PointF(2, 0)}).size(), 2u);
    const std::pair<size_t, size_t> e = longestHullEdge(p);
    EXPECT_TRUE((e.first == 0 && e.second == 1) || (e.first == 1 && e.second == 0));
    // A big circle sampled densely: the explicit stack copes.
    PointFVector ring;
    for (int i = 0; i < 100000; ++i)
        ring.push_back(PointF(std::cos(i * 0.0001f * 6.2831f) * 1000, std::sin(i * 0.0001f * 6.2831f) * 1000));
    EXPECT_GT(convexHull(ring).size(), 1000u);
}

} // namespace
