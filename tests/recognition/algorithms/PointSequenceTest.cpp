/*
 * Tests the small geometric helpers the recognisers build on: tangent angles, turn signs and
 * length ratios, quadratic roots, simplification to breakpoint indexes, residuals, convexity, the
 * convex hull, resampling, point-in-polygon and segment tests. Most cases use tiny exact figures
 * whose answers can be worked out by hand. A few large inputs, a 200000-point zig-zag and a
 * 100000-point ring, check that long runs complete.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/algorithms/ConvexHull.h"
#include "recognition/algorithms/Convexity.h"
#include "recognition/algorithms/PolygonContains.h"
#include "recognition/algorithms/Resampling.h"
#include "recognition/algorithms/Residuals.h"
#include "recognition/algorithms/SegmentTests.h"
#include "recognition/algorithms/Simplification.h"

using namespace Vek;
using namespace Vek::RecognitionAlgorithms;

namespace {

const float kPi = 3.14159265f;

TEST(TangentAngleTest, CoversTheFullTurn)
{
    EXPECT_NEAR(tangentAngle(PointF(0, 0), PointF(1, 0)), 0.0f, 1e-6f);
    // (−1, −1e-3) lies just below the negative x axis, so its angle is π + 1e-3 within [0, 2π).
    EXPECT_NEAR(tangentAngle(PointF(0, 0), PointF(-1, -1e-3f)), kPi + 1e-3f, 1e-4f);
    // (1, −1) points at −π/4, which is reported as 7π/4.
    EXPECT_NEAR(tangentAngle(PointF(0, 0), PointF(1, -1)), 7 * kPi / 4, 1e-5f);
    // A vertical step is decided by the sign of dy alone.
    EXPECT_NEAR(tangentAngle(PointF(5, 5), PointF(5, 9)), kPi / 2, 1e-6f);
    EXPECT_NEAR(tangentAngle(PointF(5, 5), PointF(5, 1)), 3 * kPi / 2, 1e-6f);
    // A zero step is expected to give 3π/2, the same as a downward step.
    EXPECT_NEAR(tangentAngle(PointF(5, 5), PointF(5, 5)), 3 * kPi / 2, 1e-6f);
    // Tiny negative angles stay below 2π.
    EXPECT_LT(tangentAngle(PointF(0, 0), PointF(1, -1e-9f)), 2 * kPi);
}

TEST(BasicFunctionsTest, TurnSignAndComparableLengths)
{
    // A value equal to the tolerance 0.1 counts as no turn and gives 0.
    EXPECT_EQ(turnSign(0.5f, 0.1f), 1);
    EXPECT_EQ(turnSign(-0.5f, 0.1f), -1);
    EXPECT_EQ(turnSign(0.1f, 0.1f), 0);
    // The cases show that the smaller length over the larger must reach the ratio: 1/4 passes at
    // 0.25 but 1/5 does not, and order does not matter. A ratio above 1, a negative length or a
    // negative ratio is refused, while two zero lengths pass.
    struct Case {
        float a, b, ratio;
        bool expected;
    } cases[] = {{1, 4, 0.25f, true}, {1, 5, 0.25f, false}, {4, 1, 0.25f, true}, {1, 1, 1.5f, false},
                 {-1, 1, 0.5f, false}, {0, 0, 0.5f, true}, {1, 2, -0.1f, false}};
    for (const Case& c : cases)
        EXPECT_EQ(comparableLengths(c.a, c.b, c.ratio), c.expected) << c.a << " " << c.b << " " << c.ratio;
}

TEST(BasicFunctionsTest, AngleBetweenVectorsTurnsTowardsPositiveAngles)
{
    const float nan = std::nanf("");
    // The angle runs anticlockwise from u to v within [0, 2π): (1, 0) to (0, −1) gives 3π/2, not
    // −π/2. A zero or NaN vector gives 0.
    struct Case {
        PointF u, v;
        float expected;
    } cases[] = {
        {PointF(1, 0), PointF(0, 1), kPi / 2},
        {PointF(1, 0), PointF(0, -1), 3 * kPi / 2},
        {PointF(0, 1), PointF(1, 0), 3 * kPi / 2},
        {PointF(1, 0), PointF(-1, 0), kPi},
        {PointF(2, 2), PointF(-3, 3), kPi / 2},  // lengths do not matter
        {PointF(1, 0), PointF(5, 0), 0},
        {PointF(1, 0), PointF(1, -1e-9f), 0},    // within the tolerance of the same direction
        {PointF(0, 0), PointF(0, 1), 0},         // no direction
        {PointF(nan, 0), PointF(0, 1), 0},
    };
    for (const Case& c : cases) {
        const float a = angleBetweenVectors(c.u, c.v);
        EXPECT_NEAR(a, c.expected, 1e-5f) << "(" << c.u.x << ", " << c.u.y << ") to (" << c.v.x << ", " << c.v.y << ")";
        EXPECT_LT(a, 2 * kPi);
    }
}

TEST(BasicFunctionsTest, QuadraticRoots)
{
    // x² − 4 has roots −2 and 2, returned in ascending order.
    std::vector<double> r = quadraticRoots(1, 0, -4);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_DOUBLE_EQ(r[0], -2);
    EXPECT_DOUBLE_EQ(r[1], 2);
    r = quadraticRoots(-1, 0, 4);  // negative leading term: still ascending
    ASSERT_EQ(r.size(), 2u);
    EXPECT_LT(r[0], r[1]);
    // A double root is reported once, (1, 0, 1) has no real roots, 2x − 4 gives the single root 2,
    // and a nonzero constant gives none.
    EXPECT_EQ(quadraticRoots(1, 2, 1).size(), 1u);
    EXPECT_TRUE(quadraticRoots(1, 0, 1).empty());
    r = quadraticRoots(0, 2, -4);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_DOUBLE_EQ(r[0], 2);
    EXPECT_TRUE(quadraticRoots(0, 0, 1).empty());
}

TEST(SimplificationTest, FarthestFromSegmentRefusals)
{
    const PointFVector p = {PointF(0, 0), PointF(1, 2), PointF(2, 5), PointF(3, 0)};
    // Against the chord along the x axis, (1, 2) lies 2 away and (2, 5) lies 5 away, so index 2 is
    // farthest; a tolerance of 6 exceeds 5 and gives NO_INDEX.
    EXPECT_EQ(farthestFromSegment(p, 0, 0, 3), 2u);
    EXPECT_EQ(farthestFromSegment(p, 6, 0, 3), NO_INDEX);   // below the tolerance
    EXPECT_EQ(farthestFromSegment(p, -1, 0, 3), NO_INDEX);  // negative tolerance
    EXPECT_EQ(farthestFromSegment(p, 0, 0, 1), NO_INDEX);   // no interior point
    EXPECT_EQ(farthestFromSegment(p, 0, 0, 4), NO_INDEX);   // out of range
    // Coinciding ends: distance to the start.
    const PointFVector loop = {PointF(0, 0), PointF(1, 0), PointF(3, 0), PointF(0, 0)};
    // The ends coincide at (0, 0), so distances are measured to that point; (3, 0) lies 3 away, at
    // index 2.
    EXPECT_EQ(farthestFromSegment(loop, 0, 0, 3), 2u);
    // The foot outside the segment: distance to the nearer end.
    const PointFVector outside = {PointF(0, 0), PointF(-4, 0.5f), PointF(1, 2), PointF(2, 0)};
    // The foot of (−4, 0.5) falls before (0, 0), so it is measured to that end, about 4.03, which
    // beats (1, 2) at 2.
    EXPECT_EQ(farthestFromSegment(outside, 0, 0, 3), 1u);
}

TEST(SimplificationTest, SimplifyIndexes)
{
    // Two points keep both indexes, one point keeps its own, and an empty input gives nothing.
    EXPECT_EQ(simplifyIndexes({PointF(0, 0), PointF(1, 1)}, 0.1f), (SizeTVector{0, 1}));
    EXPECT_EQ(simplifyIndexes({PointF(0, 0)}, 0.1f), (SizeTVector{0}));
    EXPECT_TRUE(simplifyIndexes({}, 0.1f).empty());
    // An L of 11 samples along x and 10 upward; a tolerance of 0.5 keeps the two ends and the
    // corner, indexes 0, 10 and 20.
    PointFVector l;
    for (int i = 0; i <= 10; ++i)
        l.push_back(PointF(float(i), 0));
    for (int i = 1; i <= 10; ++i)
        l.push_back(PointF(10, float(i)));
    EXPECT_EQ(simplifyIndexes(l, 0.5f), (SizeTVector{0, 10, 20}));
    // A long run does not need recursion depth.
    PointFVector zig;
    // Every sample lies within 1 of the chord, under the tolerance of 2, so only the two ends
    // remain.
    for (int i = 0; i < 200000; ++i)
        zig.push_back(PointF(float(i), float(i % 2)));
    EXPECT_EQ(simplifyIndexes(zig, 2.0f).size(), 2u);
}

TEST(SimplificationTest, MoveBreakpointsAndDuplicates)
{
    const PointFVector p = {PointF(0, 0), PointF(1, 1), PointF(2, 3), PointF(3, 1), PointF(4, 0)};
    // The inner breakpoint 1 is expected to move to index 2, the peak (2, 3), while the ends stay.
    EXPECT_EQ(moveBreakpoints(p, {0, 1, 4}), (SizeTVector{0, 2, 4}));
    const PointFVector d = {PointF(1, 1), PointF(1, 1), PointF(2, 2), PointF(1, 1), PointF(1, 1 + 1e-7f)};
    // Three points are expected to remain: (1, 1), (2, 2), (1, 1). The later return to (1, 1) is
    // kept because it is not consecutive, while the point 1e-7 above it is dropped as a repeat.
    EXPECT_EQ(removeConsecutiveDuplicates(d).size(), 3u);
}

TEST(ResidualsTest, LineAngleArcAndPolyline)
{
    const PointFVector p = {PointF(0, 1), PointF(1, -1), PointF(2, 2)};
    // The distances 1, 1 and 2 from the x axis add up to 4.
    EXPECT_NEAR(lineResidual(LineF(PointF(0, 0), PointF(5, 0)), p), 4.0f, 1e-5f);
    const Corner corner(PointF(0, 0), PointF(10, 0), PointF(10, 10));
    const PointFVector run = {PointF(0, 0), PointF(5, 1), PointF(9, 3), PointF(10, 10)};
    // Each sample is measured to the nearer arm: (5, 1) and (9, 3) are each 1 away, and the end
    // samples lie on the arms.
    EXPECT_NEAR(angleResidual(run, 0, 3, corner), 1.0f + 1.0f, 1e-5f);
    const Recognition::CircularArc arc(PointF(1, 0), PointF(0, 1), PointF(-1, 0));
    const PointFVector ring = {PointF(2, 0), PointF(0, 0.5f), PointF(-1, 0)};
    // On the unit circle, (2, 0) lies 1 off, (0, 0.5) lies 0.5 off and (−1, 0) lies on it, giving
    // 1.5.
    EXPECT_NEAR(arcResidual(arc, ring, 0, 2), 1.5f, 1e-5f);
    const Recognition::CircularArc none(PointF(0, 0), PointF(1, 1), PointF(2, 2));
    // Three collinear points define no circle, so the residual is FLT_MAX.
    EXPECT_EQ(arcResidual(none, ring, 0, 2), FLT_MAX);
    const PointFVector poly = {PointF(0, 0), PointF(1, 1), PointF(2, 0), PointF(3, 2), PointF(4, 0)};
    // (1, 1) lies 1 from the first segment and (3, 2) lies 2 from the second, giving 3.
    EXPECT_NEAR(polylineResidual(poly, {0, 2, 4}), 3.0f, 1e-5f);
    EXPECT_NEAR(polylineResidual({PointF(0, 0), PointF(1, 1), PointF(0, 0)}, {0, 2}), 0.0f, 0.0f);
}

TEST(ConvexityTest, PolygonsAndOrientation)
{
    const PointFVector square = {PointF(0, 0), PointF(1, 0), PointF(1, 1), PointF(0, 1)};
    const PointFVector dart = {PointF(0, 0), PointF(2, 1), PointF(4, 0), PointF(2, 3)};
    EXPECT_TRUE(isConvexPolygon(square, {0, 1, 2, 3}, 0.01f, true));
    // The dart's vertex (2, 1) turns the other way from its neighbours.
    EXPECT_FALSE(isConvexPolygon(dart, {0, 1, 2, 3}, 0.01f, true));
    EXPECT_TRUE(isConvexPolygon(dart, {0, 1, 2}, 0.01f, true));  // fewer than four
    EXPECT_TRUE(isStarConvex(square, {0, 1, 2, 3}, 0.01f));
    EXPECT_TRUE(isCounterClockwise(square));
    EXPECT_FALSE(isCounterClockwise({PointF(0, 0), PointF(0, 1), PointF(1, 1), PointF(1, 0)}));
}

TEST(ConvexHullTest, HullAndLongestEdge)
{
    // (2, 1) and (1, 1) lie inside, so the hull is the four outer corners, listed anticlockwise
    // from (0, 0).
    const PointFVector p = {PointF(0, 0), PointF(4, 0), PointF(2, 1), PointF(4, 3), PointF(0, 3), PointF(1, 1)};
    SizeTVector hull = convexHull(p);
    ASSERT_EQ(hull.size(), 4u);
    EXPECT_EQ(hull[0], 0u);
    EXPECT_EQ(hull[1], 1u);
    EXPECT_EQ(hull[2], 3u);
    EXPECT_EQ(hull[3], 4u);
    EXPECT_EQ(convexHull({PointF(0, 0), PointF(1, 1)}), (SizeTVector{0, 1}));
    // For three collinear points only the two ends form the hull.
    EXPECT_EQ(convexHull({PointF(0, 0), PointF(1, 0), PointF(2, 0)}).size(), 2u);
    const std::pair<size_t, size_t> e = longestHullEdge(p);
    // The edges (0, 0)–(4, 0) and (4, 3)–(0, 3) tie at length 4; the first is expected, in either
    // order.
    EXPECT_TRUE((e.first == 0 && e.second == 1) || (e.first == 1 && e.second == 0));
    // A big circle sampled densely: the explicit stack copes.
    PointFVector ring;
    // A hundred thousand samples of radius 1000 that cover almost a full turn.
    for (int i = 0; i < 100000; ++i)
        ring.push_back(PointF(std::cos(i * 0.0001f * 6.2831f) * 1000, std::sin(i * 0.0001f * 6.2831f) * 1000));
    EXPECT_GT(convexHull(ring).size(), 1000u);
}

TEST(ResamplingTest, Polylines)
{
    const PointFVector two = {PointF(0, 0), PointF(10, 0)};
    // Two points resampled with 4 come back as two points.
    EXPECT_EQ(resamplePolyline(two, 4).size(), 2u);
    const PointFVector three = {PointF(0, 0), PointF(4, 0), PointF(8, 0)};
    // A path of length 8 resampled with 4 gives five points spaced 2 apart; a count of 0 leaves
    // the three points as they are.
    const PointFVector r = resamplePolyline(three, 4);
    ASSERT_EQ(r.size(), 5u);
    for (int j = 0; j <= 4; ++j)
        EXPECT_NEAR(r[size_t(j)].x, 2.0f * j, 1e-5f);
    EXPECT_EQ(resamplePolyline(three, 0).size(), 3u);
    // lengths[1] is the distance walked up to point 1, which is 4.
    const CumulativeLengths c = cumulativeLengths(three);
    EXPECT_DOUBLE_EQ(c.total, 8);
    EXPECT_EQ(c.segments.size(), 2u);
    EXPECT_DOUBLE_EQ(c.lengths[1], 4);
}

TEST(PolygonContainsTest, InsideOutsideAndThroughVertices)
{
    const PointFVector square = {PointF(0, 0), PointF(10, 0), PointF(10, 10), PointF(0, 10)};
    EXPECT_TRUE(polygonContains(square, PointF(5, 5)));
    EXPECT_FALSE(polygonContains(square, PointF(15, 5)));
    // The 0° ray runs through the vertex (10, 5): it turns and still counts right.
    const PointFVector diamond = {PointF(5, 0), PointF(10, 5), PointF(5, 10), PointF(0, 5)};
    EXPECT_TRUE(polygonContains(diamond, PointF(5, 5)));
    // (1, 1) lies outside the diamond because |x − 5| + |y − 5| = 8 exceeds 5.
    EXPECT_FALSE(polygonContains(diamond, PointF(1, 1)));
    // A NaN coordinate is never contained.
    EXPECT_FALSE(polygonContains(square, PointF(NAN, 5)));
}

TEST(SegmentTestsTest, CrossingAxesParallelAndEnds)
{
    // Crossing diagonals give 1, disjoint segments give −1, and an end touching the other segment,
    // as (1, 0) does here, gives 0.
    EXPECT_EQ(segmentCrossing(LineF(PointF(0, 0), PointF(2, 2)), LineF(PointF(0, 2), PointF(2, 0))), 1);
    EXPECT_EQ(segmentCrossing(LineF(PointF(0, 0), PointF(1, 1)), LineF(PointF(3, 0), PointF(4, 1))), -1);
    EXPECT_EQ(segmentCrossing(LineF(PointF(0, 0), PointF(2, 0)), LineF(PointF(1, 0), PointF(1, 3))), 0);
    // With tolerance 0.1 a slope of 0.05 counts as horizontal (0), a nearly upright line as
    // vertical (1), and both a diagonal and a zero-length line as neither (2).
    EXPECT_EQ(axisClass(LineF(PointF(0, 0), PointF(10, 0.5f)), 0.1f), 0);
    EXPECT_EQ(axisClass(LineF(PointF(0, 0), PointF(0.5f, -10)), 0.1f), 1);
    EXPECT_EQ(axisClass(LineF(PointF(0, 0), PointF(5, 5)), 0.1f), 2);
    EXPECT_EQ(axisClass(LineF(PointF(1, 1), PointF(1, 1)), 0.1f), 2);
    // Direction does not matter: the second line runs backward with slope 0.04, under 0.1. A
    // zero-length line is never parallel.
    EXPECT_TRUE(areParallel(LineF(PointF(0, 0), PointF(10, 0)), LineF(PointF(5, 1), PointF(0, 1.2f)), 0.1f));
    EXPECT_FALSE(areParallel(LineF(PointF(0, 0), PointF(10, 0)), LineF(PointF(0, 0), PointF(0, 0)), 0.1f));
    const PointFVector p = {PointF(0, 0), PointF(10, 10), PointF(1, 0)};
    // The ends (0, 0) and (1, 0) are 1 apart, which is within 0.1 of the box's size of 10 but not
    // within 0.05.
    EXPECT_TRUE(endsClose(p, RectF(0, 0, 10, 10), 0.1f));
    EXPECT_FALSE(endsClose(p, RectF(0, 0, 10, 10), 0.05f));
    // No points means no ends to be close.
    EXPECT_FALSE(endsClose({}, RectF(0, 0, 10, 10), 1));
}

} // namespace
