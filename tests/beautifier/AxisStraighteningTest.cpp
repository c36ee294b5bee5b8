#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "beautifier/AxisStraightening.h"
#include "geometry/Constants.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::Beautifier;
using Vek::Testing::AllPointsFinite;
using Vek::Testing::PointNear;
using Vek::Testing::PointsNear;

namespace {

const float FIFTEEN_DEGREES = 0.2617994f;

PointF polar(float length, double degrees)
{
    const double a = toRadians(degrees);
    return PointF(float(length * std::cos(a)), float(length * std::sin(a)));
}

EndExtension extendFirst()
{
    EndExtension e;
    e.first = true;
    return e;
}

TEST(AxisStraighteningTest, FewerThanTwoPointsDoNotRun)
{
    PointFVector none;
    EXPECT_FALSE(straightenToAxes(none, FIFTEEN_DEGREES));
    PointFVector one{PointF(3, 4)};
    EXPECT_FALSE(straightenToAxes(one, FIFTEEN_DEGREES, extendFirst()));
    EXPECT_THAT(one, PointsNear(PointFVector{PointF(3, 4)}, 0));
}

TEST(AxisStraighteningTest, EdgeSnapsOnlyWithinTheTolerance)
{
    // One segment at an angle to the x axis (or to the y axis): within 15° both points
    // go to their mean coordinate, beyond it nothing moves.
    struct Case {
        double degrees;
        bool snaps;
    } cases[] = {{14.9, true}, {15.1, false}, {90 - 14.9, true}, {90 - 15.1, false}, {180 + 14.9, true}};
    for (const Case& c : cases) {
        const PointF end = polar(100, c.degrees);
        PointFVector points{PointF(0, 0), end};
        EXPECT_TRUE(straightenToAxes(points, FIFTEEN_DEGREES));
        const bool vertical = std::fabs(end.y) > std::fabs(end.x);
        PointFVector expected{PointF(0, 0), end};
        if (c.snaps && !vertical)
            expected = {PointF(0, end.y / 2), PointF(end.x, end.y / 2)};
        if (c.snaps && vertical)
            expected = {PointF(end.x / 2, 0), PointF(end.x / 2, end.y)};
        EXPECT_THAT(points, PointsNear(expected, 1e-4)) << c.degrees << "°";
    }
}

TEST(AxisStraighteningTest, SkewedRectangleBecomesAxisParallel)
{
    PointFVector points{PointF(0, 0), PointF(100, 6), PointF(96, 58), PointF(-3, 50)};
    EXPECT_TRUE(straightenToAxes(points, FIFTEEN_DEGREES));
    for (size_t i = 0; i < points.size(); ++i) {
        const PointF& a = points[i];
        const PointF& b = points[(i + 1) % points.size()];
        EXPECT_TRUE(a.x == b.x || a.y == b.y) << "edge " << i << " from (" << a.x << ", " << a.y << ") to (" << b.x
                                              << ", " << b.y << ")";
    }
}

TEST(AxisStraighteningTest, ClosingEdgeOfAnOpenListCounts)
{
    // The last point lies almost level with the first: the edge back to it snaps too.
    PointFVector points{PointF(0, 0), PointF(50, 80), PointF(100, 3)};
    straightenToAxes(points, FIFTEEN_DEGREES);
    EXPECT_EQ(points.front().y, points.back().y);
    EXPECT_THAT(points.front(), PointNear(PointF(0, 1.5f), 1e-5));
}

TEST(AxisStraighteningTest, SnapThatTurnsANeighbourTooFarIsRefused)
{
    // B→C is 4.6° off level, but lifting B to the mean turns the short edge from A by
    // about 18°.
    PointFVector points{PointF(-2, -3), PointF(0, 0), PointF(100, 8), PointF(100, 200)};
    const PointFVector before = points;
    straightenToAxes(points, FIFTEEN_DEGREES);
    EXPECT_THAT(points, PointsNear(before, 0));
}

TEST(AxisStraighteningTest, NeighboursOfASnappedEdgeWaitForTheNextPass)
{
    // Both A→B and B→C are level within 3°; equally so, so the later edge B→C goes first
    // and locks A→B (and C→D) for the horizontal pass.
    PointFVector points{PointF(0, 0), PointF(100, 5), PointF(200, 0), PointF(100, 100)};
    straightenToAxes(points, FIFTEEN_DEGREES);
    EXPECT_THAT(points, PointsNear(PointFVector{PointF(0, 0), PointF(100, 2.5f), PointF(200, 2.5f), PointF(100, 100)},
                                   1e-5));
}

TEST(AxisStraighteningTest, ExtendedEndStaysWhereItIs)
{
    PointFVector plain{PointF(0, 0), PointF(100, 5)};
    straightenToAxes(plain, FIFTEEN_DEGREES);
    EXPECT_THAT(plain, PointsNear(PointFVector{PointF(0, 2.5f), PointF(100, 2.5f)}, 1e-5));

    PointFVector held{PointF(0, 0), PointF(100, 5)};
    straightenToAxes(held, FIFTEEN_DEGREES, extendFirst());
    EXPECT_THAT(held, PointsNear(PointFVector{PointF(0, 0), PointF(100, 0)}, 1e-5));

    // Both ends held: nothing can move.
    PointFVector both{PointF(0, 0), PointF(100, 5)};
    EndExtension e;
    e.first = e.last = true;
    straightenToAxes(both, FIFTEEN_DEGREES, e);
    EXPECT_THAT(both, PointsNear(PointFVector{PointF(0, 0), PointF(100, 5)}, 0));
}

TEST(AxisStraighteningTest, PointsThatAreNotFiniteTakeNoPart)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    PointFVector points{PointF(0, 0), PointF(100, 4), PointF(100, 50), PointF(nan, 50), PointF(0, 60)};
    straightenToAxes(points, FIFTEEN_DEGREES);
    EXPECT_THAT(points[0], PointNear(PointF(0, 2), 1e-5));
    EXPECT_THAT(points[1], PointNear(PointF(100, 2), 1e-5));
    EXPECT_TRUE(std::isnan(points[3].x));
    EXPECT_THAT(points[4], PointNear(PointF(0, 60), 0));

    // An edge next to the point that is not finite cannot tell how far its neighbour
    // would turn, so it stays.
    PointFVector beside{PointF(0, 0), PointF(100, 4), PointF(nan, 50)};
    straightenToAxes(beside, FIFTEEN_DEGREES);
    EXPECT_THAT(beside[0], PointNear(PointF(0, 0), 0));
    EXPECT_THAT(beside[1], PointNear(PointF(100, 4), 0));
}

TEST(AxisStraighteningTest, PointsNearTheFloatRangeStayFinite)
{
    PointFVector points{PointF(-3e38f, 3e38f), PointF(3e38f, 3.1e38f), PointF(3e38f, -3e38f)};
    straightenToAxes(points, FIFTEEN_DEGREES);
    EXPECT_THAT(points, AllPointsFinite());
    EXPECT_EQ(points[0].y, points[1].y);
}

} // namespace
