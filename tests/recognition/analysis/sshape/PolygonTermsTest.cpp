/*
 * Exercises the polygon helpers that the single-stroke analyzers build on, using small hand-made
 * figures whose answers can be worked out by eye. Most tests list named cases in a table and
 * stream each name into its expectation, so a failing row identifies itself. The checks cover
 * corners that turn against the majority, the cosine at a corner, strict separation by a line, a
 * frame that turns points into distances and back, and how evenly corners and sides are spread,
 * including empty, coincident and NaN input.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "recognition/analysis/sshape/PolygonTerms.h"
#include "support/GeometryMatchers.h"

using Vek::PointF;
using Vek::PointFVector;
using namespace Vek::Recognition::SShape;
using Vek::Testing::PointNear;

namespace {

// Wraps a bare corner list in a context with the same trailing arguments the other tests use, so
// only the corners vary between cases.
SShapeContext corners(const PointFVector& v) { return SShapeContext(v, 1, 160, nullptr); }

// The L is counter-clockwise with (10, 10) its only inward corner, index 3, and listed from the
// other end that corner sits at index 2. In the bow tie, corners 0 and 3 turn one way while 1 and
// 2 turn the other, two against two.
TEST(MinorityCorners, TheRarerTurnInCornerOrder)
{
    const struct {
        const char* name;
        PointFVector corners;
        IndexVector expected;
    } cases[] = {
        {"convex pentagon", {PointF(0, 0), PointF(10, 0), PointF(12, 8), PointF(5, 12), PointF(-2, 8)}, {}},
        {"L, either winding",
         {PointF(0, 0), PointF(20, 0), PointF(20, 10), PointF(10, 10), PointF(10, 20), PointF(0, 20)}, {3}},
        {"L drawn the other way",
         {PointF(0, 20), PointF(10, 20), PointF(10, 10), PointF(20, 10), PointF(20, 0), PointF(0, 0)}, {2}},
        // A bow tie turns two ways twice each: the non-negative group.
        {"bow tie", {PointF(0, 0), PointF(10, 10), PointF(10, 0), PointF(0, 10)}, {0, 3}},
        {"none", {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(minorityCorners(corners(c.corners)), c.expected) << c.name;
}

// A right angle gives 0, a straight line gives -1 and 45° gives √2/2. When the middle point
// coincides with a neighbour, exactly or within float noise, the result is 1 rather than a
// division by zero.
TEST(ThreePointCos, AngleAtTheMiddlePointAndCoincidingPoints)
{
    EXPECT_NEAR(threePointCos(PointF(10, 0), PointF(0, 0), PointF(0, 10)), 0, 1e-6);
    EXPECT_NEAR(threePointCos(PointF(10, 0), PointF(0, 0), PointF(-10, 0)), -1, 1e-6);
    EXPECT_NEAR(threePointCos(PointF(10, 0), PointF(0, 0), PointF(10, 10)), 0.70710678f, 1e-6);
    EXPECT_EQ(threePointCos(PointF(1, 1), PointF(1, 1), PointF(5, 0)), 1.0f);
    EXPECT_EQ(threePointCos(PointF(5, 0), PointF(1, 1), PointF(1, 1 + 1e-7f)), 1.0f);  // fuzzy equal
}

// The line runs along y = 0. A true result needs every point of p strictly on one side and every
// point of q strictly on the other, so a point on the line or a list split across it fails, while
// an empty list adds no condition.
TEST(Separates, StrictlyOppositeSidesOfTheLine)
{
    const PointF a(0, 0), b(10, 0);
    const struct {
        const char* name;
        PointFVector p, q;
        bool expected;
    } cases[] = {
        {"opposite", {PointF(1, 1)}, {PointF(2, -1), PointF(8, -3)}, true},
        {"same side", {PointF(1, 1)}, {PointF(2, 1)}, false},
        {"split list", {PointF(1, 1)}, {PointF(2, -1), PointF(3, 1)}, false},
        {"a point on the line", {PointF(5, 0)}, {PointF(2, -1)}, false},
        {"empty against one side", {PointF(1, 1), PointF(4, 2)}, {}, true},
        {"empty against a point on the line", {PointF(1, 1), PointF(4, 0)}, {}, false},
        {"both empty", {}, {}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(separates(a, b, c.p, c.q), c.expected) << c.name;
}

// For (7, 3), w is its distance 3 from the axis y = 0 and l is its distance 3 from the cross line
// x = 4. The side flags record which side of each line the point lies on, which is what lets
// rebuild undo describe exactly.
TEST(AxisFrame, DescribesAndRebuildsCorners)
{
    // Axis from (0, 0) toward (10, 0); cross line through (4, 0).
    const AxisFrame frame(PointF(0, 0), PointF(10, 0), PointF(4, 0));
    ASSERT_TRUE(frame.valid());
    const FrameCorner k = frame.describe(PointF(7, 3));
    EXPECT_NEAR(k.w, 3, 1e-5);
    EXPECT_NEAR(k.l, 3, 1e-5);
    EXPECT_NE(k.sideW, frame.describe(PointF(7, -3)).sideW);
    EXPECT_NE(k.sideL, frame.describe(PointF(1, 3)).sideL);
    for (const PointF& p : {PointF(7, 3), PointF(-2, 5), PointF(4, -1), PointF(13, -8)})
        EXPECT_THAT(frame.rebuild(frame.describe(p)), PointNear(p, 1e-4f));
    // Positive distances from this axis lie toward +y; the cross line is x = 4.
    FrameCorner moved;
    moved.w = 1;
    moved.sideW = 1;
    EXPECT_THAT(frame.rebuild(moved), PointNear(PointF(4, 1), 1e-4f));
}

TEST(AxisFrame, CoincidingAxisPointsGiveNoFrame)
{
    // The distances would divide by √(a² + b²) = 0.
    const AxisFrame frame(PointF(3, 3), PointF(3, 3), PointF(0, 0));
    EXPECT_FALSE(frame.valid());
    EXPECT_FALSE(frame.rebuild(frame.describe(PointF(1, 1))).isValid());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(AxisFrame(PointF(nan, 0), PointF(1, 1), PointF(0, 0)).valid());
}

// Every square corner lies √200 from the centre, so even a tolerance of 0 passes and the first of
// the equal corners is reported as closest. Pulling one corner out to (30, -10) spreads the
// distances past 5 but not past 20.
TEST(RadialRegularity, CornersNearTheMeanRadius)
{
    const PointFVector square = {PointF(-10, -10), PointF(10, -10), PointF(10, 10), PointF(-10, 10)};
    int closest = -1;
    EXPECT_TRUE(radiallyRegular(square, 0, &closest));  // deviations below 1e-4 never fail
    EXPECT_EQ(closest, 0);
    const PointFVector pulled = {PointF(-10, -10), PointF(30, -10), PointF(10, 10), PointF(-10, 10)};
    EXPECT_FALSE(radiallyRegular(pulled, 5));
    EXPECT_TRUE(radiallyRegular(pulled, 20));
    EXPECT_FALSE(radiallyRegular({}, 100));
    EXPECT_FALSE(radiallyRegular({PointF(std::nanf(""), 0), PointF(1, 1)}, 100));
}

// Sides 30, 10, 30, 10 have a mean of 20 and each lies 10 from it, giving a variation of 0.5 and a
// shortest-to-longest ratio of 10/30. Four coinciding corners have no length to divide by, so the
// call returns false.
TEST(SideSpread, VariationAndShortestToLongest)
{
    float variation = -1, ratio = -1;
    ASSERT_TRUE(sideSpread({PointF(0, 0), PointF(10, 0), PointF(10, 10), PointF(0, 10)}, variation, ratio));
    EXPECT_NEAR(variation, 0, 1e-6);
    EXPECT_NEAR(ratio, 1, 1e-6);
    ASSERT_TRUE(sideSpread({PointF(0, 0), PointF(30, 0), PointF(30, 10), PointF(0, 10)}, variation, ratio));
    EXPECT_NEAR(variation, 0.5f, 1e-6);
    EXPECT_NEAR(ratio, 1.0f / 3, 1e-6);
    EXPECT_FALSE(sideSpread(PointFVector(4, PointF(2, 2)), variation, ratio));
}

} // namespace
