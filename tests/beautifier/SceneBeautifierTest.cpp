/*
 * Checks SceneBeautifier stage by stage and as a whole. The stages covered are turning shapes and
 * polygons onto the axes within an angle, straightening polylines and connectors, giving centres
 * and edges within the snap distance their common mean, linking connector ends to shape outlines,
 * and circumscribing. Scenes are built by hand, from generated pen strokes, or from deliberately
 * broken input. The bad scenes are swept under every combination of the six stage flags, checking
 * that points finite before stay finite and that no object is added or removed. Helpers read every
 * point of an object by its kind and test whether a closed outline's edges are level or upright.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "RecognizedFigures.h"
#include "SceneFixtures.h"
#include "beautifier/SceneBeautifier.h"
#include "beautifier/SceneRecognizer.h"
#include "geometry/Constants.h"
#include "geometry/ConnectorInfo.h"
#include "geometry/RecognitionContext.h"
#include "geometry/ShapeInfo.h"
#include "geometry/ShapePropertiesBase.h"
#include "support/FigureGenerator.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::Beautifier;
using namespace Vek::Recognition;
using Vek::Testing::AllPointsFinite;
using Vek::Testing::boxCorners;
using Vek::Testing::connectorAt;
using Vek::Testing::layoutOf;
using Vek::Testing::linkChild;
using Vek::Testing::pointsOfShape;
using Vek::Testing::PointNear;
using Vek::Testing::PointsNear;
using Vek::Testing::polygonAt;
using Vek::Testing::polylineAt;
using Vek::Testing::shapeAt;

namespace {

const float NaN = std::numeric_limits<float>::quiet_NaN();

// Takes the points by value and returns the turned copy, so a caller's vector is left as it was.
PointFVector turned(PointFVector p, double degrees, const PointF& centre)
{
    ShapePropertiesBase::rotatePoints(p, centre, toRadians(degrees));
    return p;
}

// Every point of every object: the recognized points, polyline and polygon points,
// connector begin, bend and end points.
PointFVector allPoints(const Scene& scene, size_t index)
{
    // Tries shape, polyline and polygon in turn and treats anything else as a connector. A
    // connector's points come back as bends first, then begin and end, the same order for both
    // scenes being compared.
    if (SceneObjectShapeImpl* shape = shapeAt(scene, index))
        return shape->getShapeInfo().getRecognizedPoints();
    if (SceneObjectPolylineImpl* polyline = polylineAt(scene, index))
        return polyline->getPoints();
    if (SceneObjectPolygonImpl* polygon = polygonAt(scene, index))
        return polygon->getPoints();
    const ConnectorInfo& c = connectorAt(scene, index)->getConnectorInfo();
    PointFVector points = c.getBendPoints();
    points.push_back(c.getBeginPoint());
    points.push_back(c.getEndPoint());
    return points;
}

// Every edge is checked, including the closing one from the last point to the first. An edge fails
// only when both its x and y differences exceed the tolerance; for example (0, 0) to (100, 8)
// fails at tolerance 0.
bool edgesAxisParallel(const PointFVector& p, float tolerance)
{
    for (size_t i = 0; i < p.size(); ++i) {
        const PointF& a = p[i];
        const PointF& b = p[(i + 1) % p.size()];
        if (std::fabs(a.x - b.x) > tolerance && std::fabs(a.y - b.y) > tolerance)
            return false;
    }
    return true;
}

PointF centreOf(const Scene& scene, size_t index) { return shapeAt(scene, index)->getShapeInfo().getBounds().getCenter(); }

TEST(SceneBeautifierTest, DefaultSettings)
{
    const SceneBeautifierSettings s = SceneBeautifier().getSettings();
    // These distances are in scene units; the angles are radians, 0.2617994 being 15° and
    // 0.34906584 being 20°.
    EXPECT_FLOAT_EQ(s.linkerSettings.maxConnectionDistance_VertexPoint, 100);
    EXPECT_FLOAT_EQ(s.linkerSettings.maxConnectionDistance_MiddlePoint, 100);
    EXPECT_FLOAT_EQ(s.linkerSettings.maxConnectionDistance_LinePoint, 70);
    EXPECT_FLOAT_EQ(s.connectorSettings.arrowSize, 25);
    EXPECT_FLOAT_EQ(s.alignSettings.snapDelta, 50);
    EXPECT_FLOAT_EQ(s.alignSettings.polygonAngle, 0.2617994f);
    EXPECT_FLOAT_EQ(s.alignSettings.polylineAngle, 0.2617994f);
    EXPECT_FLOAT_EQ(s.alignSettings.shapeAngle, 0.2617994f);
    EXPECT_FLOAT_EQ(s.circumscriberSettings.maxCentroidsDistance, 100);
    EXPECT_FLOAT_EQ(s.circumscriberSettings.maxRelativeCenterDistance, 0.22f);
    EXPECT_FLOAT_EQ(s.circumscriberSettings.maxAxesAngle, 0.34906584f);
    EXPECT_FLOAT_EQ(s.circumscriberSettings.maxLengthsDiffEllipseAndShape, 175);
    EXPECT_FLOAT_EQ(s.circumscriberSettings.minRadiusRatio, 0.8f);
    EXPECT_FLOAT_EQ(s.circumscriberSettings.maxRadiusRatio, 1.2f);
    // The six stage flags together set exactly the low six bits, which is why the bad-scene sweep
    // counts flags from 0 to 63. PROCESS_ALL also sets the two bits above them.
    EXPECT_EQ(SceneBeautifier::PROCESS_SHAPE_AXIS_ADJUSTING | SceneBeautifier::PROCESS_CONNECTOR_AXIS_ADJUSTING |
                  SceneBeautifier::PROCESS_ADJUSTING | SceneBeautifier::PROCESS_STANDARTIZE |
                  SceneBeautifier::PROCESS_CIRCUMSCRIBING | SceneBeautifier::PROCESS_LINKING,
              63);
    EXPECT_EQ(SceneBeautifier::PROCESS_ALL, 255);
}

// A page with something for every stage: two boxes nearly in line and slightly turned, a
// connector between them, a slanted polygon and polyline.
void fillPage(Scene& scene)
{
    // Only this box is turned, by 5° about its own centre. Its centre y of 30 is 10 from the
    // second box's 40.
    scene.addShapeObject(ShapeInfo(Recognition::Rect, turned(boxCorners(0, 0, 100, 60), 5, PointF(50, 30))));
    scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(300, 10, 400, 70)));
    // The connector stops 20 short of each box and rises 7 over its length.
    scene.addConnectorObject(ConnectorInfo(PointF(120, 35), PointF(280, 42)));
    scene.addPolygonObject({PointF(0, 200), PointF(100, 205), PointF(96, 260), PointF(-3, 250)});
    scene.addPolylineObject({PointF(200, 200), PointF(300, 208), PointF(302, 300)});
}

TEST(SceneBeautifierTest, EmptyMaskChangesNothing)
{
    Scene scene;
    fillPage(scene);
    Scene untouched;
    fillPage(untouched);
    // A zero mask still reports success, and every point must match the untouched copy exactly.
    EXPECT_TRUE(SceneBeautifier().process(scene, 0));
    for (size_t i = 0; i < scene.getChildCount(); ++i)
        EXPECT_THAT(allPoints(scene, i), PointsNear(allPoints(untouched, i), 0)) << i;
}

TEST(SceneBeautifierTest, ShapeTurnedWithinTheToleranceIsTurnedOntoTheAxes)
{
    struct Case {
        double degrees;
        bool straightened;
    } cases[] = {{10, true}, {14.9, true}, {15.1, false}, {20, false}, {-10, true}, {80, true}};
    for (const Case& c : cases) {
        Scene scene;
        const PointFVector drawn = turned(boxCorners(0, 0, 100, 60), c.degrees, PointF(50, 30));
        scene.addShapeObject(ShapeInfo(Recognition::Rect, drawn));
        EXPECT_TRUE(SceneBeautifier().process(scene, SceneBeautifier::PROCESS_SHAPE_AXIS_ADJUSTING));
        EXPECT_EQ(edgesAxisParallel(pointsOfShape(scene, 0), 1e-3f), c.straightened) << c.degrees;
    }
}

TEST(SceneBeautifierTest, PolygonUsesThePolylineAngleNotThePolygonAngle)
{
    // The top edge rises 8 over 100, about 4.6°, inside 15° but above the 0.01 radian polyline
    // angle of the third case. So the result follows polylineAngle, and a zero polygonAngle
    // changes nothing.
    const PointFVector drawn{PointF(0, 0), PointF(100, 8), PointF(96, 60), PointF(-3, 50)};
    struct Case {
        const char* name;
        float polygonAngle, polylineAngle;
        bool straightened;
    } cases[] = {{"defaults", 0.2617994f, 0.2617994f, true},
                 {"no polygon angle", 0, 0.2617994f, true},
                 {"small polyline angle", 0.2617994f, 0.01f, false}};
    for (const Case& c : cases) {
        SceneBeautifierSettings settings;
        settings.alignSettings.polygonAngle = c.polygonAngle;
        settings.alignSettings.polylineAngle = c.polylineAngle;
        Scene scene;
        scene.addPolygonObject(drawn);
        // The stage is called directly rather than through process, with tolerance 0 below, so
        // straightened edges must be exact.
        SceneBeautifier(settings).processShapeAdjustingToAxis(scene);
        EXPECT_EQ(edgesAxisParallel(polygonAt(scene, 0)->getPoints(), 0), c.straightened) << c.name;
    }
}

TEST(SceneBeautifierTest, ConnectorAdjustingStraightensPolylinesAndConnectorsOnly)
{
    Scene scene;
    fillPage(scene);
    Scene untouched;
    fillPage(untouched);
    SceneBeautifier().process(scene, SceneBeautifier::PROCESS_CONNECTOR_AXIS_ADJUSTING);
    // The polyline's last point is almost level with its first... not here: its two
    // edges go level and upright.
    EXPECT_THAT(polylineAt(scene, 4)->getPoints(),
                PointsNear(PointFVector{PointF(200, 204), PointF(301, 204), PointF(301, 300)}, 1e-4));
    // Both connector ends take the mean height of 35 and 42, which is 38.5.
    EXPECT_THAT(connectorAt(scene, 2)->getConnectorInfo().getBeginPoint(), PointNear(PointF(120, 38.5f), 1e-4));
    EXPECT_THAT(connectorAt(scene, 2)->getConnectorInfo().getEndPoint(), PointNear(PointF(280, 38.5f), 1e-4));
    // The boxes and the polygon are left exactly as they were by this stage.
    for (size_t i : {0u, 1u, 3u})
        EXPECT_THAT(allPoints(scene, i), PointsNear(allPoints(untouched, i), 0)) << i;
}

TEST(SceneBeautifierTest, CentresWithinTheSnapDistanceShareTheirMean)
{
    // Circles of radius 60, so that no two of their edges come within 50 of each other
    // when the centres are more than 50 apart.
    struct Case {
        float offset;
        bool aligned;
    } cases[] = {{40, true}, {50, true}, {50.5f, false}, {60, false}};
    for (const Case& c : cases) {
        Scene scene;
        scene.addShapeObject(ShapeInfo(Circle, boxCorners(0, 0, 120, 120)));
        scene.addShapeObject(ShapeInfo(Circle, boxCorners(c.offset, 300, c.offset + 120, 420)));
        const bool moved = SceneBeautifier().processShapeAligning(scene);
        EXPECT_EQ(moved, c.aligned) << c.offset;
        // Centres start at 60 and 60 + offset and meet at their mean. For example, an offset of 40
        // puts both at 80.
        const float expected0 = c.aligned ? 60 + c.offset / 2 : 60;
        const float expected1 = c.aligned ? 60 + c.offset / 2 : 60 + c.offset;
        EXPECT_NEAR(centreOf(scene, 0).x, expected0, 0.01) << c.offset;
        EXPECT_NEAR(centreOf(scene, 1).x, expected1, 0.01) << c.offset;
    }
}

TEST(SceneBeautifierTest, LoneShapeNeverMoves)
{
    Scene scene;
    scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(3, 7, 103, 57)));
    // processShapeAligning returns whether anything moved; a single shape has nothing to align
    // with.
    EXPECT_FALSE(SceneBeautifier().processShapeAligning(scene));
    EXPECT_THAT(pointsOfShape(scene, 0), PointsNear(boxCorners(3, 7, 103, 57), 0));
}

TEST(SceneBeautifierTest, TurnedShapeIsNeitherCollectedNorAligned)
{
    Scene scene;
    const PointFVector turnedBox = turned(boxCorners(0, 0, 100, 60), 30, PointF(50, 30));
    scene.addShapeObject(ShapeInfo(Recognition::Rect, turnedBox));
    scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(20, 200, 120, 260)));
    // The upright boxes have centre x 70 and 90, 20 apart, so both go to 80 while keeping width
    // 100. The box turned by 30° stays exactly as drawn.
    scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(40, 400, 140, 460)));
    EXPECT_TRUE(SceneBeautifier().processShapeAligning(scene));
    EXPECT_THAT(pointsOfShape(scene, 0), PointsNear(turnedBox, 0));
    // The two others share their centre x and their edges.
    EXPECT_THAT(pointsOfShape(scene, 1), PointsNear(boxCorners(30, 200, 130, 260), 1e-4));
    EXPECT_THAT(pointsOfShape(scene, 2), PointsNear(boxCorners(30, 400, 130, 460), 1e-4));
}

TEST(SceneBeautifierTest, EdgesThatNearlyMeetAreShared)
{
    // Centres far apart (300 and 405 in x), left edges 10 apart, right edges 200 apart.
    Scene scene;
    scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(200, 0, 400, 100)));
    scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(210, 200, 600, 300)));
    EXPECT_TRUE(SceneBeautifier().processShapeAligning(scene));
    // Both left edges go to 205, the mean of 200 and 210. The right edges are 200 apart and stay,
    // so the widths change.
    EXPECT_THAT(pointsOfShape(scene, 0), PointsNear(boxCorners(205, 0, 400, 100), 1e-4));
    EXPECT_THAT(pointsOfShape(scene, 1), PointsNear(boxCorners(205, 200, 600, 300), 1e-4));
}

TEST(SceneBeautifierTest, AligningMovesAFittedChildWithItsParent)
{
    Scene scene;
    scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(0, 0, 100, 100)));
    scene.addShapeObject(ShapeInfo(Circle, boxCorners(10, 10, 90, 90)));
    scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(30, 300, 130, 400)));
    // The circle is made a child of the first box, so aligning must carry it along with its
    // parent.
    linkChild(shapeAt(scene, 0), shapeAt(scene, 1));
    EXPECT_TRUE(SceneBeautifier().processShapeAligning(scene));
    // Both boxes go to the centre x 65; the circle moves by the same 15.
    EXPECT_NEAR(centreOf(scene, 0).x, 65, 1e-3);
    EXPECT_NEAR(centreOf(scene, 2).x, 65, 1e-3);
    EXPECT_NEAR(centreOf(scene, 1).x, 65, 0.01);
    // Aligning moves the circle only in x; its y stays at the box's 50.
    EXPECT_NEAR(centreOf(scene, 1).y, 50, 0.01);
}

// A page drawn with the pen: two boxes drawn a few degrees off the axes with their
// centres 15 apart in y, a circle below the first, 10 off its centre in x, and two
// straight lines stopping short of them. The page goes through the scene recognizer, and
// also figure by figure with the lines put in as connectors by hand; then everything is on.
TEST(SceneBeautifierTest, RecognizedPageBeautifiedWithEverything)
{
    // A fixed seed for each figure keeps the noisy ink the same on every run.
    const auto drawn = [](const PointF& centre, float rotation, std::uint32_t seed) {
        Vek::Testing::DrawStyle style;
        style.noise = 1.0f;
        style.rotation = rotation;
        style.centre = centre;
        style.seed = seed;
        return Vek::Testing::FigureGenerator(style);
    };
    const PointFVector figures[] = {drawn(PointF(200, 200), 0.08f, 1).rectangle(160, 100),
                                    drawn(PointF(520, 215), -0.06f, 2).rectangle(160, 100),
                                    drawn(PointF(210, 480), 0, 3).circle(60)};
    // The first stroke runs from near the first box's right side towards the second box. The
    // second runs from near the first box's bottom (y 250) towards the circle's top (y about 420).
    const PointFVector lines[] = {drawn(PointF(), 0, 4).polyline({PointF(292, 206), PointF(428, 214)}, false),
                                  drawn(PointF(), 0, 5).polyline({PointF(203, 262), PointF(207, 408)}, false)};
    struct Way {
        const char* name;
        std::function<void(Scene&)> fill;
    } ways[] = {
        {"scene recognizer",
         [&](Scene& scene) {
             SceneStrokeVector strokes;
             for (const PointFVector& f : figures)
                 strokes.push_back(SceneStroke(f));
             for (const PointFVector& l : lines)
                 strokes.push_back(SceneStroke(l));
             // All five strokes go to the scene recognizer together, at 160 points per inch.
             SceneRecognizer().recognize(scene, strokes, RecognitionContext(160));
         }},
        {"figure by figure",
         [&](Scene& scene) {
             for (const PointFVector& f : figures)
                 scene.addShapeObject(Vek::Testing::bestCandidate(f));
             for (const PointFVector& l : lines)
                 scene.addConnectorObject(ConnectorInfo(l.front(), l.back()));
         }},
    };
    for (const Way& way : ways) {
        Scene scene;
        way.fill(scene);
        // The closed shapes in the order drawn, then the connectors.
        ASSERT_EQ(scene.getChildCount(), 5u) << way.name;
        ASSERT_TRUE(shapeAt(scene, 0) && shapeAt(scene, 1) && shapeAt(scene, 2)) << way.name;
        ASSERT_EQ(shapeAt(scene, 0)->getShapeInfo().getShapeType(), Recognition::Rect) << way.name;
        ASSERT_EQ(shapeAt(scene, 1)->getShapeInfo().getShapeType(), Recognition::Rect) << way.name;
        ASSERT_EQ(shapeAt(scene, 2)->getShapeInfo().getShapeType(), Circle) << way.name;
        ASSERT_TRUE(connectorAt(scene, 3) && connectorAt(scene, 4)) << way.name;

        EXPECT_TRUE(SceneBeautifier().process(scene)) << way.name;

        for (size_t i = 0; i < 2; ++i)
            EXPECT_TRUE(edgesAxisParallel(pointsOfShape(scene, i), 1e-3f)) << way.name << ", box " << i;
        // The box centres are 15 apart in y and the circle is 10 off the first box in x, both
        // within the snap distance of 50, so each pair must end up sharing that coordinate.
        EXPECT_NEAR(centreOf(scene, 0).y, centreOf(scene, 1).y, 1e-3) << way.name;
        EXPECT_NEAR(centreOf(scene, 0).x, centreOf(scene, 2).x, 1e-3) << way.name;
        // Every connector end lies on the outline of a shape: a box side (its corners and
        // side middles included) or the round shape.
        const auto onSomeShape = [&](const PointF& p) {
            for (size_t i = 0; i < 2; ++i) {
                const RectF box = shapeAt(scene, i)->getShapeInfo().getBounds();
                const bool withinX = p.x >= box.left - 1e-3f && p.x <= box.right + 1e-3f;
                const bool withinY = p.y >= box.top - 1e-3f && p.y <= box.bottom + 1e-3f;
                const bool onVertical = std::fabs(p.x - box.left) < 1e-3f || std::fabs(p.x - box.right) < 1e-3f;
                const bool onHorizontal = std::fabs(p.y - box.top) < 1e-3f || std::fabs(p.y - box.bottom) < 1e-3f;
                if ((onVertical && withinY) || (onHorizontal && withinX))
                    return true;
            }
            // The circle's box has had its left and right edges shared with the box
            // above, so it frames an ellipse now.
            const RectF circle = shapeAt(scene, 2)->getShapeInfo().getBounds();
            const PointF c = circle.getCenter();
            // Scaling by the half-axes maps the ellipse onto the unit circle, so a point on it has
            // a distance of 1 from the centre.
            const double u = (p.x - c.x) / (circle.getWidth() / 2), v = (p.y - c.y) / (circle.getHeight() / 2);
            return std::fabs(std::hypot(u, v) - 1) < 1e-4;
        };
        for (size_t i = 3; i < 5; ++i) {
            const ConnectorInfo& c = connectorAt(scene, i)->getConnectorInfo();
            const PointF b = c.getBeginPoint(), e = c.getEndPoint();
            EXPECT_TRUE(onSomeShape(b)) << way.name << ", connector " << i << " begins at (" << b.x << ", " << b.y << ")";
            EXPECT_TRUE(onSomeShape(e)) << way.name << ", connector " << i << " ends at (" << e.x << ", " << e.y << ")";
        }
    }
}

TEST(SceneBeautifierTest, LinkedEndFollowsTheCornerItChoseBeforeTheShapeTurned)
{
    // The box is turned by 5°; the connector stops 30 short of its top-left corner. With
    // everything on, the box is turned onto the axes, and the end lands on the corner
    // where it now is, the connector straightened without leaving it.
    Scene scene;
    const PointFVector drawn = turned(boxCorners(200, 100, 400, 300), 5, PointF(300, 200));
    scene.addShapeObject(ShapeInfo(Recognition::Rect, drawn));
    // The connector starts at x 20, 8 below the first corner, and ends 30 left of that corner.
    scene.addConnectorObject(ConnectorInfo(PointF(20, drawn[0].y + 8), drawn[0] - PointF(30, 0)));
    EXPECT_TRUE(SceneBeautifier().process(scene));
    const PointFVector box = pointsOfShape(scene, 0);
    EXPECT_TRUE(edgesAxisParallel(box, 1e-3f));
    const ConnectorInfo& c = connectorAt(scene, 1)->getConnectorInfo();
    // After the box is turned, the end sits on the box's first point, the corner it was linked to
    // before turning.
    EXPECT_THAT(c.getEndPoint(), PointNear(box[0], 1e-4));
    EXPECT_FLOAT_EQ(c.getBeginPoint().y, c.getEndPoint().y);
}

TEST(SceneBeautifierTest, ConnectorStraightenedWithLinkingKeepsEndsOnWhatTheyLinkTo)
{
    // A diamond's upper-right side runs along x − y = 500; the connector ends 14 from it,
    // far from its corners and middle points, and is nearly upright. Straightened, its
    // end goes to where its line crosses that side.
    Scene scene;
    scene.addShapeObject(ShapeInfo(Diamond, {PointF(-500, 0), PointF(0, -500), PointF(500, 0), PointF(0, 500)}));
    // The end is 14.1 from the side: 100 − (−420) is 520, and 520 − 500 is 20, divided by √2.
    // Linking moves it to (90, −410). Straightening sets x to 97, the mean of 104 and 90. The end
    // then goes to where x = 97 crosses the side, at y = 97 − 500 = −403.
    scene.addConnectorObject(ConnectorInfo(PointF(104, -700), PointF(100, -420)));
    SceneBeautifier().process(scene, SceneBeautifier::PROCESS_LINKING | SceneBeautifier::PROCESS_CONNECTOR_AXIS_ADJUSTING);
    const ConnectorInfo& c = connectorAt(scene, 1)->getConnectorInfo();
    EXPECT_THAT(c.getBeginPoint(), PointNear(PointF(97, -700), 1e-3));
    EXPECT_THAT(c.getEndPoint(), PointNear(PointF(97, -403), 1e-3));
}

TEST(SceneBeautifierTest, EndLinkedToAParallelSideStaysWhereStraighteningPutIt)
{
    // The end is linked to the top side at (380, 0); the connector, 9° off level, is then
    // straightened level at y = −45, parallel to that side: there is no crossing to move
    // the end to.
    Scene scene;
    scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(0, 0, 1000, 1000)));
    // Linking puts the end at (380, 0) on the top side. The connector rises 80 over 580, about 8°,
    // so it goes level at −45, the mean of −90 and 0.
    scene.addConnectorObject(ConnectorInfo(PointF(-200, -90), PointF(380, -10)));
    SceneBeautifier().process(scene, SceneBeautifier::PROCESS_LINKING | SceneBeautifier::PROCESS_CONNECTOR_AXIS_ADJUSTING);
    const ConnectorInfo& c = connectorAt(scene, 1)->getConnectorInfo();
    EXPECT_THAT(c.getBeginPoint(), PointNear(PointF(-200, -45), 1e-4));
    EXPECT_THAT(c.getEndPoint(), PointNear(PointF(380, -45), 1e-4));
}

TEST(SceneBeautifierTest, LinkingEntryRunsBothHalves)
{
    Scene scene;
    scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(200, 100, 400, 300)));
    // The end is 30 left of the corner (200, 100) and must land on it exactly.
    scene.addConnectorObject(ConnectorInfo(PointF(50, 100), PointF(170, 100)));
    EXPECT_TRUE(SceneBeautifier().processShapeLinking(scene));
    EXPECT_THAT(connectorAt(scene, 1)->getConnectorInfo().getEndPoint(), PointNear(PointF(200, 100), 0));
}

TEST(SceneBeautifierTest, CircumscribingOfAnEmptySceneIsFalse)
{
    Scene empty;
    // An empty scene reports false, while a scene holding a single circle reports true.
    EXPECT_FALSE(SceneBeautifier().processShapeCircumscribing(empty));
    Scene one;
    one.addShapeObject(ShapeInfo(Circle, boxCorners(0, 0, 10, 10)));
    EXPECT_TRUE(SceneBeautifier().processShapeCircumscribing(one));
}

// --- Bad input ------------------------------------------------------------------------

struct BadScene {
    const char* name;
    std::function<void(Scene&)> fill;
};

// Each entry fills a fresh scene, since every run changes the scene it is given.
std::vector<BadScene> badScenes()
{
    return {
        {"empty", [](Scene&) {}},
        {"shapes without properties",
         [](Scene& s) {
             // These types are laid out by layoutOf, followed by a default ShapeInfo, and a
             // connector that ends 5 from the first one.
             for (ShapeType type : {Cube, FlowchartPredefinedProcess, Wave, FlowchartDocument, Cylinder})
                 s.addShapeObject(ShapeInfo(type, layoutOf(type)));
             s.addShapeObject(ShapeInfo());
             s.addConnectorObject(ConnectorInfo(PointF(-100, 0), PointF(-5, 0)));
         }},
        {"NaN points",
         [](Scene& s) {
             s.addShapeObject(ShapeInfo(Recognition::Rect, {PointF(NaN, 0), PointF(10, NaN), PointF(10, 10), PointF(0, 10)}));
             s.addShapeObject(ShapeInfo(Circle, boxCorners(NaN, NaN, NaN, NaN)));
             // These finite boxes have centre x 40 and 45, within the snap distance, so aligning
             // still runs next to the objects holding NaN.
             s.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(20, 0, 60, 40)));
             s.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(25, 100, 65, 140)));
             s.addPolylineObject({PointF(NaN, 0), PointF(0, NaN), PointF(50, 50)});
             s.addPolygonObject({PointF(0, 0), PointF(NaN, NaN), PointF(5, 80)});
             s.addConnectorObject(ConnectorInfo(PointF(NaN, NaN), PointF(15, 20)));
             s.addConnectorObject(ConnectorInfo(PointF(-50, 20), PointF(10, 22)));
         }},
        {"zero-size shapes",
         [](Scene& s) {
             s.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(5, 5, 5, 5)));
             s.addShapeObject(ShapeInfo(Circle, boxCorners(8, 5, 8, 5)));
             s.addShapeObject(ShapeInfo(Ellipse, boxCorners(0, 0, 40, 0)));
             s.addShapeObject(ShapeInfo(Recognition::Line, PointFVector{PointF(0, 30), PointF(100, 30)}));
             s.addShapeObject(ShapeInfo(Recognition::Line, PointFVector{PointF(20, 60), PointF(20, 160)}));
             // The callouts get seven points that all coincide.
             s.addShapeObject(ShapeInfo(RectCallout, PointFVector(7, PointF(3, 3))));
             s.addShapeObject(ShapeInfo(OvalCallout, PointFVector(7, PointF(4, 4))));
             s.addConnectorObject(ConnectorInfo(PointF(-60, 5), PointF(-2, 5)));
         }},
        {"connectors with coincident points",
         [](Scene& s) {
             s.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(0, 0, 100, 100)));
             s.addConnectorObject(ConnectorInfo(PointF(-10, -10), PointF(-10, -10)));
             s.addConnectorObject(ConnectorInfo(ConnectorInfo::CONNECTOR_ELBOW, PointF(-5, 50), PointF(-5, 50),
                                                ConnectorInfo::END_OPEN_ARROW, ConnectorInfo::END_CLOSED_ARROW,
                                                {PointF(-5, 50), PointF(-5, 50)}));
             s.addConnectorObject(ConnectorInfo(ConnectorInfo::CONNECTOR_CURVED, PointF(110, 50), PointF(110, 50),
                                                ConnectorInfo::END_PLAIN, ConnectorInfo::END_PLAIN,
                                                {PointF(110, 50), PointF(110, 50)}));
             s.addPolylineObject({PointF(50, 120), PointF(50, 120), PointF(50, 120)});
             s.addPolygonObject({PointF(3, 3), PointF(3, 3), PointF(3, 3)});
         }},
        {"points near the float range",
         [](Scene& s) {
             // These spans are wider than the float range (6e38 > about 3.4e38), so widths
             // computed from them may not be finite. Only points that start finite are held to
             // staying finite.
             s.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(-3e38f, -3e38f, 3e38f, 3e38f)));
             s.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(-2.9e38f, -3e38f, 3e38f, 2.9e38f)));
             s.addConnectorObject(ConnectorInfo(PointF(-3e38f, 0), PointF(3e38f, 1e37f)));
             s.addPolygonObject({PointF(-3e38f, -3e38f), PointF(3e38f, -2.9e38f), PointF(0, 3e38f)});
         }},
        {"2 000 objects",
         [](Scene& s) {
             // 500 rounds of four objects each give 2 000. They sit on a grid 25 wide with 90
             // between cells; i % 7 varies the widths and i % 3 tilts the connectors.
             for (int i = 0; i < 500; ++i) {
                 const float x = float(i % 25) * 90, y = float(i / 25) * 90;
                 s.addShapeObject(ShapeInfo(i % 2 ? Circle : Recognition::Rect, boxCorners(x, y, x + 40 + i % 7, y + 40)));
                 s.addConnectorObject(ConnectorInfo(PointF(x + 45, y + 20), PointF(x + 85, y + 22 + i % 3)));
                 s.addPolylineObject({PointF(x, y + 50), PointF(x + 30, y + 55), PointF(x + 60, y + 85)});
                 s.addPolygonObject({PointF(x + 50, y + 50), PointF(x + 80, y + 52), PointF(x + 70, y + 80)});
             }
         }},
    };
}

// Each object's points are finite after processing when they were before.
void expectFiniteWhereItWas(const Scene& scene, const std::vector<bool>& wasFinite, const std::string& what)
{
    for (size_t i = 0; i < scene.getChildCount(); ++i) {
        // Objects holding a non-finite point before processing are not checked; the flags must
        // line up with the scene's objects by index.
        if (wasFinite[i]) {
            EXPECT_THAT(allPoints(scene, i), AllPointsFinite()) << what << ", object " << i;
        }
    }
}

std::vector<bool> finiteObjects(const Scene& scene)
{
    std::vector<bool> finite;
    for (size_t i = 0; i < scene.getChildCount(); ++i) {
        bool ok = true;
        for (const PointF& p : allPoints(scene, i))
            ok = ok && std::isfinite(p.x) && std::isfinite(p.y);
        finite.push_back(ok);
    }
    return finite;
}

TEST(SceneBeautifierTest, BadScenesUnderEveryFlagCombination)
{
    const SceneBeautifier beautifier;
    for (const BadScene& bad : badScenes()) {
        // Every subset of the six stage flags is tried, each time on a freshly filled scene.
        for (int flags = 0; flags < 64; ++flags) {
            Scene scene;
            bad.fill(scene);
            const std::vector<bool> finite = finiteObjects(scene);
            EXPECT_TRUE(beautifier.process(scene, flags)) << bad.name << ", flags " << flags;
            expectFiniteWhereItWas(scene, finite, std::string(bad.name) + ", flags " + std::to_string(flags));
            // Processing neither adds nor removes objects, and this also keeps the finite flags
            // aligned with the objects by index.
            EXPECT_EQ(scene.getChildCount(), finite.size()) << bad.name;
        }
    }
}

TEST(SceneBeautifierTest, ProcessTwiceOnOneScene)
{
    const SceneBeautifier beautifier;
    for (const BadScene& bad : badScenes()) {
        Scene scene;
        bad.fill(scene);
        // The page is appended after the bad objects, and process runs twice on the same const
        // beautifier, the second time over its own output.
        fillPage(scene);
        const std::vector<bool> finite = finiteObjects(scene);
        EXPECT_TRUE(beautifier.process(scene));
        EXPECT_TRUE(beautifier.process(scene));
        expectFiniteWhereItWas(scene, finite, bad.name);
    }
}

} // namespace
