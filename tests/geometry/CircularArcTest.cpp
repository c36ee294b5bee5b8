/*
 * Checks that CircularArc, built from a start, a middle and an end point, finds the circle through
 * them, its radius and an apex on the middle point's side. When no circle exists it falls back to
 * an infinite centre and an FLT_MAX radius. arcLength gives the length along that arc, or the
 * straight length when the points are collinear.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "geometry/CircularArc.h"
#include "support/GeometryMatchers.h"

using Vek::PointF;
using Vek::Recognition::CircularArc;
using Vek::Recognition::arcLength;
using Vek::Testing::FuzzyEquals;
using Vek::Testing::PointNear;

namespace {

const float kPi = 3.14159265f;

TEST(CircularArcTest, HalfCircleThroughThreePoints)
{
    // Chords of 2 and of a quarter: a short chord is still a chord.
    for (float r : {1.0f, 0.125f}) {
        SCOPED_TRACE(r);
        // All three points lie on the circle of radius r about the origin, so here the apex is the
        // middle point itself.
        const CircularArc arc(PointF(r, 0), PointF(0, -r), PointF(-r, 0));
        EXPECT_THAT(arc.centre, PointNear(PointF(0, 0), 1e-6f));
        EXPECT_NEAR(arc.radius, r, 1e-6f);
        EXPECT_THAT(arc.apex, PointNear(PointF(0, -r), 1e-6f));
        EXPECT_NEAR(arcLength(arc.start, arc.middle, arc.end), kPi * r, 1e-5f);
    }
}

TEST(CircularArcTest, ApexFollowsTheMiddlePointsSide)
{
    const CircularArc arc(PointF(1, 0), PointF(0, 1), PointF(-1, 0));
    // The ends are the same as above, but the middle point is on the +y side, so the apex moves to
    // it.
    EXPECT_THAT(arc.apex, PointNear(PointF(0, 1), 1e-6f));
}

TEST(CircularArcTest, CollinearPointsHaveNoCircle)
{
    const CircularArc arc(PointF(0, 0), PointF(1, 1), PointF(3, 3));
    EXPECT_FALSE(arc.hasCentre());
    EXPECT_THAT(arc.centre, FuzzyEquals(PointF::infinitePoint()));
    EXPECT_EQ(arc.radius, FLT_MAX);
    // With no circle, the apex is the midpoint of start and end: (0 + 3) / 2 = 1.5 on each axis.
    EXPECT_THAT(arc.apex, PointNear(PointF(1.5f, 1.5f), 1e-6f));
    // sqrt(18) is the straight distance from (0,0) to (3,3).
    EXPECT_NEAR(arcLength(PointF(0, 0), PointF(1, 1), PointF(3, 3)), std::sqrt(18.0f), 1e-5f);
}

TEST(CircularArcTest, InfinitePointGivesNoCircle)
{
    const CircularArc arc(PointF(0, 0), PointF::infinitePoint(), PointF(3, 3));
    EXPECT_FALSE(arc.hasCentre());
    EXPECT_EQ(arc.radius, FLT_MAX);
}

TEST(CircularArcTest, FarSideMiddlePointTakesTheLargerArc)
{
    // Start and end a quarter turn apart; the middle point lies on the other three quarters.
    const float c = std::sqrt(0.5f);
    const PointF s(1, 0), e(0, 1), farMiddle(-c, -c), nearMiddle(c, c);
    EXPECT_NEAR(arcLength(s, nearMiddle, e), kPi / 2, 1e-5f);
    // Three quarters of the unit circle: 2π − π/2 = 3π/2, about 4.712.
    EXPECT_NEAR(arcLength(s, farMiddle, e), 2 * kPi - kPi / 2, 1e-4f);
}

TEST(CircularArcTest, LengthScalesWithTheRadius)
{
    const float r = 50;
    EXPECT_NEAR(arcLength(PointF(r, 0), PointF(0, -r), PointF(-r, 0)), kPi * r, 1e-3f);
}

} // namespace
