/*
 * Checks segmentCrossing, axisClass, areParallel and endsClose on small hand-placed segments,
 * pinning the return codes and the role of each tolerance argument.
 */
#include <gtest/gtest.h>

#include "recognition/algorithms/SegmentTests.h"

using namespace Vek;
using namespace Vek::RecognitionAlgorithms;

namespace {

TEST(SegmentTestsTest, CrossingAxesParallelAndEnds)
{
    // 1 marks segments that cross, -1 segments that do not meet, and 0 an end lying on the other
    // segment.
    EXPECT_EQ(segmentCrossing(LineF(PointF(0, 0), PointF(2, 2)), LineF(PointF(0, 2), PointF(2, 0))), 1);
    EXPECT_EQ(segmentCrossing(LineF(PointF(0, 0), PointF(1, 1)), LineF(PointF(3, 0), PointF(4, 1))), -1);
    EXPECT_EQ(segmentCrossing(LineF(PointF(0, 0), PointF(2, 0)), LineF(PointF(1, 0), PointF(1, 3))), 0);
    // The second segment's line separates the first one's ends, but not the other way round.
    EXPECT_EQ(segmentCrossing(LineF(PointF(0, 0), PointF(2, 2)), LineF(PointF(0, 1.5f), PointF(-1, 2.5f))), -1);
    // The swapped order gives -1 as well. The line x + y = 1.5 separates (0,0) and (2,2), but y =
    // x leaves both ends of the other segment on one side.
    EXPECT_EQ(segmentCrossing(LineF(PointF(0, 1.5f), PointF(-1, 2.5f)), LineF(PointF(0, 0), PointF(2, 2))), -1);
    // 0 means near horizontal, 1 near vertical and 2 neither. A rise of 0.5 over 10 is within 0.1,
    // and a zero-length segment gets 2.
    EXPECT_EQ(axisClass(LineF(PointF(0, 0), PointF(10, 0.5f)), 0.1f), 0);
    EXPECT_EQ(axisClass(LineF(PointF(0, 0), PointF(0.5f, -10)), 0.1f), 1);
    EXPECT_EQ(axisClass(LineF(PointF(0, 0), PointF(5, 5)), 0.1f), 2);
    EXPECT_EQ(axisClass(LineF(PointF(1, 1), PointF(1, 1)), 0.1f), 2);
    // Opposite directions still count as parallel, while a zero-length segment is parallel to
    // nothing.
    EXPECT_TRUE(areParallel(LineF(PointF(0, 0), PointF(10, 0)), LineF(PointF(5, 1), PointF(0, 1.2f)), 0.1f));
    EXPECT_FALSE(areParallel(LineF(PointF(0, 0), PointF(10, 0)), LineF(PointF(0, 0), PointF(0, 0)), 0.1f));
    const PointFVector p = {PointF(0, 0), PointF(10, 10), PointF(1, 0)};
    // The ends (0,0) and (1,0) are 1 apart. That is within 0.1 of the 10-wide box but not within
    // 0.05 of it. An empty stroke gives false.
    EXPECT_TRUE(endsClose(p, RectF(0, 0, 10, 10), 0.1f));
    EXPECT_FALSE(endsClose(p, RectF(0, 0, 10, 10), 0.05f));
    EXPECT_FALSE(endsClose({}, RectF(0, 0, 10, 10), 1));
}

} // namespace
