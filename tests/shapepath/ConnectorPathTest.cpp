/*
 * Tests makeConnectorPath, which turns a ConnectorInfo into a ShapePath. Straight and elbow
 * connectors become polylines from the begin point through any bend points to the end. Curved
 * connectors become a single cubic and need exactly two control points. The begin and end types
 * carry over onto the path as end point types. A connector with no type gives a path with no
 * properties.
 */
#include "shapepath/ConnectorPath.h"

#include <gtest/gtest.h>

#include "shapepath/LogCapture.h"
#include "shapepath/ShapePathType.h"

namespace Vek {
namespace Recognition {
namespace {

typedef PathSegment S;

TEST(ConnectorPathTest, StraightAndElbowArePolylinesThroughTheirBends)
{
    // Arguments are the kind, begin point, end point, begin end type, end end type, then the bend
    // or control points.
    const ConnectorInfo elbow(ConnectorInfo::CONNECTOR_ELBOW, PointF(0, 0), PointF(50, 80),
                              ConnectorInfo::END_OPEN_ARROW, ConnectorInfo::END_CLOSED_ARROW, {PointF(50, 0)});
    // Captures log output for the duration of the build, so the next check can require that
    // nothing was logged.
    Testing::LogCapture log;
    const ShapePath p = makeConnectorPath(elbow);
    EXPECT_TRUE(log.lines().empty());  // no tidying
    EXPECT_EQ(p.getType(), PATH_CONNECTOR_ELBOW);
    const PathSegmentVector s = p.getPathSegments();
    ASSERT_EQ(s.size(), 3u);
    // The path starts at the begin point, then runs through the bend at (50, 0) to the end (50,
    // 80).
    EXPECT_TRUE(s[0].compare(S(S::TYPE_MOVETO, 0, 0)));
    EXPECT_TRUE(s[1].compare(S(S::TYPE_LINETO, 50, 0)));
    EXPECT_TRUE(s[2].compare(S(S::TYPE_LINETO, 50, 80)));
    EXPECT_EQ(p.getBeginPointType(), 1);
    EXPECT_EQ(p.getEndPointType(), 0);  // a closed head is drawn plain
    EXPECT_EQ(p.getAngleOfShape(), 0.0f);

    // The two-point constructor gives a straight connector: a move and a single line.
    const ShapePath straight = makeConnectorPath(ConnectorInfo(PointF(1, 2), PointF(3, 4)));
    EXPECT_EQ(straight.getType(), PATH_CONNECTOR_STRAIGHT);
    EXPECT_EQ(straight.getPathSegments().size(), 2u);
}

TEST(ConnectorPathTest, CurvedNeedsExactlyTwoControls)
{
    const ConnectorInfo two(ConnectorInfo::CONNECTOR_CURVED, PointF(0, 0), PointF(90, 0), 0, 1,
                            {PointF(30, -40), PointF(60, 40)});
    const PathSegmentVector s = makeConnectorPath(two).getPathSegments();
    ASSERT_EQ(s.size(), 2u);
    // The cubic uses the two controls in the order given and ends at the end point.
    EXPECT_TRUE(s[1].compare(S(S::TYPE_CUBICTO, 30, -40, 60, 40, 90, 0)));

    const ConnectorInfo three(ConnectorInfo::CONNECTOR_CURVED, PointF(0, 0), PointF(90, 0), 0, 1,
                              {PointF(30, -40), PointF(45, 0), PointF(60, 40)});
    // Three controls give no segments at all, yet the type and the end point type passed as 1 are
    // still kept.
    const ShapePath p = makeConnectorPath(three);
    EXPECT_EQ(p.getType(), PATH_CONNECTOR_CURVED);
    EXPECT_TRUE(p.getPathSegments().empty());
    EXPECT_EQ(p.getEndPointType(), 1);
}

TEST(ConnectorPathTest, ConnectorWithoutATypeGivesADefaultPath)
{
    // The default ConnectorInfo yields a path with null properties and type 0.
    const ShapePath p = makeConnectorPath(ConnectorInfo());
    EXPECT_FALSE(p.getProperties());
    EXPECT_EQ(p.getType(), 0);
}

} // namespace
} // namespace Recognition
} // namespace Vek
