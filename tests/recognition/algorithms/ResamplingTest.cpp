/*
 * Checks resamplePolyline and cumulativeLengths on straight polylines whose lengths are easy to
 * work out by hand.
 */
#include <gtest/gtest.h>

#include "recognition/algorithms/Resampling.h"

using namespace Vek;
using namespace Vek::RecognitionAlgorithms;

namespace {

TEST(ResamplingTest, Polylines)
{
    const PointFVector two = {PointF(0, 0), PointF(10, 0)};
    // A two-point input comes back with 2 points even though 4 steps are asked for.
    EXPECT_EQ(resamplePolyline(two, 4).size(), 2u);
    const PointFVector three = {PointF(0, 0), PointF(4, 0), PointF(8, 0)};
    // The 8-long line in 4 steps gives 5 points spaced 2 apart: x = 0, 2, 4, 6, 8.
    const PointFVector r = resamplePolyline(three, 4);
    ASSERT_EQ(r.size(), 5u);
    for (int j = 0; j <= 4; ++j)
        EXPECT_NEAR(r[size_t(j)].x, 2.0f * j, 1e-5f);
    // Zero steps returns the 3 input points.
    EXPECT_EQ(resamplePolyline(three, 0).size(), 3u);
    // One step keeps only the ends.
    const PointFVector ends = resamplePolyline(three, 1);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_FLOAT_EQ(ends[1].x, 8);
    // lengths holds the running length at each point, so lengths[1] is the 4 units up to the
    // middle point; segments has one entry per span.
    const CumulativeLengths c = cumulativeLengths(three);
    EXPECT_DOUBLE_EQ(c.total, 8);
    EXPECT_EQ(c.segments.size(), 2u);
    EXPECT_DOUBLE_EQ(c.lengths[1], 4);
}

} // namespace
