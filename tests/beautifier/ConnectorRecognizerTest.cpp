/*
 * Checks what ConnectorRecognizer makes of drawn strokes: straight and elbow connectors, and arrow
 * heads taken from a separate V stroke or drawn in the same stroke. It also covers hooked and
 * closed-triangle heads, and strokes that yield nothing. Several tests call both
 * Connectors::findConnectors and recognize on the same strokes: the former reports a curved
 * connector or a closed arrow, and the latter returns the stroke as CONNECTOR_NONE. Other tests
 * pin down the order of results: connectors first, shortest first, then unused strokes. They also
 * check which stroke indexes a result lists when a head comes from another stroke.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "ConnectorFixtures.h"
#include "beautifier/ConnectorRecognizer.h"

using namespace Vek;
using namespace Vek::Recognition;
using namespace Vek::Testing;
using Vek::Testing::PointNear;
using Vek::Testing::PointsNear;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const float kPPI = 160.0f;

// Uses a fresh recognizer on every call, at density 160 unless a test passes another value.
ConnectorRecognitionResultVector recognize(const VectorPointFVectors& strokes, float ppi = kPPI)
{
    return ConnectorRecognizer().recognize(strokes, ppi);
}

// Returns the connector type as an int, so that it compares directly with the ConnectorInfo
// constants.
int typeOf(const ConnectorRecognitionResult& r) { return r.getConnectorInfo().getConnectorType(); }

TEST(ConnectorRecognizerTest, NoStrokesGiveNoResults)
{
    EXPECT_THAT(recognize({}), IsEmpty());
    // The static recognizePrepared must also return nothing for an empty batch.
    EXPECT_THAT(ConnectorRecognizer::recognizePrepared({}, kPPI), IsEmpty());
}

TEST(ConnectorRecognizerTest, StraightStrokeIsAStraightConnectorFromItsFirstToItsLastSample)
{
    // A 300 × 40 segment, about 302.7 long.
    const PointFVector stroke = pen().polyline({PointF(0, 0), PointF(300, 40)}, false);
    const ConnectorRecognitionResultVector r = recognize({stroke});
    ASSERT_EQ(r.size(), 1u);
    const ConnectorInfo& c = r[0].getConnectorInfo();
    EXPECT_EQ(c.getConnectorType(), ConnectorInfo::CONNECTOR_STRAIGHT);
    // The ends are the stroke's own first and last samples to within 1e-4, not the ends of a
    // fitted line.
    EXPECT_THAT(c.getBeginPoint(), PointNear(stroke.front(), 1e-4));
    EXPECT_THAT(c.getEndPoint(), PointNear(stroke.back(), 1e-4));
    EXPECT_THAT(c.getBendPoints(), IsEmpty());
    // Neither end carries a head, so both head types are 0.
    EXPECT_EQ(c.getBeginPointType(), 0);
    EXPECT_EQ(c.getEndPointType(), 0);
    EXPECT_THAT(r[0].getIndexesOfGestures(), ElementsAre(0u));
}

TEST(ConnectorRecognizerTest, LShapedStrokeIsAnElbowBentAtItsCorner)
{
    // 200 across, then 150 down, with the corner at (200, 0).
    const ConnectorRecognitionResultVector r =
        recognize({pen().polyline({PointF(0, 0), PointF(200, 0), PointF(200, 150)}, false)});
    ASSERT_EQ(r.size(), 1u);
    const ConnectorInfo& c = r[0].getConnectorInfo();
    EXPECT_EQ(c.getConnectorType(), ConnectorInfo::CONNECTOR_ELBOW);
    // Within the sampling of the corner.
    EXPECT_THAT(c.getBendPoints(), PointsNear(PointFVector{PointF(200, 0)}, 4.0));
    EXPECT_THAT(c.getBeginPoint(), PointNear(PointF(0, 0), 1.0));
    EXPECT_THAT(c.getEndPoint(), PointNear(PointF(200, 150), 1.0));
}

TEST(ConnectorRecognizerTest, SeparateVStrokeBecomesTheHeadOfTheStraightStroke)
{
    Vek::Testing::FigureGenerator g = pen();
    // The V's apex is at (302, 0), 2 past the line's end; the second V below is given PI_F instead
    // of 0 and sits at (−2, 0), before the line's start.
    const VectorPointFVectors strokes = {g.polyline({PointF(0, 0), PointF(300, 0)}, false),
                                         g.vHead(PointF(302, 0), 0.0f, 35.0f, 0.7f)};
    const ConnectorRecognitionResultVector r = recognize(strokes);
    ASSERT_EQ(r.size(), 1u);
    const ConnectorInfo& c = r[0].getConnectorInfo();
    EXPECT_EQ(c.getConnectorType(), ConnectorInfo::CONNECTOR_STRAIGHT);
    EXPECT_EQ(c.getBeginPointType(), ConnectorInfo::END_PLAIN);
    EXPECT_EQ(c.getEndPointType(), ConnectorInfo::END_OPEN_ARROW);
    // The end moves to the V's apex.
    EXPECT_THAT(c.getEndPoint(), PointNear(PointF(302, 0), 2.0));
    // The line's own index comes first, then the V that supplied its head.
    EXPECT_THAT(r[0].getIndexesOfGestures(), ElementsAre(0u, 1u));

    // The same V at the begin, drawn first.
    const ConnectorRecognitionResultVector atBegin =
        recognize({g.vHead(PointF(-2, 0), PI_F, 35.0f, 0.7f), g.polyline({PointF(0, 0), PointF(300, 0)}, false)});
    ASSERT_EQ(atBegin.size(), 1u);
    EXPECT_EQ(atBegin[0].getConnectorInfo().getBeginPointType(), ConnectorInfo::END_OPEN_ARROW);
    EXPECT_EQ(atBegin[0].getConnectorInfo().getEndPointType(), ConnectorInfo::END_PLAIN);
    // Even though the V was drawn first, the line's index 1 leads the list, ahead of the V at 0.
    EXPECT_THAT(atBegin[0].getIndexesOfGestures(), ElementsAre(1u, 0u));
}

TEST(ConnectorRecognizerTest, ArrowDrawnInOneStrokeKeepsItsHead)
{
    const ConnectorRecognitionResultVector r =
        recognize({pen().arrowStroke(PointF(0, 0), PointF(300, 0), 35.0f, 0.7f)});
    ASSERT_EQ(r.size(), 1u);
    const ConnectorInfo& c = r[0].getConnectorInfo();
    EXPECT_EQ(c.getConnectorType(), ConnectorInfo::CONNECTOR_STRAIGHT);
    EXPECT_EQ(c.getEndPointType(), ConnectorInfo::END_OPEN_ARROW);
    // The head drawn in the same stroke puts the end within 3 of the tip at (300, 0).
    EXPECT_THAT(c.getEndPoint(), PointNear(PointF(300, 0), 3.0));
}

TEST(ConnectorRecognizerTest, StrokeWhoseLongestPrimitiveIsUnderATenthIsUnrecognized)
{
    // A two-sample stroke about 0.0707 long.
    const ConnectorRecognitionResultVector r = recognize({{PointF(10, 10), PointF(10.05f, 10.05f)}});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(typeOf(r[0]), ConnectorInfo::CONNECTOR_NONE);
    EXPECT_THAT(r[0].getIndexesOfGestures(), ElementsAre(0u));
}

TEST(ConnectorRecognizerTest, GentleCurveIsFoundCurvedAndThenFilteredOut)
{
    // Only the raw search still reports the arc; recognize drops it to CONNECTOR_NONE.
    const VectorPointFVectors strokes = {pen().ellipticArc(200, 60, 3.4f, 2.6f)};
    const ConnectorRecognitionResultVector found = Connectors::findConnectors(strokes, kPPI);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(typeOf(found[0]), ConnectorInfo::CONNECTOR_CURVED);
    // The bend points of a curve are its two inner control points.
    EXPECT_EQ(found[0].getConnectorInfo().getBendPoints().size(), 2u);

    const ConnectorRecognitionResultVector r = recognize(strokes);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(typeOf(r[0]), ConnectorInfo::CONNECTOR_NONE);
}

TEST(ConnectorRecognizerTest, UnusedMiddleStrokeComesAfterTheConnectors)
{
    Vek::Testing::FigureGenerator g = pen();
    // The middle stroke is a single point that yields no connector.
    const VectorPointFVectors strokes = {g.polyline({PointF(0, 0), PointF(300, 0)}, false),
                                         {PointF(5, 200)},
                                         g.polyline({PointF(0, 300), PointF(0, 500)}, false)};
    const ConnectorRecognitionResultVector r = recognize(strokes);
    ASSERT_EQ(r.size(), 3u);
    // Shortest first, then the unused stroke.
    EXPECT_THAT(r[0].getIndexesOfGestures(), ElementsAre(2u));
    EXPECT_THAT(r[1].getIndexesOfGestures(), ElementsAre(0u));
    EXPECT_EQ(typeOf(r[0]), ConnectorInfo::CONNECTOR_STRAIGHT);
    EXPECT_EQ(typeOf(r[1]), ConnectorInfo::CONNECTOR_STRAIGHT);
    EXPECT_EQ(typeOf(r[2]), ConnectorInfo::CONNECTOR_NONE);
    EXPECT_THAT(r[2].getIndexesOfGestures(), ElementsAre(1u));
}

// The whole batch forms one connector: it uses the strokes that had primitives; a tap
// beside it stays unrecognized.
TEST(ConnectorRecognizerTest, WholeBatchConnectorUsesOnlyTheStrokesWithPrimitives)
{
    // The tap is stroke 0 and the line is stroke 1; the connector lists only the line.
    const VectorPointFVectors strokes = {{PointF(40, 40)}, pen().polyline({PointF(0, 0), PointF(300, 0)}, false)};
    const ConnectorRecognitionResultVector r = recognize(strokes);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(typeOf(r[0]), ConnectorInfo::CONNECTOR_STRAIGHT);
    EXPECT_THAT(r[0].getIndexesOfGestures(), ElementsAre(1u));
    EXPECT_EQ(typeOf(r[1]), ConnectorInfo::CONNECTOR_NONE);
    EXPECT_THAT(r[1].getIndexesOfGestures(), ElementsAre(0u));
}

TEST(ConnectorRecognizerTest, HookedArcAtTheEndIsAnOpenHeadAtTheArcsMiddle)
{
    const VectorPointFVectors strokes = {pen(0.0f).hookStroke(PointF(0, 0), PointF(300, 0), 7.5f, 16.0f, 8.4f)};
    const ConnectorRecognitionResultVector r = recognize(strokes);
    ASSERT_EQ(r.size(), 1u);
    const ConnectorInfo& c = r[0].getConnectorInfo();
    EXPECT_EQ(c.getConnectorType(), ConnectorInfo::CONNECTOR_STRAIGHT);
    EXPECT_EQ(c.getEndPointType(), ConnectorInfo::END_OPEN_ARROW);
    // The cap's middle: ahead of the shaft's end, halfway between its two ends.
    EXPECT_THAT(c.getEndPoint(), PointNear(PointF(308.4f, 4.25f), 1.5));
}

TEST(ConnectorRecognizerTest, ClosedTriangleHeadPassesTheHeadTestAndIsThenFilteredOut)
{
    // The raw search finds a closed arrow whose end lies at (310, 0), 30 past the shaft's end at
    // 280; recognize then returns CONNECTOR_NONE.
    const VectorPointFVectors strokes = {pen().triangleHeadStroke(PointF(0, 0), PointF(280, 0), 40.0f, 30.0f)};
    const ConnectorRecognitionResultVector found = Connectors::findConnectors(strokes, kPPI);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].getConnectorInfo().getEndPointType(), ConnectorInfo::END_CLOSED_ARROW);
    EXPECT_THAT(found[0].getConnectorInfo().getEndPoint(), PointNear(PointF(310, 0), 2.0));

    const ConnectorRecognitionResultVector r = recognize(strokes);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(typeOf(r[0]), ConnectorInfo::CONNECTOR_NONE);
}

TEST(ConnectorRecognizerTest, ScribbleAtTheEndDropsTheConnector)
{
    Vek::Testing::FigureGenerator g = pen();
    PointFVector stroke = g.polyline({PointF(0, 0), PointF(300, 0)}, false);
    // Seven tall zigzags right at the end: more candidates than any head has.
    PointFVector zigzag(1, PointF(300, 0));
    for (int k = 1; k <= 7; ++k)
        zigzag.push_back(PointF(300.0f + 8.0f * float(k), k % 2 ? 30.0f : -30.0f));
    const PointFVector mess = g.polyline(zigzag, false);
    // begin() + 1 skips the zigzag's first sample, which is drawn from (300, 0), where the line
    // ends.
    stroke.insert(stroke.end(), mess.begin() + 1, mess.end());
    const ConnectorRecognitionResultVector r = recognize({stroke});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(typeOf(r[0]), ConnectorInfo::CONNECTOR_NONE);
}

TEST(ConnectorRecognizerTest, ClosingLoopIsTrimmedBeforeTheCore)
{
    // A closed loop drawn with an overshoot: recognize trims it to the loop, which then
    // holds no connector; the core on the untrimmed stroke sees the overshoot as well.
    const PointFVector loop = pen().circle(80.0f, 0.0f, 6.2831853f * 1.08f);
    const ConnectorRecognitionResultVector r = recognize({loop});
    expectSoundResults(r, 1, "trimmed loop");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(typeOf(r[0]), ConnectorInfo::CONNECTOR_NONE);
}

} // namespace
