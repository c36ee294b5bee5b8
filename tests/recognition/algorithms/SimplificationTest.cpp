/*
 * Tests the polyline simplification helpers: the farthest-point search with its refusals, index
 * simplification, breakpoint moving and duplicate removal. Each test passes small point lists
 * whose answers can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/algorithms/Simplification.h"

using namespace Vek;
using namespace Vek::RecognitionAlgorithms;

namespace {

TEST(SimplificationTest, FarthestFromSegmentRefusals)
{
    // The segment runs from (0,0) to (3,0). The interior points are 2 and 5 away from it, so index
    // 2 wins, and a tolerance of 6 leaves no point.
    const PointFVector p = {PointF(0, 0), PointF(1, 2), PointF(2, 5), PointF(3, 0)};
    EXPECT_EQ(farthestFromSegment(p, 0, 0, 3), 2u);
    EXPECT_EQ(farthestFromSegment(p, 6, 0, 3), NO_INDEX);   // below the tolerance
    EXPECT_EQ(farthestFromSegment(p, -1, 0, 3), NO_INDEX);  // negative tolerance
    EXPECT_EQ(farthestFromSegment(p, 0, 0, 1), NO_INDEX);   // no interior point
    EXPECT_EQ(farthestFromSegment(p, 0, 0, 4), NO_INDEX);   // out of range
    // Coinciding ends: distance to the start.
    const PointFVector loop = {PointF(0, 0), PointF(1, 0), PointF(3, 0), PointF(0, 0)};
    EXPECT_EQ(farthestFromSegment(loop, 0, 0, 3), 2u);
    // The foot outside the segment: distance to the nearer end.
    const PointFVector outside = {PointF(0, 0), PointF(-4, 0.5f), PointF(1, 2), PointF(2, 0)};
    EXPECT_EQ(farthestFromSegment(outside, 0, 0, 3), 1u);
}

TEST(SimplificationTest, SimplifyIndexes)
{
    EXPECT_EQ(simplifyIndexes({PointF(0, 0), PointF(1, 1)}, 0.1f), (SizeTVector{0, 1}));
    EXPECT_EQ(simplifyIndexes({PointF(0, 0)}, 0.1f), (SizeTVector{0}));
    EXPECT_TRUE(simplifyIndexes({}, 0.1f).empty());
    PointFVector l;
    for (int i = 0; i <= 10; ++i)
        l.push_back(PointF(float(i), 0));
    for (int i = 1; i <= 10; ++i)
        l.push_back(PointF(10, float(i)));
    // The L shape bends at index 10, the only point off both straight runs.
    EXPECT_EQ(simplifyIndexes(l, 0.5f), (SizeTVector{0, 10, 20}));
    // A long run does not need recursion depth.
    PointFVector zig;
    // 200000 points zigzag by only 1 unit, which is within a tolerance of 2, so only the two ends
    // remain.
    for (int i = 0; i < 200000; ++i)
        zig.push_back(PointF(float(i), float(i % 2)));
    EXPECT_EQ(simplifyIndexes(zig, 2.0f).size(), 2u);
}

TEST(SimplificationTest, MoveBreakpointsAndDuplicates)
{
    const PointFVector p = {PointF(0, 0), PointF(1, 1), PointF(2, 3), PointF(3, 1), PointF(4, 0)};
    // The interior breakpoint moves from index 1 to index 2, the peak at (2,3).
    EXPECT_EQ(moveBreakpoints(p, {0, 1, 4}), (SizeTVector{0, 2, 4}));
    const PointFVector d = {PointF(1, 1), PointF(1, 1), PointF(2, 2), PointF(1, 1), PointF(1, 1 + 1e-7f)};
    // The last point differs from the one before it only by a tiny y offset and still counts as a
    // duplicate. That leaves (1,1), (2,2), (1,1).
    EXPECT_EQ(removeConsecutiveDuplicates(d).size(), 3u);
}

} // namespace
