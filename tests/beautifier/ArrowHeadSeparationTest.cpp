#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ConnectorFixtures.h"
#include "beautifier/ArrowHeadSeparation.h"
#include "recognition/algorithms/CubicBezier.h"

using namespace Vek;
using namespace Vek::Recognition;
using namespace Vek::Recognition::Connectors;
using namespace Vek::Testing;
using Vek::Testing::PointNear;
using ::testing::ElementsAre;

namespace {

// A V with its apex at `apex`, arms `arm` long at ±half degrees about the direction
// `opening` in which they run back from the apex.
VShape vAt(const PointF& apex, float arm, float half = 35, float opening = 180, bool fromCurve = false)
{
    VShape v;
    v.apex = apex;
    v.arm0 = apex + polar(arm, opening + half);
    v.arm1 = apex + polar(arm, opening - half);
    v.fromCurve = fromCurve;
    return v;
}

ConnectorInfo elbowV(const VShape& v)
{
    return ConnectorInfo(ConnectorInfo::CONNECTOR_ELBOW, v.arm0, v.arm1, 0, 0, PointFVector{v.apex});
}

const ConnectorInfo kShaft(PointF(0, 0), PointF(300, 0));

TEST(ArrowHeadSeparationTest, ReferenceLengthIsTheEndSegmentOrTheCurvesChord)
{
    EXPECT_FLOAT_EQ(referenceLength(kShaft, ConnectorEnd::End), 300);
    const ConnectorInfo elbow(ConnectorInfo::CONNECTOR_ELBOW, PointF(0, 0), PointF(100, 50), 0, 0,
                              PointFVector{PointF(30, 0), PointF(100, 0)});
    EXPECT_FLOAT_EQ(referenceLength(elbow, ConnectorEnd::Begin), 30);
    EXPECT_FLOAT_EQ(referenceLength(elbow, ConnectorEnd::End), 50);
    const ConnectorInfo curve(ConnectorInfo::CONNECTOR_CURVED, PointF(0, 0), PointF(60, 80), 0, 0,
                              PointFVector{PointF(0, 40), PointF(30, 80)});
    EXPECT_FLOAT_EQ(referenceLength(curve, ConnectorEnd::Begin), 100);
}

TEST(ArrowHeadSeparationTest, OneBendElbowsAndSingleBowCurvesReadAsVs)
{
    VShape v;
    const VShape drawn = vAt(PointF(302, 0), 30);
    ASSERT_TRUE(asVShape(elbowV(drawn), v));
    EXPECT_THAT(v.apex, PointNear(drawn.apex, 0.0));
    EXPECT_FALSE(v.fromCurve);

    ConnectorInfo headed = elbowV(drawn);
    headed.setEndPointType(ConnectorInfo::END_OPEN_ARROW);
    EXPECT_FALSE(asVShape(headed, v));
    EXPECT_FALSE(asVShape(ConnectorInfo(ConnectorInfo::CONNECTOR_ELBOW, PointF(0, 0), PointF(10, 10), 0, 0,
                                        PointFVector{PointF(10, 0), PointF(10, 5)}),
                          v));
    EXPECT_FALSE(asVShape(kShaft, v));

    // A bow: the apex is the curve's point of largest offset from its chord.
    const ConnectorInfo bow(ConnectorInfo::CONNECTOR_CURVED, PointF(0, 0), PointF(3, 0), 0, 0,
                            PointFVector{PointF(1, 3), PointF(2, 3)});
    ASSERT_TRUE(asVShape(bow, v));
    EXPECT_TRUE(v.fromCurve);
    EXPECT_THAT(v.apex, PointNear(PointF(1.5f, 2.25f), 1e-5));
    // An S bends both ways: no single apex.
    const ConnectorInfo s(ConnectorInfo::CONNECTOR_CURVED, PointF(0, 0), PointF(3, 0), 0, 0,
                          PointFVector{PointF(1, 3), PointF(2, -3)});
    EXPECT_FALSE(asVShape(s, v));
    // The curve itself stays curved: reading it as a V works on a copy.
    EXPECT_EQ(bow.getConnectorType(), ConnectorInfo::CONNECTOR_CURVED);
    EXPECT_EQ(bow.getBendPoints().size(), 2u);
}

TEST(ArrowHeadSeparationTest, VFitsAnEndWithinItsThresholds)
{
    const ConnectorInfo shortShaft(PointF(200, 0), PointF(300, 0));  // reference length 100
    const float toAxis = std::sin(radians(35)) * 30;                 // arm ends' offset
    struct Row {
        std::string name;
        VShape v;
        ConnectorInfo j;
        bool fits;
    };
    VShape nearLine = vAt(PointF(302, 0), 30);
    nearLine.arm0 = PointF(272, -3.6f);
    nearLine.arm1 = PointF(280, 30);
    VShape onLine = nearLine;
    onLine.arm0 = PointF(272, -3.2f);
    const Row rows[] = {
        {"V at the tip", vAt(PointF(302, 0), 30), kShaft, true},
        {"V at the other end", vAt(PointF(-2, 0), 30, 35, 0), kShaft, false},
        // Mean arm against 1.1 × the reference length.
        {"arms 109 on a 100 shaft", vAt(PointF(302, 0), 109), shortShaft, true},
        {"arms 111 on a 100 shaft", vAt(PointF(302, 0), 111), shortShaft, false},
        // Pointing outwards: cosine with the inward direction below −0.701 (45.5°).
        {"turned 44°", vAt(PointF(302, 0), 30, 35, 180 + 44), kShaft, true},
        {"turned 47°", vAt(PointF(302, 0), 30, 35, 180 + 47), kShaft, false},
        // Arm ends off the shaft's line by more than 0.1 of their distance (about 3.4).
        {"arm end 3.6 off the line", nearLine, kShaft, true},
        {"arm end 3.2 off the line", onLine, kShaft, false},
        // The end point within the V's triangle enlarged 1.9 times (2.25 for a curve's V).
        {"apex 35 ahead", vAt(PointF(335, 0), 30), kShaft, true},
        {"apex 36.5 ahead", vAt(PointF(336.5f, 0), 30), kShaft, false},
        {"curve's apex 39.5 ahead", vAt(PointF(339.5f, 0), 30, 35, 180, true), kShaft, true},
        {"curve's apex 40.5 ahead", vAt(PointF(340.5f, 0), 30, 35, 180, true), kShaft, false},
    };
    ASSERT_GT(toAxis, 3.6f);
    for (const Row& row : rows)
        EXPECT_EQ(vFitsEnd(row.v, row.j, ConnectorEnd::End), row.fits) << row.name;

    // On a curved connector the reference is its chord and the arms must stay under 0.95 of
    // it; the off-line test is skipped.
    const ConnectorInfo curve(ConnectorInfo::CONNECTOR_CURVED, PointF(200, 0), PointF(300, 0), 0, 0,
                              PointFVector{PointF(230, -30), PointF(270, -30)});
    const PointF inward = PointF(270, -30) - PointF(300, 0);
    const float pointing = std::atan2(-inward.y, -inward.x) * 180 / PI_F;
    EXPECT_TRUE(vFitsEnd(vAt(PointF(301, -1), 94, 35, pointing + 180), curve, ConnectorEnd::End));
    EXPECT_FALSE(vFitsEnd(vAt(PointF(301, -1), 96, 35, pointing + 180), curve, ConnectorEnd::End));
}

ConnectorRecognitionResult result(const ConnectorInfo& info, const SizeTVector& strokes)
{
    return ConnectorRecognitionResult(info, strokes);
}

TEST(ArrowHeadSeparationTest, VStrokesJoinTheConnectorTheyHead)
{
    ConnectorRecognitionResultVector results = {result(elbowV(vAt(PointF(302, 0), 30)), {4}),
                                                result(kShaft, {2}),
                                                result(elbowV(vAt(PointF(-2, 0), 30, 35, 0)), {1})};
    separateArrowHeads(results);
    ASSERT_EQ(results.size(), 1u);
    const ConnectorInfo& c = results[0].getConnectorInfo();
    EXPECT_EQ(c.getBeginPointType(), ConnectorInfo::END_OPEN_ARROW);
    EXPECT_EQ(c.getEndPointType(), ConnectorInfo::END_OPEN_ARROW);
    EXPECT_THAT(c.getBeginPoint(), PointNear(PointF(-2, 0), 1e-4));
    EXPECT_THAT(c.getEndPoint(), PointNear(PointF(302, 0), 1e-4));
    EXPECT_THAT(results[0].getIndexesOfGestures(), ElementsAre(2u, 4u, 1u));
}

TEST(ArrowHeadSeparationTest, CurveThatFitsNoEndStaysCurved)
{
    // A gentle bow far from the shaft: read as a V it fits nothing, and it is left as it was
    // drawn (the final filter then drops it), not turned into an elbow.
    const ConnectorInfo bow(ConnectorInfo::CONNECTOR_CURVED, PointF(0, 300), PointF(300, 300), 0, 0,
                            PointFVector{PointF(100, 340), PointF(200, 340)});
    ConnectorRecognitionResultVector results = {result(bow, {0}), result(kShaft, {1})};
    separateArrowHeads(results);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].getConnectorInfo().getConnectorType(), ConnectorInfo::CONNECTOR_CURVED);
    EXPECT_EQ(results[0].getConnectorInfo().getBendPoints().size(), 2u);
    EXPECT_EQ(results[1].getConnectorInfo().getEndPointType(), ConnectorInfo::END_PLAIN);
}

TEST(ArrowHeadSeparationTest, CurvedVStrokeHeadsAConnector)
{
    // A hooked cap drawn as its own stroke: a curve bowing ahead of the shaft's end.
    const ConnectorInfo cap(ConnectorInfo::CONNECTOR_CURVED, PointF(290, -20), PointF(290, 20), 0, 0,
                            PointFVector{PointF(310, -10), PointF(310, 10)});
    ConnectorRecognitionResultVector results = {result(cap, {1}), result(kShaft, {0})};
    separateArrowHeads(results);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].getConnectorInfo().getEndPointType(), ConnectorInfo::END_OPEN_ARROW);
    EXPECT_THAT(results[0].getConnectorInfo().getEndPoint(), PointNear(PointF(305, 0), 1e-3));
    EXPECT_THAT(results[0].getIndexesOfGestures(), ElementsAre(0u, 1u));
}

TEST(ArrowHeadSeparationTest, TwoArmStrokesAtAPlainEndMakeItsHead)
{
    const ConnectorInfo upper(PointF(300, 0), PointF(275, 18));
    const ConnectorInfo lower(PointF(276, -18), PointF(301, 1));
    // A third short stroke farther away is not taken.
    const ConnectorInfo farther(PointF(320, 60), PointF(330, 80));
    ConnectorRecognitionResultVector results = {result(upper, {1}), result(lower, {2}), result(farther, {3}),
                                                result(kShaft, {0})};
    separateArrowHeads(results);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_THAT(results[0].getIndexesOfGestures(), ElementsAre(3u));
    const ConnectorInfo& c = results[1].getConnectorInfo();
    EXPECT_EQ(c.getEndPointType(), ConnectorInfo::END_OPEN_ARROW);
    EXPECT_THAT(c.getEndPoint(), PointNear(PointF(300.5f, 0.4f), 1.0));
    EXPECT_THAT(results[1].getIndexesOfGestures(), ElementsAre(0u, 1u, 2u));

    // One arm alone changes nothing.
    ConnectorRecognitionResultVector one = {result(upper, {1}), result(kShaft, {0})};
    separateArrowHeads(one);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[1].getConnectorInfo().getEndPointType(), ConnectorInfo::END_PLAIN);
}

TEST(ArrowHeadSeparationTest, ManyVsAllFindTheirConnectors)
{
    // Every round that changes something removes a result, so the repetition ends.
    ConnectorRecognitionResultVector results;
    for (int i = 0; i < 40; ++i) {
        const float y = 100.0f * float(i);
        results.push_back(result(ConnectorInfo(PointF(0, y), PointF(300, y)), {size_t(3 * i)}));
        results.push_back(result(elbowV(vAt(PointF(302, y), 30)), {size_t(3 * i + 1)}));
        results.push_back(result(elbowV(vAt(PointF(-2, y), 30, 35, 0)), {size_t(3 * i + 2)}));
    }
    separateArrowHeads(results);
    ASSERT_EQ(results.size(), 40u);
    for (const ConnectorRecognitionResult& r : results) {
        EXPECT_EQ(r.getConnectorInfo().getBeginPointType(), ConnectorInfo::END_OPEN_ARROW);
        EXPECT_EQ(r.getConnectorInfo().getEndPointType(), ConnectorInfo::END_OPEN_ARROW);
        EXPECT_EQ(r.getIndexesOfGestures().size(), 3u);
    }
}

} // namespace
