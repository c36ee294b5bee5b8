#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ConnectorFixtures.h"
#include "beautifier/ConnectorChain.h"

using namespace Vek;
using namespace Vek::Recognition;
using namespace Vek::Recognition::Connectors;
using namespace Vek::Testing;
using Vek::Testing::AllPointsFinite;
using Vek::Testing::PointNear;
using Vek::Testing::PointsNear;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

TEST(ConnectorChainTest, SeedShorterThanATenthIsNoChain)
{
    EXPECT_TRUE(buildConnectorChain(segmentsParts({PointF(0, 0), PointF(0.1f, 0)})).isFound());
    EXPECT_FALSE(buildConnectorChain(segmentsParts({PointF(0, 0), PointF(0.099f, 0)})).isFound());
    EXPECT_FALSE(buildConnectorChain(ShapePartsInfo()).isFound());
}

TEST(ConnectorChainTest, SingleSegmentIsStraightFromChordStartToEnd)
{
    const ConnectorChain c = buildConnectorChain(segmentsParts({PointF(10, 20), PointF(210, 60)}));
    ASSERT_TRUE(c.isFound());
    EXPECT_EQ(c.info.getConnectorType(), ConnectorInfo::CONNECTOR_STRAIGHT);
    EXPECT_THAT(c.info.getBeginPoint(), PointNear(PointF(10, 20), 1e-4));
    EXPECT_THAT(c.info.getEndPoint(), PointNear(PointF(210, 60), 1e-4));
    EXPECT_THAT(c.primitives, ElementsAre(0u));
}

TEST(ConnectorChainTest, NeighboursJoinAtTheirCrossingsOnBothEnds)
{
    // Seed in the middle (longest); the begin neighbour is given backwards.
    const ConnectorChain c = buildConnectorChain(segmentsParts(
        {PointF(-3, 3), PointF(-3, 100), PointF(0, 0), PointF(200, 0), PointF(203, 3), PointF(203, 120)}));
    ASSERT_TRUE(c.isFound());
    EXPECT_EQ(c.info.getConnectorType(), ConnectorInfo::CONNECTOR_ELBOW);
    EXPECT_THAT(c.info.getBendPoints(), PointsNear(PointFVector{PointF(-3, 0), PointF(203, 0)}, 1e-3));
    EXPECT_THAT(c.info.getBeginPoint(), PointNear(PointF(-3, 100), 1e-4));
    EXPECT_THAT(c.info.getEndPoint(), PointNear(PointF(203, 120), 1e-4));
    EXPECT_THAT(c.primitives, ElementsAre(0u, 1u, 2u));
    EXPECT_THAT(c.reversed, ElementsAre(true, false, false));
    EXPECT_NEAR(c.length, 97 + 200 + 117, 1e-3);
}

// A neighbour parallel to the end primitive has no finite crossing: the end stops
// growing instead of taking the infinite point as a bend.
TEST(ConnectorChainTest, ParallelNeighbourStopsTheEnd)
{
    const ConnectorChain c = buildConnectorChain(segmentsParts({PointF(0, 0), PointF(100, 0), PointF(102, 4), PointF(160, 4)}));
    ASSERT_TRUE(c.isFound());
    EXPECT_EQ(c.info.getConnectorType(), ConnectorInfo::CONNECTOR_STRAIGHT);
    EXPECT_THAT(c.info.getBendPoints(), IsEmpty());
    EXPECT_THAT(c.primitives, ElementsAre(0u));
    PointFVector all = c.info.getBendPoints();
    all.push_back(c.info.getBeginPoint());
    all.push_back(c.info.getEndPoint());
    EXPECT_THAT(all, AllPointsFinite());
}

struct JoinRow {
    std::string name;
    PointF start, end;  // of the neighbour at the seed's end (100, 0)
    bool joins;
};

TEST(ConnectorChainTest, NeighbourJoinsOnlyWhenTheCrossingIsNearItsEndAndTheGapSmall)
{
    const JoinRow rows[] = {
        // Crossing (100, 0) splits the neighbour's chord in the ratio X = |K − start| / |K − end|.
        {"X = 0.319, near the start", PointF(100, -14.5f), PointF(100, 45.5f), true},
        {"X = 0.348, inside", PointF(100, -15.5f), PointF(100, 44.5f), false},
        {"X = 2.87, inside", PointF(100, 44.5f), PointF(100, -15.5f), false},
        {"X = 3.14, near the end", PointF(100, 45.5f), PointF(100, -14.5f), true},
        // Gap (≈ 39 or 41 to the start at x = 139 or 141) against half the chord (40).
        {"gap 0.49 of the chord", PointF(139, 1), PointF(139, 81), true},
        {"gap 0.51 of the chord", PointF(141, 1), PointF(141, 81), false},
    };
    for (const JoinRow& row : rows) {
        const ConnectorChain c = buildConnectorChain(segmentsParts({PointF(0, 0), PointF(100, 0), row.start, row.end}));
        ASSERT_TRUE(c.isFound()) << row.name;
        EXPECT_EQ(c.primitives.size(), row.joins ? 2u : 1u) << row.name;
    }
}

TEST(ConnectorChainTest, OtherPrimitivesCrowdingAnEndStopIt)
{
    struct Row {
        std::string name;
        PointF joinerStart;  // the neighbour that would join, running up from here
        PointF crowd;        // start of a horizontal 40-unit segment nearby
        bool joins;
    };
    const Row rows[] = {
        // Gap 2: the search radius is its minimum, 29.27.
        {"crowd at 29 (minimum radius)", PointF(100, 2), PointF(129, 0), false},
        {"crowd at 30 (minimum radius)", PointF(100, 2), PointF(130, 0), true},
        // Gap 12: the radius is three gaps, 36.
        {"crowd at 35 (three gaps)", PointF(100, 12), PointF(135, 0), false},
        {"crowd at 37 (three gaps)", PointF(100, 12), PointF(137, 0), true},
    };
    for (const Row& row : rows) {
        const ConnectorChain c = buildConnectorChain(
            segmentsParts({PointF(0, 0), PointF(100, 0), row.joinerStart, row.joinerStart + PointF(0, 80), row.crowd,
                           row.crowd + PointF(40, 0)}));
        ASSERT_TRUE(c.isFound()) << row.name;
        EXPECT_EQ(c.primitives.size(), row.joins ? 2u : 1u) << row.name;
    }
}

TEST(ConnectorChainTest, FlatEndBendsAreWobbles)
{
    struct Row {
        std::string name;
        PointF bend, tip, other;
        bool flat;
    };
    const float c = std::cos(radians(20)), s = std::sin(radians(20));
    const Row rows[] = {
        // Distance to the tip against 0.1 of the distance to the other corner (100).
        {"tip at 0.099", PointF(0, 0), PointF(9.9f * c, 9.9f * s), PointF(-100, 0), true},
        {"tip at 0.101", PointF(0, 0), PointF(10.1f * c, 10.1f * s), PointF(-100, 0), false},
        // Absolute cosine at the bend against 0.9 (25.8°): 24° is straight enough, 27° not.
        {"turn of 24°", PointF(0, 0), PointF(5 * std::cos(radians(24)), 5 * std::sin(radians(24))), PointF(-100, 0),
         true},
        {"turn of 27°", PointF(0, 0), PointF(5 * std::cos(radians(27)), 5 * std::sin(radians(27))), PointF(-100, 0),
         false},
        {"folded back", PointF(0, 0), PointF(-5, 0.5f), PointF(-100, 0), true},
        // Degenerate distances compare without dividing.
        {"bend on the other corner", PointF(0, 0), PointF(5, 0), PointF(0, 0), false},
        {"bend on the tip", PointF(0, 0), PointF(0, 0), PointF(-100, 0), true},
        {"all three on one point", PointF(0, 0), PointF(0, 0), PointF(0, 0), false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(isFlatEndBend(row.bend, row.tip, row.other), row.flat) << row.name;
}

TEST(ConnectorChainTest, ShortStraightLastArmLosesItsBend)
{
    // The last arm turns 20° and is under a tenth of the shaft long.
    const ConnectorChain c =
        buildConnectorChain(segmentsParts({PointF(0, 0), PointF(100, 0), PointF(100.5f, 0.2f), PointF(108, 3)}));
    ASSERT_TRUE(c.isFound());
    EXPECT_EQ(c.primitives.size(), 2u);
    EXPECT_EQ(c.info.getConnectorType(), ConnectorInfo::CONNECTOR_STRAIGHT);
    EXPECT_THAT(c.info.getEndPoint(), PointNear(PointF(108, 3), 1e-4));
}

// A 60° arc of radius 100 ending at (100, 0) with a vertical tangent there, then a line
// from (100, 0) leaving `turn` degrees off that tangent, `lineLength` long.
ShapePartsInfo arcThenLine(float lineLength, float turnDegrees)
{
    PrimitiveVector prims;
    PointFVector points;
    appendArc(prims, points, PointF(0, 0), 100, radians(60), radians(-60));
    const float t = radians(turnDegrees);
    appendLine(prims, points, PointF(100, 0), PointF(100 + lineLength * std::sin(t), -lineLength * std::cos(t)));
    return ShapePartsInfo(prims, points, 0, false);
}

TEST(ConnectorChainTest, MostlyArcsTurningSmoothlyMakeACurve)
{
    const float arcLength = arcThenLine(10, 0).getPrimitives()[0].arc.getLength();
    struct Row {
        std::string name;
        float lineLength;
        float turn;
        bool curved;
    };
    const Row rows[] = {
        // Segment length against 1.07 × arc length.
        {"segments 1.06 of the arcs", 1.06f * arcLength, 0, true},
        {"segments 1.08 of the arcs", 1.08f * arcLength, 0, false},
        // Junction tangents: |cosine| 0.65 is 49.5°.
        {"junction turning 48°", 0.5f * arcLength, 48, true},
        {"junction turning 51°", 0.5f * arcLength, 51, false},
    };
    for (const Row& row : rows) {
        const ShapePartsInfo parts = arcThenLine(row.lineLength, row.turn);
        ASSERT_TRUE(parts.getPrimitives()[0].hasArc()) << row.name;
        const ConnectorChain c = buildConnectorChain(parts);
        ASSERT_TRUE(c.isFound()) << row.name;
        ASSERT_EQ(c.primitives.size(), 2u) << row.name;
        EXPECT_EQ(c.info.getConnectorType() == ConnectorInfo::CONNECTOR_CURVED, row.curved) << row.name;
    }
    // A curve runs from the first to the last covered point with its control points as bends.
    const ConnectorChain curve = buildConnectorChain(arcThenLine(0.5f * arcLength, 0));
    ASSERT_EQ(curve.info.getConnectorType(), ConnectorInfo::CONNECTOR_CURVED);
    EXPECT_THAT(curve.info.getBeginPoint(), PointNear(PointF(50, 86.6025f), 1e-3));
    EXPECT_THAT(curve.info.getEndPoint(), PointNear(PointF(100, -0.5f * arcLength), 1e-3));
    EXPECT_EQ(curve.info.getBendPoints().size(), 2u);
}

TEST(ConnectorChainTest, ArcBulgingTooFarFromItsChordRefusesAStraightChain)
{
    // A 300-unit shaft, then an arc of radius 100 from its end: the mean squared distance
    // of the arc's points from its chord against 1.8 chord lengths (75.4° of sweep).
    for (const auto& row : {std::make_pair(72.0f, true), std::make_pair(78.0f, false)}) {
        PrimitiveVector prims;
        PointFVector points;
        appendLine(prims, points, PointF(0, 0), PointF(300, 0));
        appendArc(prims, points, PointF(300, 100), 100, radians(-90), radians(row.first));
        const ConnectorChain c = buildConnectorChain(ShapePartsInfo(prims, points, 0, false));
        EXPECT_EQ(c.isFound(), row.second) << row.first << "°";
        if (row.second) {
            EXPECT_EQ(c.info.getConnectorType(), ConnectorInfo::CONNECTOR_ELBOW);
            EXPECT_EQ(c.primitives.size(), 2u);
        }
    }
}

TEST(ConnectorChainTest, ClosedLoopArcIsNoConnector)
{
    // A whole circle as one arc: its chord has no length, so it bulges without limit.
    PrimitiveVector prims;
    PointFVector points;
    appendArc(prims, points, PointF(0, 0), 50, 0, 2 * PI_F - 0.01f, 60);
    prims[0].chord = LineF(points.front(), points.front());
    const ConnectorChain c = buildConnectorChain(ShapePartsInfo(prims, points, 0, false));
    ASSERT_TRUE(prims[0].hasArc());
    EXPECT_FALSE(c.isFound());
}

} // namespace
