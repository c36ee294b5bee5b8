#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ConnectorFixtures.h"
#include "beautifier/StrokeConnector.h"

using namespace Vek;
using namespace Vek::Recognition;
using namespace Vek::Recognition::Connectors;
using namespace Vek::Testing;
using Vek::Testing::PointNear;

namespace {

const LineF kEndLine(PointF(300, 0), PointF(0, 0));

TEST(StrokeConnectorTest, HeadRadiusComesFromPairsFormingAVAtTheEnd)
{
    struct Row {
        std::string name;
        PointFVector ends;
        float radius;  // 0: no pair forms a V there
    };
    const Row rows[] = {
        {"V on the tip", vArmEnds(PointF(300, 0), 20, 35), 0.75f * 40},
        // The apex lies within 0.2 of the pair's summed length (8) of each arm's near end.
        {"arm 7.9 short of the apex",
         {PointF(300, 0) + polar(7.9f, 145), PointF(300, 0) + polar(27.9f, 145), PointF(300, 0),
          PointF(300, 0) + polar(20, 215)},
         30},
        {"arm 8.1 short of the apex",
         {PointF(300, 0) + polar(8.1f, 145), PointF(300, 0) + polar(28.1f, 145), PointF(300, 0),
          PointF(300, 0) + polar(20, 215)},
         0},
        // The apex lies within the summed length (40) of the end's point.
        {"apex 39 ahead", vArmEnds(PointF(339, 0), 20, 35), 30},
        {"apex 41 ahead", vArmEnds(PointF(341, 0), 20, 35), 0},
        // The bisector runs along the end line within 35°.
        {"opening turned 30°", vArmEnds(PointF(300, 0), 20, 40, 150), 30},
        {"opening turned 38°", vArmEnds(PointF(300, 0), 20, 40, 142), 0},
        {"far ends on one side", vArmEnds(PointF(300, 0), 20, 20, 120), 0},
        {"parallel pair", {PointF(300, 5), PointF(280, 5), PointF(300, -5), PointF(280, -5)}, 0},
    };
    for (const Row& row : rows)
        EXPECT_NEAR(headRadius(segmentsParts(row.ends), kEndLine), row.radius, 1e-3) << row.name;

    // The smallest over the pairs: a small V inside a large one.
    PointFVector two = vArmEnds(PointF(300, 0), 40, 35);
    const PointFVector small = vArmEnds(PointF(300, 0), 10, 35);
    two.insert(two.end(), small.begin(), small.end());
    EXPECT_NEAR(headRadius(segmentsParts(two), kEndLine), 0.75f * 20, 1e-3);
}

TEST(StrokeConnectorTest, HeadsInTheStrokeAreFoundAroundTheChain)
{
    PointFVector ends = {PointF(0, 0), PointF(300, 0)};
    const PointFVector v = vArmEnds(PointF(300, 0), 25, 35);
    ends.insert(ends.end(), v.begin(), v.end());
    const ConnectorInfo c = findStrokeConnector(segmentsParts(ends));
    ASSERT_EQ(c.getConnectorType(), ConnectorInfo::CONNECTOR_STRAIGHT);
    EXPECT_EQ(c.getBeginPointType(), ConnectorInfo::END_PLAIN);
    EXPECT_EQ(c.getEndPointType(), ConnectorInfo::END_OPEN_ARROW);
    EXPECT_THAT(c.getEndPoint(), PointNear(PointF(300, 0), 1e-3));

    // Heads at both ends.
    const PointFVector back = vArmEnds(PointF(0, 0), 25, 35, 0);
    ends.insert(ends.end(), back.begin(), back.end());
    const ConnectorInfo both = findStrokeConnector(segmentsParts(ends));
    ASSERT_EQ(both.getConnectorType(), ConnectorInfo::CONNECTOR_STRAIGHT);
    EXPECT_EQ(both.getBeginPointType(), ConnectorInfo::END_OPEN_ARROW);
    EXPECT_EQ(both.getEndPointType(), ConnectorInfo::END_OPEN_ARROW);
}

TEST(StrokeConnectorTest, PrimitivesNoHeadExplainsDropTheConnector)
{
    PointFVector ends = {PointF(0, 0), PointF(300, 0)};
    const PointFVector v = vArmEnds(PointF(300, 0), 25, 35);
    ends.insert(ends.end(), v.begin(), v.end());
    // A stroke piece far from both heads.
    ends.insert(ends.end(), {PointF(150, 60), PointF(190, 90)});
    EXPECT_EQ(findStrokeConnector(segmentsParts(ends)).getConnectorType(), ConnectorInfo::CONNECTOR_NONE);
    // Without any V nothing has a radius.
    EXPECT_EQ(findStrokeConnector(segmentsParts({PointF(0, 0), PointF(300, 0), PointF(305, 5), PointF(315, 15)}))
                  .getConnectorType(),
              ConnectorInfo::CONNECTOR_NONE);
    // A lone line is a connector without heads.
    EXPECT_EQ(findStrokeConnector(segmentsParts({PointF(0, 0), PointF(300, 0)})).getConnectorType(),
              ConnectorInfo::CONNECTOR_STRAIGHT);
}

} // namespace
