/*
 * Checks the per-kind path properties. Arrows and connectors keep their angle under axis snapping.
 * Each kind derives its bounds from its own segments: the first arc for the moon and the oval
 * callout, the body without the tail for the rectangular callout, the curves' extremes rather than
 * their control points for the wave and the document, and the front arc with the sides for stored
 * data. Segments are built by hand and bounds compared as left, top, right, bottom.
 */
#include "shapepath/PathPropertiesKinds.h"

#include <gtest/gtest.h>

#include "shapepath/ShapePathType.h"
#include "support/GeometryMatchers.h"

namespace Vek {
namespace Recognition {
namespace {

using Testing::RectNear;
typedef PathSegment S;

TEST(PathPropertiesKindsTest, ArrowsAndConnectorsKeepTheirAngle)
{
    ArrowPathProperties arrow(PATH_ARROW, {}, 10.5f);
    // 10.5° is within the 15° snap of 0, yet the arrow's angle is kept.
    arrow.adjustToAxis(15);
    EXPECT_EQ(arrow.getAngle(), 10.5f);
    ConnectorPathProperties connector(PATH_CONNECTOR_STRAIGHT, {}, 0, 1);
    connector.adjustToAxis(15);
    EXPECT_EQ(connector.getAngle(), 0.0f);
}

TEST(PathPropertiesKindsTest, MoonAndOvalCalloutKeepTheirArcsAndBoundTheirFirstArc)
{
    const PathSegmentVector moon = {S(S::TYPE_ARCTO, 0, 0, 40, 40, 90, 180),
                                    S(S::TYPE_ARCTO, 0.1f, -20, 80, 80, 120, 120)};
    MoonPathProperties m(PATH_MOON, moon, 0.0f);
    // The second arc's x of 0.1 lies within 0.125 of the first's 0 but is not snapped.
    m.rectifyPoints(0.125f);
    EXPECT_EQ(m.getSegments()[1].x, 0.1f);
    // The first arc's box runs 0 to 40 in x and the bounds stop at 20, the part it sweeps; the
    // second, larger arc adds nothing.
    EXPECT_THAT(m.getBounds(), RectNear(RectF(0, 0, 20, 40), 0));

    const PathSegmentVector oval = {S(S::TYPE_ARCTO, 10, 10, 60, 30, 100, 300), S(S::TYPE_LINETO, 0, 80),
                                    S(S::TYPE_CLOSE, 0, 0)};
    OvalCalloutPathProperties o(PATH_OVAL_CALLOUT, oval, 0.0f);
    // The first arc's box, (10,10) to (70,40); the tail point (0,80) is left out.
    EXPECT_THAT(o.getBounds(), RectNear(RectF(10, 10, 70, 40), 0));
    // Without an arc, the base bounds.
    MoonPathProperties noArc(PATH_MOON, {S(S::TYPE_MOVETO, 1, 2), S(S::TYPE_LINETO, 3, 4)}, 0.0f);
    EXPECT_THAT(noArc.getBounds(), RectNear(RectF(1, 2, 3, 4), 0));
}

TEST(PathPropertiesKindsTest, RectCalloutBoundsLeaveTheTailOut)
{
    // Body corners at commands 0, 1, 2 and 6; the tail dips below at 3 … 5.
    const PathSegmentVector s = {S(S::TYPE_MOVETO, 0, 0),   S(S::TYPE_LINETO, 100, 0), S(S::TYPE_LINETO, 100, 50),
                                 S(S::TYPE_LINETO, 60, 50), S(S::TYPE_LINETO, 30, 90), S(S::TYPE_LINETO, 40, 50),
                                 S(S::TYPE_LINETO, 0, 50),  S(S::TYPE_CLOSE, 0, 0)};
    RectCalloutPathProperties p(PATH_RECT_CALLOUT, s, 0.0f);
    // The tail reaches y = 90 at (30,90), but the bounds end at the body's bottom of 50.
    EXPECT_THAT(p.getBounds(), RectNear(RectF(0, 0, 100, 50), 0));
}

TEST(PathPropertiesKindsTest, WaveBoundsFollowTheCurvesNotTheirControls)
{
    // Two S-curves of height ±10 about y = 0 and y = 50; controls at ±30.
    const PathSegmentVector s = {S(S::TYPE_MOVETO, 0, 0), S(S::TYPE_CUBICTO, 30, -30, 70, 30, 100, 0),
                                 S(S::TYPE_LINETO, 100, 50), S(S::TYPE_CUBICTO, 70, 80, 30, 20, 0, 50),
                                 S(S::TYPE_CLOSE, 0, 0)};
    WavePathProperties p(PATH_WAVE, s, 0.0f);
    const RectF b = p.getBounds();
    // The curve x(t), y(t) = 90 t (1−t)(1 − 2t) peaks at |y| = 90 · 0.0962 ≈ 8.66.
    EXPECT_NEAR(b.top, -8.66, 0.01);
    // The second curve mirrors the first about y = 50 (controls at 80 and 20), so it dips 8.66
    // below it, to 58.66.
    EXPECT_NEAR(b.bottom, 58.66, 0.01);
    // The x extremes are the curves' endpoints, 0 and 100.
    EXPECT_EQ(b.left, 0.0f);
    EXPECT_EQ(b.right, 100.0f);
}

TEST(PathPropertiesKindsTest, DocumentBoundsFollowTheBottomCurve)
{
    const PathSegmentVector s = {S(S::TYPE_MOVETO, 0, 0), S(S::TYPE_LINETO, 100, 0), S(S::TYPE_LINETO, 100, 60),
                                 S(S::TYPE_CUBICTO, 70, 90, 30, 30, 0, 60), S(S::TYPE_CLOSE, 0, 0)};
    FlowchartDocumentPathProperties p(PATH_FLOWCHART_DOCUMENT, s, 0.0f);
    const RectF b = p.getBounds();
    // The bottom curve from (100,60) through controls (70,90) and (30,30) to (0,60) has the wave's
    // shape and bulges 8.66 below 60; the top of 0 comes from the straight top edge.
    EXPECT_NEAR(b.bottom, 68.66, 0.01);
    EXPECT_EQ(b.top, 0.0f);
}

TEST(PathPropertiesKindsTest, StoredDataBoundsLeaveTheBackArcOut)
{
    const PathSegmentVector s = {S(S::TYPE_ARCTO, -10, 0, 20, 40, 90, 180), S(S::TYPE_LINETO, 100, 0),
                                 S(S::TYPE_ARCTO, 90, 0, 20, 40, 270, -180), S(S::TYPE_LINETO, 0, 40)};
    FlowchartStoredDataPathProperties p(PATH_FLOWCHART_STORED_DATA, s, 0.0f);
    // The front arc's box spans −10 to 10 in x. The back arc's box would reach 110, but the bounds
    // stop at the side's end, 100.
    EXPECT_THAT(p.getBounds(), RectNear(RectF(-10, 0, 100, 40), 0));
}

} // namespace
} // namespace Recognition
} // namespace Vek
