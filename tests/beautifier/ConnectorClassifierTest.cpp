#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ConnectorFixtures.h"
#include "beautifier/ConnectorClassifier.h"

using namespace Vek;
using namespace Vek::Recognition;
using namespace Vek::Recognition::Connectors;
using namespace Vek::Testing;
using Vek::Testing::PointNear;

namespace {

// The main connector of every case: a 300-unit line along the x axis.
const PointFVector kShaft = {PointF(0, 0), PointF(300, 0)};

PointFVector with(PointFVector ends, const PointFVector& more)
{
    ends.insert(ends.end(), more.begin(), more.end());
    return ends;
}

TEST(ConnectorClassifierTest, LeftPrimitivesGoToTheNearerEndsHeadTest)
{
    // A V at the end, another at the begin.
    const PointFVector heads = {PointF(300, 0), PointF(275, -18), PointF(300, 0), PointF(275, 18),
                                PointF(0, 0),   PointF(25, 18),   PointF(0, 0),   PointF(25, -18)};
    const ConnectorInfo c = classifyConnector(segmentsParts(with(kShaft, heads)), false);
    ASSERT_EQ(c.getConnectorType(), ConnectorInfo::CONNECTOR_STRAIGHT);
    EXPECT_EQ(c.getBeginPointType(), ConnectorInfo::END_OPEN_ARROW);
    EXPECT_EQ(c.getEndPointType(), ConnectorInfo::END_OPEN_ARROW);
    EXPECT_THAT(c.getBeginPoint(), PointNear(PointF(0, 0), 1e-3));
    EXPECT_THAT(c.getEndPoint(), PointNear(PointF(300, 0), 1e-3));

    // One stray segment at an end is no head: the connector is dropped.
    EXPECT_EQ(classifyConnector(segmentsParts(with(kShaft, {PointF(310, 30), PointF(340, 60)})), false)
                  .getConnectorType(),
              ConnectorInfo::CONNECTOR_NONE);
}

TEST(ConnectorClassifierTest, RetryAcceptsOnlySmallPiecesNearTheEnds)
{
    struct Row {
        std::string name;
        PointFVector more;
        bool found;
    };
    const Row rows[] = {
        {"nothing else", {}, true},
        {"specks near both ends", {PointF(-10, 5), PointF(-2, 12), PointF(302, 5), PointF(310, 12)}, true},
        // Alone, a piece is large against the box of what is left: it is no speck.
        {"one speck near an end", {PointF(302, 5), PointF(310, 12)}, false},
        {"specks at the middle", {PointF(140, 20), PointF(148, 27), PointF(160, 20), PointF(168, 27)}, false},
        {"a second connector", {PointF(0, 100), PointF(290, 100)}, false},
        {"a dot that forms no chain", {PointF(-10, 5), PointF(-2, 12), PointF(310, 5), PointF(310.05f, 5)}, false},
    };
    for (const Row& row : rows) {
        const ConnectorInfo c = classifyConnector(segmentsParts(with(kShaft, row.more)), true);
        EXPECT_EQ(c.getConnectorType() != ConnectorInfo::CONNECTOR_NONE, row.found) << row.name;
        if (row.found) {
            // With the retry nothing is left for heads.
            EXPECT_EQ(c.getBeginPointType(), ConnectorInfo::END_PLAIN) << row.name;
            EXPECT_EQ(c.getEndPointType(), ConnectorInfo::END_PLAIN) << row.name;
        }
    }
}

TEST(ConnectorClassifierTest, SmallPieceThresholds)
{
    const ShapePartsInfo mainParts = segmentsParts(kShaft);
    const ConnectorChain main = buildConnectorChain(mainParts);
    ASSERT_TRUE(main.isFound());
    const RectF wide(-100, -100, 400, 400);  // mean side 500: 0.56 of it is 280
    struct Row {
        std::string name;
        PointFVector piece;
        RectF box;
        bool small;
    };
    const Row rows[] = {
        // Within 1.6 mean primitive lengths (16 for a 10-unit piece) of an end.
        {"10 long, 15.9 from the begin", {PointF(-15.9f, 0), PointF(-25.9f, 0)}, wide, true},
        {"10 long, 16.1 from the begin", {PointF(-16.1f, 0), PointF(-26.1f, 0)}, wide, false},
        {"10 long, 15.9 from the end", {PointF(315.9f, 0), PointF(325.9f, 0)}, wide, true},
        // Mean primitive length against 0.56 of the box's mean side (17.8 and 18 give 9.97 and 10.08).
        {"box mean side 18", {PointF(305, 0), PointF(315, 0)}, RectF(0, 0, 18, 18), true},
        {"box mean side 17.8", {PointF(305, 0), PointF(315, 0)}, RectF(0, 0, 17.8f, 17.8f), false},
        // Longer than 0.8 of the main one with primitives longer than 0.77 of its segment.
        {"250 in one primitive", {PointF(-5, 0), PointF(-255, 0)}, wide, false},
        {"235 in one primitive", {PointF(-5, 0), PointF(-240, 0)}, wide, true},
        {"250 in two primitives",
         {PointF(-5, 0), PointF(-130, 0), PointF(-130, 0), PointF(-130, 125)},
         RectF(-400, -400, 400, 400),
         true},
    };
    for (const Row& row : rows) {
        const ShapePartsInfo rest = segmentsParts(row.piece);
        const ConnectorChain further = buildConnectorChain(rest);
        ASSERT_TRUE(further.isFound()) << row.name;
        EXPECT_EQ(isSmallPieceNear(further, rest, row.box, main), row.small) << row.name;
    }
}

} // namespace
