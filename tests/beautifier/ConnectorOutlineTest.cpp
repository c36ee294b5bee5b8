#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "beautifier/ConnectorOutline.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::Beautifier;
using Vek::Recognition::ConnectorInfo;
using Vek::Testing::LineNear;
using Vek::Testing::PointNear;
using Vek::Testing::PointsNear;

namespace {

ConnectorInfo straight(PointF begin, PointF end, int beginType, int endType)
{
    return ConnectorInfo(begin, end, beginType, endType);
}

TEST(ConnectorOutlineTest, VerticesAndMiddlePoints)
{
    const ConnectorInfo plain = straight(PointF(0, 0), PointF(100, 0), 0, 0);
    EXPECT_THAT(connectorVertices(plain), PointsNear(PointFVector{PointF(0, 0), PointF(100, 0)}, 0.0));
    EXPECT_EQ(connectorMiddlePointCount(plain), 1u);

    const PointFVector bends{PointF(50, 0), PointF(50, 50)};
    const ConnectorInfo elbow(ConnectorInfo::CONNECTOR_ELBOW, PointF(0, 0), PointF(100, 50), 0, 0, bends);
    EXPECT_THAT(connectorVertices(elbow),
                PointsNear(PointFVector{PointF(0, 0), PointF(50, 0), PointF(50, 50), PointF(100, 50)}, 0.0));
    EXPECT_EQ(connectorMiddlePointCount(elbow), 3u);

    // A curved connector has no middle points: its bend points are control points.
    const ConnectorInfo curved(ConnectorInfo::CONNECTOR_CURVED, PointF(0, 0), PointF(100, 50), 0, 0, bends);
    EXPECT_EQ(connectorMiddlePointCount(curved), 0u);
    EXPECT_EQ(connectorVertices(curved).size(), 4u);
}

TEST(ConnectorOutlineTest, Bodies)
{
    const PointFVector bends{PointF(50, 0), PointF(50, 50)};
    const OutlinePrimitiveVector elbow =
        connectorOutline(ConnectorInfo(ConnectorInfo::CONNECTOR_ELBOW, PointF(0, 0), PointF(100, 50), 0, 0, bends));
    ASSERT_EQ(elbow.size(), 3u);
    EXPECT_THAT(elbow[2].getLine(), LineNear(LineF(PointF(50, 50), PointF(100, 50)), 0.0));

    const OutlinePrimitiveVector curve =
        connectorOutline(ConnectorInfo(ConnectorInfo::CONNECTOR_CURVED, PointF(0, 0), PointF(100, 50), 0, 0, bends));
    ASSERT_EQ(curve.size(), 1u);
    ASSERT_TRUE(curve[0].isCurve());
    EXPECT_THAT(curve[0].getCurve().c1, PointNear(bends[0], 0.0));
    EXPECT_THAT(curve[0].getCurve().c2, PointNear(bends[1], 0.0));
    EXPECT_THAT(curve[0].getCurve().p3, PointNear(PointF(100, 50), 0.0));

    // One bend point serves as both control points.
    const OutlinePrimitiveVector oneBend = connectorOutline(
        ConnectorInfo(ConnectorInfo::CONNECTOR_CURVED, PointF(0, 0), PointF(100, 0), 0, 0, {PointF(50, 40)}));
    ASSERT_EQ(oneBend.size(), 1u);
    EXPECT_THAT(oneBend[0].getCurve().c1, PointNear(oneBend[0].getCurve().c2, 0.0));

    // A curved connector without bend points has no control points to read: its body is
    // the straight segment.
    const OutlinePrimitiveVector bare =
        connectorOutline(ConnectorInfo(ConnectorInfo::CONNECTOR_CURVED, PointF(0, 0), PointF(100, 0), 0, 0, {}));
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_THAT(bare[0].getLine(), LineNear(LineF(PointF(0, 0), PointF(100, 0)), 0.0));
}

// An open head at the end: A–T and T–B, with A and B 25 back along the body and 12.5 to
// either side; the same on a slanted connector.
TEST(ConnectorOutlineTest, OpenHeadGeometry)
{
    const OutlinePrimitiveVector level = connectorOutline(straight(PointF(0, 0), PointF(100, 0), 0, 1));
    ASSERT_EQ(level.size(), 3u);
    EXPECT_THAT(level[0].getLine(), LineNear(LineF(PointF(0, 0), PointF(100, 0)), 0.0));
    EXPECT_THAT(level[1].getLine(), LineNear(LineF(PointF(75, 12.5f), PointF(100, 0)), 1e-5));
    EXPECT_THAT(level[2].getLine(), LineNear(LineF(PointF(100, 0), PointF(75, -12.5f)), 1e-5));

    const float c = std::cos(0.6f), s = std::sin(0.6f);
    const PointF tip(10 + 80 * c, 20 + 80 * s);
    const OutlinePrimitiveVector slanted = connectorOutline(straight(PointF(10, 20), tip, 0, 1));
    ASSERT_EQ(slanted.size(), 3u);
    const PointF a = slanted[1].getLine().getStartPoint(), b = slanted[2].getLine().getEndPoint();
    const PointF back = tip - PointF(25 * c, 25 * s);
    EXPECT_THAT((a + b) * 0.5f, PointNear(back, 1e-4));
    EXPECT_NEAR(std::hypot(a.x - back.x, a.y - back.y), 12.5, 1e-4);
    EXPECT_NEAR((a - back).dot(PointF(c, s)), 0, 1e-4);
}

TEST(ConnectorOutlineTest, HeadKindsAtEitherEnd)
{
    struct Case {
        int beginType, endType;
        size_t primitives;
    } cases[] = {{0, 0, 1}, {1, 0, 3}, {0, 2, 4}, {2, 2, 7}, {1, 2, 6}, {3, 0, 1}, {-1, 7, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(connectorOutline(straight(PointF(0, 0), PointF(100, 0), c.beginType, c.endType)).size(), c.primitives)
            << c.beginType << " / " << c.endType;

    // A closed head at the begin end: the triangle A–B, B–T, T–A opening towards the end.
    const OutlinePrimitiveVector closed = connectorOutline(straight(PointF(0, 0), PointF(100, 0), 2, 0));
    ASSERT_EQ(closed.size(), 4u);
    EXPECT_THAT(closed[1].getLine(), LineNear(LineF(PointF(25, -12.5f), PointF(25, 12.5f)), 1e-5));
    EXPECT_THAT(closed[2].getLine(), LineNear(LineF(PointF(25, 12.5f), PointF(0, 0)), 1e-5));
    EXPECT_THAT(closed[3].getLine(), LineNear(LineF(PointF(0, 0), PointF(25, -12.5f)), 1e-5));
}

TEST(ConnectorOutlineTest, HeadsOpenTowardsTheNeighbouringBendPoint)
{
    const ConnectorInfo elbow(ConnectorInfo::CONNECTOR_ELBOW, PointF(0, 0), PointF(100, 100), 1, 1,
                              {PointF(0, 100)});
    const OutlinePrimitiveVector outline = connectorOutline(elbow);
    ASSERT_EQ(outline.size(), 6u);
    // Begin head towards (0, 100), end head towards (0, 100) as well.
    EXPECT_THAT(outline[2].getLine(), LineNear(LineF(PointF(12.5f, 25), PointF(0, 0)), 1e-5));
    EXPECT_THAT(outline[4].getLine(), LineNear(LineF(PointF(75, 112.5f), PointF(100, 100)), 1e-5));
}

TEST(ConnectorOutlineTest, NoHeadWhereTheNeighbourIsTheTip)
{
    // Begin and end in one place: no direction for either head.
    EXPECT_EQ(connectorOutline(straight(PointF(5, 5), PointF(5, 5), 1, 2)).size(), 1u);
    // A bend point on the end point: that head goes, the other one stays.
    const ConnectorInfo bent(ConnectorInfo::CONNECTOR_ELBOW, PointF(0, 0), PointF(50, 0), 1, 1, {PointF(50, 0)});
    EXPECT_EQ(connectorOutline(bent).size(), 4u);
    // Within the float tolerance counts as the same place.
    OutlinePrimitiveVector tiny;
    appendArrowHead(PointF(0, 0), PointF(1e-30f, 0), 1, tiny);
    EXPECT_TRUE(tiny.empty());
    // Ends far apart at both ends of the float range still give a finite head.
    OutlinePrimitiveVector far;
    appendArrowHead(PointF(-3e38f, 0), PointF(3e38f, 0), 1, far);
    ASSERT_EQ(far.size(), 2u);
    EXPECT_THAT(far[0].getLine().getStartPoint(), PointNear(PointF(-3e38f, -12.5f), 1e32));
    EXPECT_TRUE(far[0].getLine().getStartPoint().isValid());
}

} // namespace
