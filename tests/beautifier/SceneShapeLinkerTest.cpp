/*
 * Checks how SceneShapeLinker ties the free ends of connectors and polylines to nearby anchors:
 * shape corners, side midpoints, points on an outline, or other lines' free ends. Each test builds
 * a Scene, runs recordLinks to choose an anchor for each end, then runs moveLinkedEnds to move the
 * ends there, and reads back the moved points and the linker's records. End records are numbered
 * by line in the order the lines were added, while scene objects are numbered among all objects,
 * so record 0 can belong to object 1. Distance limits come from SceneLinkerSettings, at their
 * defaults unless a case sets them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SceneFixtures.h"
#include "beautifier/BoxMap.h"
#include "beautifier/SceneShapeLinker.h"
#include "beautifier/ShapeRefit.h"
#include "geometry/ConnectorInfo.h"
#include "geometry/ShapeInfo.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::Beautifier;
using namespace Vek::Recognition;
using Vek::Testing::AllPointsFinite;
using Vek::Testing::boxCorners;
using Vek::Testing::connectorAt;
using Vek::Testing::PointNear;
using Vek::Testing::PointsNear;
using Vek::Testing::polylineAt;
using Vek::Testing::shapeAt;

namespace {

typedef SceneShapeLinker::Anchor Anchor;

// Used only to build degenerate input in the last test.
const float NaN = std::numeric_limits<float>::quiet_NaN();

// Both read the connector as it stands in the scene, so after link they show where the ends were
// moved. The index counts every object, shapes included.
PointF beginOf(const Scene& scene, size_t i) { return connectorAt(scene, i)->getConnectorInfo().getBeginPoint(); }
PointF endOf(const Scene& scene, size_t i) { return connectorAt(scene, i)->getConnectorInfo().getEndPoint(); }

// The record index counts only lines that got a record, and slot is BEGIN or END. at() throws
// std::out_of_range when there are fewer records, so a missing record fails the test instead of
// being read past the end.
const SceneShapeLinker::End& endRecord(const SceneShapeLinker& linker, size_t record, int slot)
{
    return linker.getEndRecords().at(record).ends[slot];
}

// Both halves back to back.
SceneShapeLinker link(Scene& scene, const SceneLinkerSettings& settings = SceneLinkerSettings())
{
    SceneShapeLinker linker(settings);
    // recordLinks chooses anchors from the positions as they are now, and moveLinkedEnds writes
    // them into the scene. Run back to back, nothing moves in between, unlike in
    // AnchorIsReadWhereTheTargetHasMovedTo.
    linker.recordLinks(scene);
    linker.moveLinkedEnds(scene);
    // Returned by value so a test can still read the end records and join groups.
    return linker;
}

TEST(SceneShapeLinkerTest, EndShortOfACornerGoesOntoIt)
{
    Scene scene;
    scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(200, 100, 400, 300)));
    scene.addConnectorObject(ConnectorInfo(PointF(50, 100), PointF(170, 100)));
    const SceneShapeLinker linker = link(scene);
    // The corner (200, 100) lies 30 straight ahead of the end, and tolerance 0 asks for the exact
    // corner.
    EXPECT_THAT(endOf(scene, 1), PointNear(PointF(200, 100), 0));
    // The begin is 150 from the nearest corner, so it has no anchor and stays.
    EXPECT_THAT(beginOf(scene, 1), PointNear(PointF(50, 100), 0));
    EXPECT_EQ(endRecord(linker, 0, SceneShapeLinker::END).anchor.kind, SceneShapeLinker::ANCHOR_VERTEX);
    EXPECT_FALSE(endRecord(linker, 0, SceneShapeLinker::BEGIN).linked);
}

TEST(SceneShapeLinkerTest, AnchorMustLieAheadOfTheEnd)
{
    // The connector runs from (300, 100) to (370, 100); a corner 82 from its end but
    // behind the point it comes from is not taken, the same corner mirrored ahead is.
    struct Case {
        const char* name;
        RectF box;
        bool linked;
    } cases[] = {{"behind", RectF(190, 120, 290, 220), false}, {"ahead", RectF(450, 120, 550, 220), true}};
    for (const Case& c : cases) {
        Scene scene;
        scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(c.box.left, c.box.top, c.box.right, c.box.bottom)));
        scene.addConnectorObject(ConnectorInfo(PointF(300, 100), PointF(370, 100)));
        const SceneShapeLinker linker = link(scene);
        EXPECT_EQ(endRecord(linker, 0, SceneShapeLinker::END).linked, c.linked) << c.name;
        // An end that does not link must also stay where it was.
        if (!c.linked) {
            EXPECT_THAT(endOf(scene, 1), PointNear(PointF(370, 100), 0)) << c.name;
        }
    }
}

TEST(SceneShapeLinkerTest, LimitsOfEachAnchorKind)
{
    // The end points straight down at the top side of a wide box; its corner, the side's
    // midpoint and the side itself are in turn the nearest anchor. With the vertex and
    // middle-point limits at 75 only the side is near enough at 80 from the corner.
    SceneLinkerSettings tight;
    tight.maxConnectionDistance_VertexPoint = 75;
    tight.maxConnectionDistance_MiddlePoint = 75;
    struct Case {
        const char* name;
        PointF end;
        SceneLinkerSettings settings;
        SceneShapeLinker::AnchorKind kind;
        PointF expected;
    } cases[] = {
        {"corner just inside 100", PointF(0, -99.9f), SceneLinkerSettings(), SceneShapeLinker::ANCHOR_VERTEX, PointF(0, 0)},
        {"middle point just inside 100", PointF(300, -99.9f), SceneLinkerSettings(), SceneShapeLinker::ANCHOR_MIDDLE,
         PointF(300, 0)},
        {"nothing at 100.1 but the side at 70", PointF(150, -69.9f), SceneLinkerSettings(),
         SceneShapeLinker::ANCHOR_OUTLINE, PointF(150, 0)},
        {"side just beyond 70", PointF(150, -70.1f), SceneLinkerSettings(), SceneShapeLinker::ANCHOR_NONE,
         PointF(150, -70.1f)},
        {"corner at 80 beyond 75, side at 60", PointF(53, -60), tight, SceneShapeLinker::ANCHOR_OUTLINE, PointF(53, 0)},
        {"the same with the default limits", PointF(53, -60), SceneLinkerSettings(), SceneShapeLinker::ANCHOR_VERTEX,
         PointF(0, 0)},
    };
    // The cases imply default limits of 100 for corners and midpoints and 70 for the side. The
    // last two show the order: at (53, -60) the corner is √(53² + 60²) ≈ 80.1 away and the side
    // only 60, yet with the default limits the corner is taken. A corner within its limit wins
    // over a nearer side.
    for (const Case& c : cases) {
        Scene scene;
        scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(0, 0, 600, 400)));
        // The begin at y = -400 is far from every anchor, so only the end can link.
        scene.addConnectorObject(ConnectorInfo(PointF(c.end.x, -400), c.end));
        const SceneShapeLinker linker = link(scene, c.settings);
        const SceneShapeLinker::End& end = endRecord(linker, 0, SceneShapeLinker::END);
        // An unlinked end is counted as ANCHOR_NONE whatever its anchor field holds.
        EXPECT_EQ(end.linked ? end.anchor.kind : SceneShapeLinker::ANCHOR_NONE, c.kind) << c.name;
        EXPECT_THAT(endOf(scene, 1), PointNear(c.expected, 1e-3)) << c.name;
    }
}

TEST(SceneShapeLinkerTest, ShapeCornerWinsOverAnotherConnectorsFreeEnd)
{
    Scene scene;
    scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(200, 100, 400, 300)));
    scene.addConnectorObject(ConnectorInfo(PointF(50, 100), PointF(170, 100)));
    // Another connector's free end at (180, 95), nearer than the corner.
    scene.addConnectorObject(ConnectorInfo(PointF(180, 0), PointF(180, 95)));
    link(scene);
    // The other connector's free end at (180, 95) is √125 ≈ 11.2 from this end, against 30 for the
    // corner, yet the corner is taken.
    EXPECT_THAT(endOf(scene, 1), PointNear(PointF(200, 100), 0));
}

TEST(SceneShapeLinkerTest, FreeEndsPointingAtEachOtherMeetHalfWay)
{
    Scene scene;
    scene.addConnectorObject(ConnectorInfo(PointF(0, 0), PointF(100, 0)));
    scene.addConnectorObject(ConnectorInfo(PointF(220, 4), PointF(120, 4)));
    const SceneShapeLinker linker = link(scene);
    // Each end lies ahead of the other, 20 apart along x and 4 across. With no shape near they
    // form one join group, and both move to their midpoint ((100 + 120) / 2, (0 + 4) / 2) = (110,
    // 2). The begins stay put.
    ASSERT_EQ(linker.getJoinGroups().size(), 1u);
    EXPECT_THAT(endOf(scene, 0), PointNear(PointF(110, 2), 1e-5));
    EXPECT_THAT(endOf(scene, 1), PointNear(PointF(110, 2), 1e-5));
    EXPECT_THAT(beginOf(scene, 0), PointNear(PointF(0, 0), 0));
    EXPECT_THAT(beginOf(scene, 1), PointNear(PointF(220, 4), 0));
}

TEST(SceneShapeLinkerTest, ThreeFreeEndsMeetInOnePoint)
{
    Scene scene;
    scene.addPolylineObject({PointF(-100, 0), PointF(-10, 0)});
    scene.addPolylineObject({PointF(100, 0), PointF(10, 0)});
    scene.addPolylineObject({PointF(0, 100), PointF(0, 12)});
    const SceneShapeLinker linker = link(scene);
    ASSERT_EQ(linker.getJoinGroups().size(), 1u);
    EXPECT_EQ(linker.getJoinGroups()[0].size(), 3u);
    // The meeting point is the mean of the three ends: x = (-10 + 10 + 0) / 3 = 0 and y = (0 + 0 +
    // 12) / 3 = 4.
    const PointF meeting(0, 4);
    EXPECT_THAT(polylineAt(scene, 0)->getPoints().back(), PointNear(meeting, 1e-5));
    EXPECT_THAT(polylineAt(scene, 1)->getPoints().back(), PointNear(meeting, 1e-5));
    EXPECT_THAT(polylineAt(scene, 2)->getPoints().back(), PointNear(meeting, 1e-5));
}

TEST(SceneShapeLinkerTest, SceneWithoutLinesIsUnchanged)
{
    Scene scene;
    scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(0, 0, 100, 100)));
    scene.addPolygonObject({PointF(110, 0), PointF(200, 0), PointF(150, 80)});
    const SceneShapeLinker linker = link(scene);
    // A polygon gets no end record. The shape and the polygon keep their points exactly.
    EXPECT_TRUE(linker.getEndRecords().empty());
    EXPECT_THAT(Vek::Testing::pointsOfShape(scene, 0), PointsNear(boxCorners(0, 0, 100, 100), 0));
    EXPECT_THAT(Vek::Testing::polygonAt(scene, 1)->getPoints(),
                PointsNear(PointFVector{PointF(110, 0), PointF(200, 0), PointF(150, 80)}, 0));
}

TEST(SceneShapeLinkerTest, LineNeverLinksToItsOwnEnd)
{
    // Alone in the scene, a line's own outline passes through its ends and its other end
    // lies where each end comes from: neither is an anchor.
    Scene scene;
    scene.addPolylineObject({PointF(0, 0), PointF(50, 0)});
    // With arrowheads at both ends of the connector, neither of its ends links either.
    scene.addConnectorObject(ConnectorInfo(PointF(0, 100), PointF(50, 100), ConnectorInfo::END_CLOSED_ARROW,
                                           ConnectorInfo::END_OPEN_ARROW));
    const SceneShapeLinker linker = link(scene);
    for (size_t r = 0; r < 2; ++r) {
        EXPECT_FALSE(endRecord(linker, r, SceneShapeLinker::BEGIN).linked) << r;
        EXPECT_FALSE(endRecord(linker, r, SceneShapeLinker::END).linked) << r;
    }
    // The polyline's two points come back unchanged.
    EXPECT_THAT(polylineAt(scene, 0)->getPoints(), PointsNear(PointFVector{PointF(0, 0), PointF(50, 0)}, 0));
}

TEST(SceneShapeLinkerTest, PolylineEndsLinkAndTooShortPolylinesHaveNoRecord)
{
    Scene scene;
    scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(200, 100, 400, 300)));
    scene.addPolylineObject({PointF(20, 20), PointF(100, 150), PointF(180, 200)});
    scene.addPolylineObject({PointF(500, 500)});
    scene.addPolylineObject({});
    const SceneShapeLinker linker = link(scene);
    // The one-point and the empty polyline add no record, so the only record is the first
    // polyline's.
    ASSERT_EQ(linker.getEndRecords().size(), 1u);
    // The side's midpoint (200, 200) is 20 away.
    EXPECT_THAT(polylineAt(scene, 1)->getPoints().back(), PointNear(PointF(200, 200), 0));
    // The one-point polyline keeps its point.
    EXPECT_THAT(polylineAt(scene, 2)->getPoints(), PointsNear(PointFVector{PointF(500, 500)}, 0));
}

TEST(SceneShapeLinkerTest, ShortLineDoesNotTakeOneAnchorWithBothEnds)
{
    // Both ends of an elbow connector (three vertices) point at a box's corner; the nearer
    // end (29 away, against 32) keeps it, the other takes its next nearest anchor, the
    // midpoint of the box's left side.
    Scene scene;
    scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(0, 0, 100, 100)));
    scene.addConnectorObject(ConnectorInfo(ConnectorInfo::CONNECTOR_ELBOW, PointF(-8, -28), PointF(-30, -10),
                                           ConnectorInfo::END_PLAIN, ConnectorInfo::END_PLAIN, {PointF(-50, -50)}));
    link(scene);
    // The begin (-8, -28) is √848 ≈ 29.1 from the corner and the end (-30, -10) is √1000 ≈ 31.6.
    // The end then goes to (0, 50), √(30² + 60²) ≈ 67.1 away.
    EXPECT_THAT(beginOf(scene, 1), PointNear(PointF(0, 0), 0));
    EXPECT_THAT(endOf(scene, 1), PointNear(PointF(0, 50), 0));
}

TEST(SceneShapeLinkerTest, CurvedConnectorTakesOnlyVerticesZeroAndThree)
{
    // A curved end 22 from corner 1 takes the top side's midpoint (45 away) instead; the
    // same end of a straight connector takes the corner.
    Scene scene;
    scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(0, 0, 100, 100)));
    scene.addConnectorObject(ConnectorInfo(ConnectorInfo::CONNECTOR_CURVED, PointF(100, -200), PointF(90, -20),
                                           ConnectorInfo::END_PLAIN, ConnectorInfo::END_PLAIN,
                                           {PointF(100, -150), PointF(90, -60)}));
    // It has the same begin and end as object 1, so only the connector type differs between the
    // two.
    scene.addConnectorObject(ConnectorInfo(PointF(100, -200), PointF(90, -20)));
    link(scene);
    EXPECT_THAT(endOf(scene, 1), PointNear(PointF(50, 0), 0));
    EXPECT_THAT(endOf(scene, 2), PointNear(PointF(100, 0), 0));
}

TEST(SceneShapeLinkerTest, AnchorIsReadWhereTheTargetHasMovedTo)
{
    Scene scene;
    scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(200, 100, 400, 300)));
    // A circle of radius 500 round (1500, 500); the second connector ends 60 outside it
    // at 22.5°, more than 100 from its vertices (at 0° and 90°) and middle points (45°).
    scene.addShapeObject(ShapeInfo(Circle, boxCorners(1000, 0, 2000, 1000)));
    scene.addConnectorObject(ConnectorInfo(PointF(50, 100), PointF(170, 100)));
    // The end sits at radius 560: 1500 + 560·cos 22.5° ≈ 2017.4 and 500 + 560·sin 22.5° ≈ 714.3.
    // The begin (2200, 790) lies further out along the same ray, so the end runs straight toward
    // the centre.
    scene.addConnectorObject(ConnectorInfo(PointF(2200, 790), PointF(2017.4f, 714.3f)));
    // The two halves are called apart here, and both shapes are refitted in between.
    SceneShapeLinker linker(SceneLinkerSettings{});
    linker.recordLinks(scene);
    ASSERT_EQ(endRecord(linker, 1, SceneShapeLinker::END).anchor.kind, SceneShapeLinker::ANCHOR_OUTLINE);
    // Moves the box 10 right and 10 down, taking the corner (200, 100) to (210, 110).
    refitShape(*shapeAt(scene, 0), BoxMap(RectF(200, 100, 400, 300), RectF(210, 110, 410, 310)));
    // Shifts the circle 20 right and keeps its size, so its centre becomes (1520, 500).
    refitShape(*shapeAt(scene, 1), BoxMap(RectF(1000, 0, 2000, 1000), RectF(1020, 0, 2020, 1000)));
    linker.moveLinkedEnds(scene);
    // The first connector was anchored at the corner, and its end goes to the corner's new place
    // rather than the old one.
    EXPECT_THAT(endOf(scene, 2), PointNear(PointF(210, 110), 0));
    // The outline point moved with the circle, 20 to the right.
    EXPECT_THAT(endOf(scene, 3), PointNear(PointF(1520 + 461.94f, 500 + 191.34f), 0.05));
}

TEST(SceneShapeLinkerTest, OutlineOfCurvesGivesAPointOnTheCurve)
{
    // A heart's outline is two curves; an end beside its left lobe, far from its one vertex.
    Scene scene;
    scene.addShapeObject(ShapeInfo(Heart, boxCorners(0, 0, 300, 300)));
    scene.addConnectorObject(ConnectorInfo(PointF(-200, 90), PointF(-40, 90)));
    const SceneShapeLinker linker = link(scene);
    const SceneShapeLinker::End& end = endRecord(linker, 0, SceneShapeLinker::END);
    ASSERT_TRUE(end.linked);
    ASSERT_EQ(end.anchor.kind, SceneShapeLinker::ANCHOR_OUTLINE);
    // anchor.index picks the primitive in the heart's outline and anchor.parameter the place along
    // it.
    const OutlinePrimitive& curve = shapeAt(scene, 0)->getOutline()[end.anchor.index];
    ASSERT_TRUE(curve.isCurve());
    EXPECT_THAT(endOf(scene, 1), PointNear(curve.curvePoint(end.anchor.parameter), 1e-3));
    // The end must lie along the curve and not simply on its start point p0.
    EXPECT_FALSE(endOf(scene, 1) == curve.getCurve().p0);
}

TEST(SceneShapeLinkerTest, DegenerateLinesLinkNothingAndStayFinite)
{
    Scene scene;
    scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(0, 0, 100, 100)));
    // A zero-length connector, with both ends at (-10, -10).
    scene.addConnectorObject(ConnectorInfo(PointF(-10, -10), PointF(-10, -10)));
    // A connector whose begin is NaN.
    scene.addConnectorObject(ConnectorInfo(PointF(NaN, 0), PointF(-10, 50)));
    // A polyline with a NaN middle point.
    scene.addPolylineObject({PointF(-20, 50), PointF(NaN, NaN), PointF(-5, 50)});
    // A rectangle with NaN corners that sits beside the valid one.
    scene.addShapeObject(ShapeInfo(Recognition::Rect, {PointF(NaN, 0), PointF(10, NaN), PointF(20, 20), PointF(0, 20)}));
    const SceneShapeLinker linker = link(scene);
    EXPECT_FALSE(endRecord(linker, 0, SceneShapeLinker::BEGIN).linked);
    EXPECT_FALSE(endRecord(linker, 0, SceneShapeLinker::END).linked);
    EXPECT_FALSE(endRecord(linker, 1, SceneShapeLinker::END).linked);  // comes from a NaN point
    // The NaN input must not spread into the first rectangle's points.
    EXPECT_THAT(Vek::Testing::pointsOfShape(scene, 0), AllPointsFinite());
    // Object 1 is the zero-length connector, and both its ends must stay finite.
    const PointFVector ends{beginOf(scene, 1), endOf(scene, 1)};
    EXPECT_THAT(ends, AllPointsFinite());
}

} // namespace
