/*
 * Tests the tidying steps of ShapePathProperties one at a time, plus getBounds. adjustToAxis snaps
 * the angle to a multiple of 90 degrees when it lies strictly within the tolerance, logging the
 * angle before and after. roundAngle rounds to a whole degree when within the given difference.
 * rectifyPoints groups coordinates lying within the tolerance and moves each group onto its
 * middle, logging points and clusters. getBounds covers control points and arc boxes and gives the
 * same result when called again.
 */
#include "shapepath/ShapePathProperties.h"

#include <cmath>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shapepath/LogCapture.h"
#include "shapepath/ShapePathPropertiesFactory.h"
#include "shapepath/ShapePathType.h"
#include "support/GeometryMatchers.h"

namespace Vek {
namespace Recognition {
namespace {

using Testing::LogCapture;
using Testing::RectNear;
using ::testing::ElementsAre;
using ::testing::Contains;
using ::testing::Not;

typedef PathSegment S;

// A closed axis-parallel box as a polygon path.
PathSegmentVector boxSegments(float l, float t, float r, float b)
{
    // Corners run top-left, top-right, bottom-right, bottom-left, so entries 0 and 3 share the
    // left x, and entry 3 is the one tests nudge.
    return {S(S::TYPE_MOVETO, l, t), S(S::TYPE_LINETO, r, t), S(S::TYPE_LINETO, r, b), S(S::TYPE_LINETO, l, b),
            S(S::TYPE_CLOSE, 0, 0)};
}

TEST(ShapePathPropertiesTest, AdjustToAxisSnapsWithinTheToleranceAndLogsBeforeAndAfter)
{
    struct Case {
        float angle;
        float expected;
    };
    // With tolerance 15, the angles 10.5, 14.99, 355, 360 and -10 lie near 0 or 360 and end as 0.
    // 15 is not strictly inside and stays. 80 goes to 90 and 275 to 270, and 45 is far from every
    // axis.
    const Case cases[] = {{10.5f, 0}, {355, 0}, {14.99f, 0}, {15, 15}, {80, 90}, {275, 270}, {45, 45},
                          {90, 90}, {360, 0}, {-10, 0}};
    for (const Case& c : cases) {
        ShapePathProperties p(PATH_RECTANGLE, boxSegments(0, 0, 10, 10), c.angle);
        LogCapture log;
        p.adjustToAxis(15);
        EXPECT_EQ(p.getAngle(), c.expected) << "angle " << c.angle;
        // Two lines are logged on every call, even when the angle does not change.
        ASSERT_EQ(log.lines().size(), 2u);
        char before[80];
        // The expected line prints the float promoted to double with six decimals, for example
        // 10.500000.
        std::snprintf(before, sizeof before, "aaaaa ShapePathProperties::adjustToAxis before %.6f", c.angle);
        EXPECT_EQ(log.lines()[0], before);
    }
}

TEST(ShapePathPropertiesTest, TenAndAHalfDegreesLogsTheExactLines)
{
    ShapePathProperties p(PATH_RECTANGLE, boxSegments(0, 0, 10, 10), 10.5f);
    LogCapture log;
    p.adjustToAxis(15);
    EXPECT_THAT(log.lines(), ElementsAre("aaaaa ShapePathProperties::adjustToAxis before 10.500000",
                                         "aaaaa ShapePathProperties::adjustToAxis after 0.000000"));
}

TEST(ShapePathPropertiesTest, ThreeHundredFiftyFiveIsLoggedAsThreeSixtyThenStoredAsZero)
{
    ShapePathProperties p(PATH_RECTANGLE, boxSegments(0, 0, 10, 10), 355);
    LogCapture log;
    p.adjustToAxis(15);
    // 355 snaps to 360, which is what gets logged, and is then stored folded to 0.
    EXPECT_EQ(log.lines().back(), "aaaaa ShapePathProperties::adjustToAxis after 360.000000");
    EXPECT_EQ(p.getAngle(), 0.0f);
}

TEST(ShapePathPropertiesTest, AngleRoundingToWholeDegrees)
{
    struct Case {
        float angle;
        float expected;
        bool logged;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Only angles within 0.125 of a whole degree that are not already whole change and log a line:
    // 44.95 and 45.1 become 45, while 44.8 is 0.2 away and stays. Huge values and infinity are
    // kept and not logged.
    const Case cases[] = {{44.95f, 45, true},   {44.8f, 44.8f, false}, {45.1f, 45, true},  {0, 0, false},
                          {30, 30, false},      {1e10f, 1e10f, false}, {-3e9f, -3e9f, false},
                          {inf, inf, false}};
    for (const Case& c : cases) {
        // Empty segments are enough, since rounding reads only the angle.
        ShapePathProperties p(PATH_RECTANGLE, {}, c.angle);
        LogCapture log;
        p.roundAngle(0.125f);
        EXPECT_EQ(p.getAngle(), c.expected) << "angle " << c.angle;
        EXPECT_EQ(log.lines().size(), c.logged ? 1u : 0u) << "angle " << c.angle;
    }
    // NaN is checked on its own because EXPECT_EQ never matches NaN.
    ShapePathProperties p(PATH_RECTANGLE, {}, nan);
    p.roundAngle(0.125f);
    EXPECT_TRUE(std::isnan(p.getAngle()));
}

TEST(ShapePathPropertiesTest, RoundingLogsTheRectifyLine)
{
    ShapePathProperties p(PATH_RECTANGLE, {}, 44.95f);
    LogCapture log;
    p.roundAngle(0.125f);
    EXPECT_THAT(log.lines(),
                ElementsAre("aaaaa rectify from 44.950001 to 45.000000 because the difference is less than 0.125000"));
}

TEST(ShapePathPropertiesTest, RectifyMergesCloseCornersAndKeepsOthersApart)
{
    PathSegmentVector s = boxSegments(100.0f, 0, 200, 50);
    // 100.1 lies 0.1 from the top-left 100, inside 0.125, so both move to 100.05. When moved to
    // 100.2, the 0.2 gap keeps them apart.
    s[3].x = 100.1f;  // bottom-left a little right of top-left
    ShapePathProperties merged(PATH_RECTANGLE, s, 0.0f);
    merged.rectifyPoints(0.125f);
    EXPECT_FLOAT_EQ(merged.getSegments()[0].x, 100.05f);
    EXPECT_FLOAT_EQ(merged.getSegments()[3].x, 100.05f);

    s[3].x = 100.2f;
    ShapePathProperties apart(PATH_RECTANGLE, s, 0.0f);
    apart.rectifyPoints(0.125f);
    EXPECT_EQ(apart.getSegments()[0].x, 100.0f);
    EXPECT_EQ(apart.getSegments()[3].x, 100.2f);
}

TEST(ShapePathPropertiesTest, RectifyLogsItsPointsAndClusters)
{
    PathSegmentVector s = {S(S::TYPE_MOVETO, 100.0f, 0), S(S::TYPE_LINETO, 200, 0), S(S::TYPE_LINETO, 100.1f, 50)};
    ShapePathProperties p(PATH_TRIANGLE, s, 0.0f);
    LogCapture log;
    p.rectifyPoints(0.125f);
    // The first cluster pass groups points 0 and 2, whose x values 100 and 100.1 are logged as its
    // span. The second pass groups points 0 and 1, whose y values are already equal, and logs no
    // span line.
    EXPECT_THAT(log.lines(),
                ElementsAre("aaaaa ShapePathProperties::rectifyPoints start", "aaaaa before rectify",
                            "aaaaa 0: 100.000000, 0.000000", "aaaaa 1: 200.000000, 0.000000",
                            "aaaaa 2: 100.099998, 50.000000", "aaaaa cluster start", "aaaaa cluster found: 2 to 0",
                            "aaaaa cluster from 100.000000 to 100.099998", "aaaaa cluster end", "aaaaa cluster start",
                            "aaaaa cluster found: 1 to 0", "aaaaa cluster end", "aaaaa after rectify",
                            "aaaaa 0: 100.050003, 0.000000", "aaaaa 1: 200.000000, 0.000000",
                            "aaaaa 2: 100.050003, 50.000000"));
}

TEST(ShapePathPropertiesTest, RectifyReadsEveryCommandKindAndWritesArcBoxesBack)
{
    // An arc box whose left edge nearly meets a cubic's end and whose top a quad's control.
    const PathSegmentVector s = {S(S::TYPE_MOVETO, 0, 0), S(S::TYPE_QUADTO, 5, 20.05f, 10, 0),
                                 S(S::TYPE_CUBICTO, 11, 1, 12, 2, 30.1f, 3),
                                 S(S::TYPE_ARCTO, 30, 20, 10, 10, 0, 360), S(S::TYPE_CLOSE, 7, 7)};
    ShapePathProperties p(PATH_ELLIPSE, s, 0.0f);
    p.rectifyPoints(0.125f);
    const PathSegmentVector& r = p.getSegments();
    EXPECT_FLOAT_EQ(r[2].x2, 30.05f);
    EXPECT_FLOAT_EQ(r[3].x, 30.05f);
    EXPECT_FLOAT_EQ(r[3].x1, 40 - 30.05f);  // the right edge stays where it was
    EXPECT_FLOAT_EQ(r[1].y, 20.025f);
    EXPECT_FLOAT_EQ(r[3].y, 20.025f);
    EXPECT_FLOAT_EQ(r[3].y1, 30 - 20.025f);
    EXPECT_EQ(r[4].x, 7.0f);  // CLOSE is read by nobody
}

TEST(ShapePathPropertiesTest, RectifySkipsUnknownPathsAndShortOnes)
{
    const PathSegmentVector s = {S(S::TYPE_MOVETO, 0, 0), S(S::TYPE_LINETO, 0.1f, 0), S(S::TYPE_LINETO, 0.05f, 9)};
    ShapePathProperties unknown(PATH_UNKNOWN, s, 0.0f);
    LogCapture log;
    unknown.rectifyPoints(0.125f);
    EXPECT_EQ(unknown.getSegments()[1].x, 0.1f);
    // For an unknown path, only the start line is logged before rectifyPoints returns.
    EXPECT_THAT(log.lines(), ElementsAre("aaaaa ShapePathProperties::rectifyPoints start"));

    // A path of just two segments is left as is, although its x values 0 and 0.1 lie within the
    // tolerance.
    ShapePathProperties twoSegments(PATH_RECTANGLE, {s[0], s[1]}, 0.0f);
    twoSegments.rectifyPoints(0.125f);
    EXPECT_EQ(twoSegments.getSegments()[1].x, 0.1f);
}

TEST(ShapePathPropertiesTest, BoundsCountControlPointsAndArcBoxesAndAreCached)
{
    // Left -5 and bottom 40 come from the cubic's first control point. Top -10 comes from the arc
    // box's top, and right 30 from the arc's x of 20 plus width 10. The close segment's 99,99 is
    // ignored.
    const PathSegmentVector s = {S(S::TYPE_MOVETO, 0, 0), S(S::TYPE_CUBICTO, -5, 40, 10, 0, 20, 0),
                                 S(S::TYPE_ARCTO, 20, -10, 10, 5, 0, 90), S(S::TYPE_CLOSE, 99, 99)};
    ShapePathProperties p(PATH_ELLIPSE, s, 0.0f);
    EXPECT_THAT(p.getBounds(), RectNear(RectF(-5, -10, 30, 40), 0));
    // A second call must return the same box.
    EXPECT_THAT(p.getBounds(), RectNear(RectF(-5, -10, 30, 40), 0));
    ShapePathProperties empty(PATH_ELLIPSE, {}, 0.0f);
    // No segments give an all-zero RectF.
    EXPECT_THAT(empty.getBounds(), RectNear(RectF(), 0));
}

} // namespace
} // namespace Recognition
} // namespace Vek
