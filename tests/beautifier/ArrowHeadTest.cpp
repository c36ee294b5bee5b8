#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ConnectorFixtures.h"
#include "beautifier/ArrowHead.h"

using namespace Vek;
using namespace Vek::Recognition;
using namespace Vek::Recognition::Connectors;
using namespace Vek::Testing;
using Vek::Testing::PointNear;

namespace {

// Every head below sits at the end (300, 0) of a connector coming from (0, 0).
const PointF kTip(300, 0);
const LineF kEndLine(kTip, PointF(0, 0));

HeadTestResult test(const ShapePartsInfo& candidates) { return testArrowHead(candidates, kEndLine); }

TEST(ArrowHeadTest, NoCandidatesIsAPlainEndThatPasses)
{
    const HeadTestResult r = test(ShapePartsInfo());
    EXPECT_TRUE(r.passed);
    EXPECT_EQ(r.pointType, ConnectorInfo::END_PLAIN);
    EXPECT_THAT(r.point, PointNear(kTip, 0.0));
}

// An arc cap around the tip, from (300 + dx, -below) bulging ahead to (300 + dx, above).
ShapePartsInfo cap(float dx, float below, float above, float ahead)
{
    const float half = (below + above) / 2, middleY = (above - below) / 2;
    const float cx = 300 + dx + (ahead * ahead - half * half) / (2 * ahead);
    const float r = 300 + dx + ahead - cx;
    const float a = std::atan2(half, 300 + dx - cx);
    PrimitiveVector prims;
    PointFVector points;
    appendArc(prims, points, PointF(cx, middleY), r, -a, 2 * a);
    return ShapePartsInfo(prims, points, 0, false);
}

TEST(ArrowHeadTest, OneCandidateMustBeAHookedArcAcrossTheEnd)
{
    const ShapePartsInfo hook = cap(0, 10, 14, 9);
    ASSERT_TRUE(hook.getPrimitives()[0].hasArc());
    const HeadTestResult r = test(hook);
    EXPECT_TRUE(r.passed);
    EXPECT_EQ(r.pointType, ConnectorInfo::END_OPEN_ARROW);
    EXPECT_THAT(r.point, PointNear(hook.getPrimitives()[0].arc.getMiddlePoint(), 0.0));

    // Both ends on one side of the end line.
    EXPECT_FALSE(test(cap(0, -2, 24, 9)).passed);
    // A line is no hook.
    EXPECT_FALSE(test(segmentsParts({PointF(300, -10), PointF(300, 14)})).passed);
    // The cap drawn ahead of the tip: its middle must stay within 0.49 of its length
    // (15.8 here) from the tip: 15.1 at 6 ahead, 16.1 at 7 ahead.
    EXPECT_TRUE(test(cap(6, 10, 14, 9)).passed);
    EXPECT_FALSE(test(cap(7, 10, 14, 9)).passed);
}

TEST(ArrowHeadTest, TwoLinesFormAVNearTheTip)
{
    // Arms of 30: the reference is 60 and the apex may lie 0.8 × 60 = 48 from the tip.
    struct Row {
        std::string name;
        PointFVector ends;
        bool passes;
    };
    const Row rows[] = {
        {"apex on the tip", vArmEnds(kTip, 30, 35), true},
        {"apex 47 ahead", vArmEnds(kTip + PointF(47, 0), 30, 35), true},
        {"apex 49 ahead", vArmEnds(kTip + PointF(49, 0), 30, 35), false},
        // Both far ends on one side of the end line.
        {"V turned aside", vArmEnds(kTip, 30, 35, 90), false},
    };
    for (const Row& row : rows) {
        const HeadTestResult r = test(segmentsParts(row.ends));
        EXPECT_EQ(r.passed, row.passes) << row.name;
        if (row.passes) {
            EXPECT_EQ(r.pointType, ConnectorInfo::END_OPEN_ARROW) << row.name;
            EXPECT_THAT(r.point, PointNear(row.ends[0], 1e-3)) << row.name;
        } else {
            EXPECT_THAT(r.point, PointNear(kTip, 0.0)) << row.name;
        }
    }
}

TEST(ArrowHeadTest, VTestThresholds)
{
    struct Row {
        std::string name;
        PointFVector ends;
        double reference;
        bool passes;
    };
    const Row rows[] = {
        // The arms open back along the end line: cosine 0.61 is 52.4°.
        {"opening turned 51°", vArmEnds(kTip, 30, 20, 180 + 51), 60, true},
        {"opening turned 54°", vArmEnds(kTip, 30, 20, 180 + 54), 60, false},
        // The apex lies within 0.5 of the reference from the end line.
        {"apex 29 off the line", vArmEnds(kTip + PointF(0, 29), 30, 20), 60, true},
        {"apex 31 off the line", vArmEnds(kTip + PointF(0, 31), 30, 20), 60, false},
        // The end line (300 long) exceeds 0.1 of the apex's distance from its nearer end.
        {"apex 2990 ahead", vArmEnds(kTip + PointF(2990, 0), 30, 20), 60, true},
        {"apex 3010 ahead", vArmEnds(kTip + PointF(3010, 0), 30, 20), 60, false},
        {"parallel arms", {PointF(300, 5), PointF(270, 5), PointF(300, -5), PointF(270, -5)}, 60, false},
        {"arm without length", {kTip, kTip, kTip, PointF(270, 10)}, 60, false},
    };
    for (const Row& row : rows) {
        const HeadTestResult r =
            testVHead(LineF(row.ends[0], row.ends[1]), LineF(row.ends[2], row.ends[3]), row.reference, kEndLine);
        EXPECT_EQ(r.passed, row.passes) << row.name;
    }
}

// A base across the end line through `baseMiddle`, turned `tilt` degrees off the
// perpendicular, 40 long, and an arc closing it ahead of the tip.
ShapePartsInfo closedWithArc(float tilt)
{
    PrimitiveVector prims;
    PointFVector points;
    appendLine(prims, points, kTip + polar(20, 90 + tilt), kTip + polar(20, -90 + tilt));
    appendArc(prims, points, kTip, 20, radians(-90), radians(180));
    return ShapePartsInfo(prims, points, 0, false);
}

TEST(ArrowHeadTest, BaseClosedByAnArcIsAClosedHeadAtTheArcsMiddle)
{
    const HeadTestResult r = test(closedWithArc(0));
    EXPECT_TRUE(r.passed);
    EXPECT_EQ(r.pointType, ConnectorInfo::END_CLOSED_ARROW);
    EXPECT_THAT(r.point, PointNear(PointF(320, 0), 0.5));
    // The base must stand across the end line within 28°.
    EXPECT_EQ(test(closedWithArc(27)).pointType, ConnectorInfo::END_CLOSED_ARROW);
    EXPECT_NE(test(closedWithArc(29)).pointType, ConnectorInfo::END_CLOSED_ARROW);
}

TEST(ArrowHeadTest, ArcWhoseFirstHalfStandsAcrossIsAClosedHeadAtItsEnd)
{
    // The circle through (300, −20), (300, 20) and (330, 0), run from (300, −20) the long
    // way round to (330, 0): its first half runs up across the end line.
    const float cx = 308.3333f, r = std::hypot(300 - cx, 20.0f);
    const float start = std::atan2(-20.0f, 300 - cx);  // about −112.6°
    PrimitiveVector prims;
    PointFVector points;
    appendLine(prims, points, PointF(300, -20), PointF(300, 20));
    appendArc(prims, points, PointF(cx, 0), r, start, -(2 * PI_F + start), 48);
    const ShapePartsInfo parts(prims, points, 0, false);
    ASSERT_TRUE(parts.getPrimitives()[1].hasArc());
    const HeadTestResult h = test(parts);
    EXPECT_TRUE(h.passed);
    EXPECT_EQ(h.pointType, ConnectorInfo::END_CLOSED_ARROW);
    EXPECT_THAT(h.point, PointNear(PointF(330, 0), 0.5));
}

const PointFVector kTriangle = {PointF(300, -20), PointF(300, 20), PointF(300, 20),
                                PointF(330, 0),   PointF(330, 0),  PointF(300, -20)};

TEST(ArrowHeadTest, TriangleIsAClosedHeadAtItsTip)
{
    // The base may come first, second or last.
    const PointFVector orders[] = {
        kTriangle,
        {kTriangle[2], kTriangle[3], kTriangle[0], kTriangle[1], kTriangle[4], kTriangle[5]},
        {kTriangle[2], kTriangle[3], kTriangle[4], kTriangle[5], kTriangle[0], kTriangle[1]},
    };
    for (const PointFVector& ends : orders) {
        const HeadTestResult r = test(segmentsParts(ends));
        EXPECT_TRUE(r.passed);
        EXPECT_EQ(r.pointType, ConnectorInfo::END_CLOSED_ARROW);
        EXPECT_THAT(r.point, PointNear(PointF(330, 0), 1e-3));
    }
}

TEST(ArrowHeadTest, VWithAnArmDrawnTwiceIsAnOpenHead)
{
    PointFVector ends = vArmEnds(PointF(305, 0), 30, 35);
    // The upper arm again, a little shorter and beside the first.
    ends.push_back(PointF(303, 1));
    ends.push_back(PointF(305, 0) + polar(26, 180 + 35) + PointF(0, 1));
    const HeadTestResult r = test(segmentsParts(ends));
    EXPECT_TRUE(r.passed);
    EXPECT_EQ(r.pointType, ConnectorInfo::END_OPEN_ARROW);
    EXPECT_THAT(r.point, PointNear(PointF(305, 0), 1e-2));
}

TEST(ArrowHeadTest, SpecksBesideAThreeSegmentHeadAreIgnoredAndSixCandidatesFail)
{
    const HeadTestResult alone = test(segmentsParts(kTriangle));
    ASSERT_TRUE(alone.passed);
    PointFVector withSpeck = kTriangle;
    withSpeck.insert(withSpeck.begin() + 2, {PointF(310, 25), PointF(310.5f, 25)});
    const HeadTestResult four = test(segmentsParts(withSpeck));
    EXPECT_TRUE(four.passed);
    EXPECT_EQ(four.pointType, alone.pointType);
    EXPECT_THAT(four.point, PointNear(alone.point, 0.0));

    PointFVector withTwoSpecks = withSpeck;
    withTwoSpecks.insert(withTwoSpecks.end(), {PointF(290, -25), PointF(290, -24.2f)});
    const HeadTestResult five = test(segmentsParts(withTwoSpecks));
    EXPECT_TRUE(five.passed);
    EXPECT_THAT(five.point, PointNear(alone.point, 0.0));

    PointFVector six = withTwoSpecks;
    six.insert(six.end(), {PointF(320, -25), PointF(320.5f, -25)});
    const HeadTestResult r = test(segmentsParts(six));
    EXPECT_FALSE(r.passed);
    EXPECT_THAT(r.point, PointNear(kTip, 0.0));
}

TEST(ArrowHeadTest, HeadsAreAppliedToBothEndsAndAFailureDropsTheConnector)
{
    ConnectorInfo info(kEndLine.getEndPoint(), kTip);
    const ShapePartsInfo v = segmentsParts(vArmEnds(kTip, 30, 35));
    // At the begin (0, 0) the V points the other way.
    const ShapePartsInfo beginV = segmentsParts(vArmEnds(PointF(0, 0), 30, 35, 0));
    ASSERT_TRUE(applyArrowHeads(info, beginV, v));
    EXPECT_EQ(info.getBeginPointType(), ConnectorInfo::END_OPEN_ARROW);
    EXPECT_EQ(info.getEndPointType(), ConnectorInfo::END_OPEN_ARROW);

    ConnectorInfo refused(kEndLine.getEndPoint(), kTip);
    EXPECT_FALSE(applyArrowHeads(refused, ShapePartsInfo(), segmentsParts(vArmEnds(kTip, 30, 35, 90))));
}

} // namespace
