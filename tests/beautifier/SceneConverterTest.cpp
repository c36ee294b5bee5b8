/*
 * Tests SceneConverter::convert2Strokes, which turns the objects of a Scene into lists of stroke
 * points, either for one child index or for the whole scene with one entry per child. Early tests
 * check exact sampling: five points per straight piece, 128 per curve, empty strokes for
 * zero-length pieces, copied styles and out-of-range indexes. The middle group measures distances
 * in both directions between the strokes and the shape a ShapeInfo draws from its own properties,
 * so strokes must lie on that shape and cover it. The last group feeds degenerate, non-finite,
 * near-overflow and very long input and requires finite points with one stroke per outline piece.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <set>
#include <string>

#include "SceneFixtures.h"
#include "beautifier/Scene.h"
#include "beautifier/SceneConverter.h"
#include "geometry/RecognitionContext.h"
#include "recognition/analysis/ShapeRecognizerV2.h"
#include "support/FigureGenerator.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::Beautifier;
using namespace Vek::Recognition;
using Vek::Testing::AllPointsFinite;
using Vek::Testing::PointNear;
using Vek::Testing::PointsNear;
using Vek::Testing::styleOf;

namespace {

// Quiet NaN placed in coordinates to check that non-finite input yields empty strokes instead of
// being carried into the output.
const float NaN = std::numeric_limits<float>::quiet_NaN();

// Collects the point count of each stroke in order, so a whole conversion can be checked with one
// ElementsAre.
std::vector<size_t> pointCounts(const SceneStrokeVector& strokes)
{
    std::vector<size_t> counts;
    for (const SceneStroke& s : strokes)
        counts.push_back(s.points.size());
    return counts;
}

// Four points give three segments, and each is sampled at five evenly spaced points including both
// ends. The first segment 0→40 therefore steps by 40 / 4 = 10: 0, 10, 20, 30, 40. The zero
// tolerance requires exact values, and the last stroke keeps the segment's direction from (40, 40)
// to (0, 40).
TEST(SceneConverterTest, PolylinesGiveFivePointsPerSegment)
{
    Scene scene;
    const PointFVector points{PointF(0, 0), PointF(40, 0), PointF(40, 40), PointF(0, 40)};
    scene.addPolylineObject(points);
    const SceneStrokeVector strokes = SceneConverter::convert2Strokes(scene, 0);
    ASSERT_EQ(strokes.size(), 3u);
    EXPECT_THAT(strokes[0].points, PointsNear(PointFVector{PointF(0, 0), PointF(10, 0), PointF(20, 0), PointF(30, 0),
                                                           PointF(40, 0)}, 0.0));
    EXPECT_THAT(strokes[2].points, PointsNear(PointFVector{PointF(40, 40), PointF(30, 40), PointF(20, 40),
                                                           PointF(10, 40), PointF(0, 40)}, 0.0));
}

// Three corners give three strokes, and the third runs from the last corner back to the first.
TEST(SceneConverterTest, PolygonsCloseWithTheirLastStroke)
{
    Scene scene;
    scene.addPolygonObject({PointF(0, 0), PointF(40, 0), PointF(40, 40)});
    const SceneStrokeVector strokes = SceneConverter::convert2Strokes(scene, 0);
    EXPECT_THAT(pointCounts(strokes), ::testing::ElementsAre(5, 5, 5));
    EXPECT_THAT(strokes[2].points.front(), PointNear(PointF(40, 40), 0.0));
    EXPECT_THAT(strokes[2].points.back(), PointNear(PointF(0, 0), 0.0));
}

// The repeated (10, 0) makes a zero-length segment whose stroke stays in the list with no points.
// Stroke indexes therefore keep matching segment indexes, giving counts 5, 0, 5, and the next
// stroke starts at the repeated point.
TEST(SceneConverterTest, EqualPointsGiveAStrokeWithoutPoints)
{
    Scene scene;
    scene.addPolylineObject({PointF(0, 0), PointF(10, 0), PointF(10, 0), PointF(10, 10)});
    scene.addPolylineObject({PointF(0, 0), PointF(1e-7f, 0)});  // equal within the float tolerance
    const SceneStrokeVector strokes = SceneConverter::convert2Strokes(scene, 0);
    EXPECT_THAT(pointCounts(strokes), ::testing::ElementsAre(5, 0, 5));
    EXPECT_THAT(strokes[2].points.front(), PointNear(PointF(10, 0), 0.0));
    // The second polyline's two points differ by only 1e-7, so its single segment also yields one
    // empty stroke.
    EXPECT_THAT(pointCounts(SceneConverter::convert2Strokes(scene, 1)), ::testing::ElementsAre(0));
}

// The circle's box is 100..160 on both axes, so every sampled point should lie at distance 30 from
// (130, 130). Both shapes give one 128-point stroke whose last point returns to its first.
TEST(SceneConverterTest, CirclesGive128PointsClosingOnThemselves)
{
    Scene scene;
    scene.addShapeObject(ShapeInfo(Circle, RectF(100, 100, 160, 160)));
    scene.addShapeObject(ShapeInfo(Ellipse, RectF(0, 0, 80, 20)));
    for (size_t i = 0; i < 2; ++i) {
        const SceneStrokeVector strokes = SceneConverter::convert2Strokes(scene, i);
        ASSERT_EQ(strokes.size(), 1u);
        ASSERT_EQ(strokes[0].points.size(), 128u);
        EXPECT_THAT(strokes[0].points.back(), PointNear(strokes[0].points.front(), 1e-3));
    }
    const SceneStrokeVector circle = SceneConverter::convert2Strokes(scene, 0);
    for (const PointF& p : circle[0].points)
        EXPECT_NEAR(std::hypot(p.x - 130.0, p.y - 130.0), 30, 1e-3);
}

// The plain connector gives one straight stroke. The head values used for the second and third
// connectors add two and three 5-point strokes. The curved connector, with controls (30, 40) and
// (70, 40), gives one 128-point curve plus two head strokes.
TEST(SceneConverterTest, ConnectorHeadsAddTheirSides)
{
    Scene scene;
    scene.addConnectorObject(ConnectorInfo(PointF(0, 0), PointF(100, 0)));
    scene.addConnectorObject(ConnectorInfo(PointF(0, 0), PointF(100, 0), 0, 1));
    scene.addConnectorObject(ConnectorInfo(PointF(0, 0), PointF(100, 0), 0, 2));
    scene.addConnectorObject(ConnectorInfo(ConnectorInfo::CONNECTOR_CURVED, PointF(0, 0), PointF(100, 0), 1, 0,
                                           {PointF(30, 40), PointF(70, 40)}));
    const VectorSceneStrokeVector all = SceneConverter::convert2Strokes(scene);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_THAT(pointCounts(all[0]), ::testing::ElementsAre(5));
    EXPECT_THAT(pointCounts(all[1]), ::testing::ElementsAre(5, 5, 5));
    EXPECT_THAT(pointCounts(all[2]), ::testing::ElementsAre(5, 5, 5, 5));
    EXPECT_THAT(pointCounts(all[3]), ::testing::ElementsAre(128, 5, 5));
    // The curve's stroke runs from begin to end through the curve's middle.
    EXPECT_THAT(all[3][0].points.front(), PointNear(PointF(0, 0), 0.0));
    EXPECT_THAT(all[3][0].points.back(), PointNear(PointF(100, 0), 1e-4));
    // The first side of the second connector's head starts 25 units back from the end at (100, 0)
    // and 12.5 units to the side.
    EXPECT_THAT(all[1][1].points.front(), PointNear(PointF(75, 12.5f), 1e-5));
}

// The whole-scene form keeps an entry for every child, even an empty one, so all[i] always matches
// child i. Here the Arrow, the empty polygon and the DoubleArrow all give empty entries.
TEST(SceneConverterTest, EmptyOutlinesKeepTheirEntry)
{
    Scene scene;
    scene.addPolylineObject({PointF(0, 0), PointF(10, 0)});
    scene.addShapeObject(ShapeInfo(Arrow, PointFVector{PointF(0, 0), PointF(5, 5), PointF(5, -5), PointF(40, 0)}));
    scene.addPolygonObject({});
    scene.addShapeObject(ShapeInfo(DoubleArrow, RectF(0, 0, 10, 10)));
    const VectorSceneStrokeVector all = SceneConverter::convert2Strokes(scene);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].size(), 1u);
    EXPECT_TRUE(all[1].empty());
    EXPECT_TRUE(all[2].empty());
    EXPECT_TRUE(all[3].empty());
    // The indexed form on the Arrow returns an empty vector as well.
    EXPECT_TRUE(SceneConverter::convert2Strokes(scene, 1).empty());
}

// An index equal to the child count, or the largest size_t, gives an empty result instead of
// failing. An empty scene gives an empty result in both forms.
TEST(SceneConverterTest, IndexAtTheCountAndEmptyScenes)
{
    Scene empty;
    EXPECT_TRUE(SceneConverter::convert2Strokes(empty).empty());
    EXPECT_TRUE(SceneConverter::convert2Strokes(empty, 0).empty());
    Scene scene;
    scene.addPolylineObject({PointF(0, 0), PointF(10, 0)});
    EXPECT_TRUE(SceneConverter::convert2Strokes(scene, 1).empty());
    EXPECT_TRUE(SceneConverter::convert2Strokes(scene, size_t(-1)).empty());
    EXPECT_EQ(SceneConverter::convert2Strokes(scene, 0).size(), 1u);
}

// Every stroke of the styled polygon carries width 3, the given color and pen 7. Changing a
// returned stroke's style touches neither the object's stored style nor a later conversion. The
// polyline added without a style converts with width 0.
TEST(SceneConverterTest, StrokesCarryACopyOfTheObjectsStyle)
{
    Scene scene;
    const SceneStrokeStyle style = styleOf(3, int(0xFF0000FFu), 7);
    scene.addPolygonObject({PointF(0, 0), PointF(40, 0), PointF(40, 40)}, &style);
    scene.addPolylineObject({PointF(0, 0), PointF(40, 0)});
    SceneStrokeVector strokes = SceneConverter::convert2Strokes(scene, 0);
    ASSERT_EQ(strokes.size(), 3u);
    for (const SceneStroke& s : strokes) {
        EXPECT_EQ(s.style.getWidth(), 3);
        EXPECT_EQ(s.style.getColor(), int(0xFF0000FFu));
        EXPECT_EQ(s.style.getPen(), 7);
    }
    strokes[0].style.setWidth(99);
    EXPECT_EQ(scene.getChildAtIndex(0)->getStrokeStyle().getWidth(), 3);
    EXPECT_EQ(SceneConverter::convert2Strokes(scene, 0)[0].style.getWidth(), 3);
    EXPECT_EQ(SceneConverter::convert2Strokes(scene, 1)[0].style.getWidth(), 0);
}

// Both forms give the same strokes, the whole-scene one in the scene's order; building
// outlines on the way does not change the objects.
TEST(SceneConverterTest, WholeSceneFormMatchesTheIndexedOne)
{
    Scene scene;
    scene.addShapeObject(ShapeInfo(Moon, Testing::layoutOf(Moon)));
    scene.addConnectorObject(ConnectorInfo(PointF(0, 0), PointF(100, 0), 2, 1));
    scene.addPolylineObject({PointF(0, 0), PointF(10, 0), PointF(10, 10)});
    const VectorSceneStrokeVector all = SceneConverter::convert2Strokes(scene);
    // One entry per child, checked before the entries are compared pairwise with the indexed form.
    ASSERT_EQ(all.size(), scene.getChildCount());
    for (size_t i = 0; i < all.size(); ++i) {
        const SceneStrokeVector one = SceneConverter::convert2Strokes(scene, i);
        ASSERT_EQ(one.size(), all[i].size()) << i;
        for (size_t k = 0; k < one.size(); ++k)
            EXPECT_THAT(one[k].points, PointsNear(all[i][k].points, 0.0)) << i << " / " << k;
    }
    // The polyline's stored points are unchanged after both conversions.
    EXPECT_THAT(dynamic_cast<SceneObjectPolyline*>(scene.getChildAtIndex(2))->getPoints(),
                PointsNear(PointFVector{PointF(0, 0), PointF(10, 0), PointF(10, 10)}, 0.0));
}

// ----- Strokes lie on the ideal shape -------------------------------------------------

// Distance from p to the segment a–b, in double.
double segmentDistance(const PointF& p, const PointF& a, const PointF& b)
{
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    const double len2 = dx * dx + dy * dy;
    // t is the projection of p onto a–b as a fraction of the segment, and clamping it to [0, 1]
    // picks the nearest endpoint beyond either end. For a zero-length segment, t = 0 gives the
    // distance to a. Example: p = (5, 3), a = (0, 0), b = (10, 0) gives t = 0.5, foot (5, 0),
    // distance 3.
    double t = len2 > 0 ? ((double(p.x) - a.x) * dx + (double(p.y) - a.y) * dy) / len2 : 0;
    t = std::max(0.0, std::min(1.0, t));
    return std::hypot(double(p.x) - (a.x + t * dx), double(p.y) - (a.y + t * dy));
}

// Distance from p to the nearest segment of the polylines.
double distanceTo(const PointF& p, const VectorPointFVectors& polylines)
{
    // Starts at infinity, so empty polylines leave infinity, which fails any tolerance check.
    double best = std::numeric_limits<double>::infinity();
    for (const PointFVector& line : polylines) {
        // A one-point line has no segments, so it is measured as a degenerate segment at that
        // point.
        if (line.size() == 1)
            best = std::min(best, segmentDistance(p, line[0], line[0]));
        for (size_t i = 0; i + 1 < line.size(); ++i)
            best = std::min(best, segmentDistance(p, line[i], line[i + 1]));
    }
    return best;
}

VectorPointFVectors pointsOf(const SceneStrokeVector& strokes)
{
    VectorPointFVectors lines;
    for (const SceneStroke& s : strokes)
        lines.push_back(s.points);
    return lines;
}

// The largest distance from a point of `from` to the polylines `to`.
double farthest(const VectorPointFVectors& from, const VectorPointFVectors& to)
{
    // An empty `from` gives 0, so an emptiness check is needed alongside this value.
    double worst = 0;
    for (const PointFVector& line : from) {
        for (const PointF& p : line)
            worst = std::max(worst, distanceTo(p, to));
    }
    return worst;
}

// One shape to convert, the label printed on failure, and the largest allowed distance between
// strokes and ideal shape.
struct IdealCase {
    const char* what;
    ShapeInfo shape;
    double tolerance;  // in units, for shapes of about 100 to 200 units
};

// Straight pieces match to float rounding; arcs and curves of 128 points also differ from
// the ideal curve by their chords (about 0.15 units on a 200-unit ellipse).
const double STRAIGHT = 0.05;
const double CURVED = 0.25;

// The strokes lie on the shape its properties draw, and cover all of it.
void expectStrokesOnIdealShape(const IdealCase& c)
{
    // Converts a single shape object, then compares its strokes with the polylines
    // generatePoints(2000) returns for the same ShapeInfo.
    Scene scene;
    scene.addShapeObject(c.shape);
    const SceneStrokeVector strokes = SceneConverter::convert2Strokes(scene, 0);
    ASSERT_FALSE(strokes.empty()) << c.what;
    const VectorPointFVectors drawn = pointsOf(strokes);
    const VectorPointFVectors ideal = c.shape.generatePoints(2000);
    ASSERT_FALSE(ideal.empty()) << c.what;
    // Each stroke must be non-empty and finite, because an empty stroke would add nothing to
    // either distance.
    for (const PointFVector& line : drawn) {
        EXPECT_FALSE(line.empty()) << c.what;
        EXPECT_THAT(line, AllPointsFinite()) << c.what;
    }
    // Checking one direction alone would pass strokes that cover only part of the shape, or an
    // ideal shape lying on a subset of the strokes. Both directions are required.
    EXPECT_LE(farthest(drawn, ideal), c.tolerance) << c.what << ": strokes off the ideal shape";
    EXPECT_LE(farthest(ideal, drawn), c.tolerance) << c.what << ": ideal shape not covered";
}

// Scales and then offsets each point, so with the defaults the layout point (-20, -10) becomes
// (100, 200), and layouts of a few dozen units grow to the 100–200 unit size the tolerances
// assume.
ShapeInfo moved(ShapeType type, PointFVector points, float scale = 5, PointF offset = PointF(200, 250))
{
    for (PointF& p : points)
        p = p * scale + offset;
    return ShapeInfo(type, points);
}

// RectF takes left, top, right, bottom, so the box is 200 by 120 units.
TEST(SceneConverterTest, ShapesFromRectanglesConvertOntoTheirIdealShape)
{
    const RectF box(100, 200, 300, 320);
    const ShapeType types[] = {Recognition::Line, Recognition::Angle, LeftSquareBracket, Recognition::Rect, Square,
                               Star4, Cross, LShape, Chevron, Hexagon, Elongated_Hexagon, Triangle, Parallelogram,
                               Diamond, Trapezium, Isosceles_Trapezium, RightAngled_Trapezium, Triangle_Equilateral,
                               Triangle_Isosceles, Triangle_RightAngled, Triangle_RightAngled_Isosceles, Circle,
                               Ellipse};
    for (ShapeType type : types) {
        // Only Circle and Ellipse are sampled curves among these types; the rest are held to the
        // straight-piece tolerance.
        const bool curved = type == Circle || type == Ellipse;
        expectStrokesOnIdealShape({ShapeInfo::nameByType(type).c_str(), ShapeInfo(type, box), curved ? CURVED : STRAIGHT});
    }
    // The heart's outline is two Bézier curves, the properties draw a trigonometric heart
    // in the same box: alike, not equal (within 11% of the 120-unit height).
    expectStrokesOnIdealShape({"Heart", ShapeInfo(Heart, box), 13.0});
}

// Polygon-style types share one seven-point outline, scaled by 5 around (200, 250). Types with
// curved parts use their fixed layouts from SceneFixtures.h.
TEST(SceneConverterTest, ShapesFromPointsConvertOntoTheirIdealShape)
{
    const PointFVector polygon{PointF(-20, -10), PointF(0, -22), PointF(20, -12), PointF(24, 6),
                               PointF(8, 20),    PointF(-12, 18), PointF(-26, 4)};
    const ShapeType polygons[] = {Star5, Star6, Pentagon, Pentagon_Equilateral, ConcaveFlag, Heptagon, SandGlass,
                                  LeftArrow, LeftRightArrow, ConcaveArrow, RectCallout, QuadArrow, LeftRightTopArrow,
                                  Quadrilateral, NotchArrow, RectCallout_Fusion, LeftArrow_Fusion,
                                  LeftRightArrow_Fusion, SnipCornerRectangle};
    for (ShapeType type : polygons)
        expectStrokesOnIdealShape({ShapeInfo::nameByType(type).c_str(), moved(type, polygon), STRAIGHT});
    const ShapeType curved[] = {Arc, Cubic_Bezier_curve, Moon, Donut, OvalCallout, OvalCallout_Fusion, Pentagram};
    for (ShapeType type : curved)
        expectStrokesOnIdealShape(
            {ShapeInfo::nameByType(type).c_str(), moved(type, Testing::layoutOf(type)), type == Pentagram ? STRAIGHT : CURVED});
    // A turned ellipse.
    PointFVector tilted = Testing::layoutOf(Ellipse);
    // Turned by 0.5 about the origin before moving, so the ellipse's axes are not parallel to x
    // and y.
    ShapePropertiesBase::rotatePoints(tilted, PointF(), 0.5);
    expectStrokesOnIdealShape({"turned Ellipse", moved(Ellipse, tilted), CURVED});
}

// Figures drawn with the pen and recognized: the best candidate's strokes lie on its shape.
TEST(SceneConverterTest, RecognizedFiguresConvertOntoTheirIdealShape)
{
    // Noise and rotation make the generated pen strokes imperfect, so recognition must work from
    // irregular input.
    Testing::DrawStyle style;
    style.noise = 1.0f;
    style.rotation = 0.2f;
    Testing::FigureGenerator pen(style);
    struct Case {
        const char* what;
        PointFVector stroke;
        std::set<ShapeType> expected;
    } cases[] = {
        {"circle", pen.circle(60), {Circle}},
        {"ellipse", pen.ellipticArc(110, 50, 0, 6.2831853f), {Ellipse}},
        {"rectangle", pen.rectangle(220, 120), {Recognition::Rect}},
        {"triangle", pen.triangle(180), {Triangle, Triangle_Equilateral, Triangle_Isosceles}},
        {"line", pen.polyline({PointF(-100, 0), PointF(100, 0)}, false), {Recognition::Line}},
    };
    ShapeRecognizerV2 recognizer;
    for (const Case& c : cases) {
        const RecognitionResultVector results = recognizer.recognize({c.stroke}, RecognitionContext(160));
        // One recognition result is expected for the single stroke group passed.
        ASSERT_EQ(results.size(), 1u) << c.what;
        ASSERT_FALSE(results[0].getShapeInfos().empty()) << c.what;
        const ShapeInfo& best = results[0].getShapeInfos()[0];
        // A set of types is accepted, since a noisy triangle may be reported as any of the listed
        // triangle kinds.
        EXPECT_TRUE(c.expected.count(best.getShapeType())) << c.what << " came back as " << best.shapeTypeToString();
        // Every recognized figure gets the CURVED tolerance, whatever type it came back as.
        expectStrokesOnIdealShape({c.what, best, CURVED});
    }
}

// Types with properties but no outline rule convert into nothing.
TEST(SceneConverterTest, TypesWithoutOutlineConvertIntoNothing)
{
    // Four corners of a 40 by 30 box; DoubleArrow gets the list twice.
    const PointFVector four{PointF(0, 0), PointF(40, 0), PointF(40, 30), PointF(0, 30)};
    const ShapeInfo shapes[] = {ShapeInfo(Unknown, four), ShapeInfo(Radical, four), ShapeInfo(Sigma, four),
                                ShapeInfo(Tick, RectF(0, 0, 40, 30)), ShapeInfo(Polyline, four),
                                ShapeInfo(ArrowCallout, four), ShapeInfo(Polygon, four), ShapeInfo(Arrow, four),
                                ShapeInfo(DoubleArrow, Testing::joined(four, four)),
                                ShapeInfo(LeftBrace, RectF(0, 0, 40, 30)), ShapeInfo(RightBrace, RectF(0, 0, 40, 30))};
    Scene scene;
    for (const ShapeInfo& shape : shapes) {
        // Asserting that properties exist makes each empty result come from the missing outline
        // rule, not from missing properties.
        ASSERT_TRUE(shape.getProperties()) << shape.shapeTypeToString();
        scene.addShapeObject(shape);
    }
    const VectorSceneStrokeVector all = SceneConverter::convert2Strokes(scene);
    ASSERT_EQ(all.size(), std::size(shapes));
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_TRUE(all[i].empty()) << shapes[i].shapeTypeToString();
}

// Types without properties carry no points through a ShapeInfo: their objects have no
// anchors and no outline, whatever points were given.
TEST(SceneConverterTest, TypesWithoutPropertiesHaveNothingToDraw)
{
    // Adds every layout type whose ShapeInfo has no properties, plus RightSquareBracket. The 29
    // objects are 28 from the layouts and the bracket.
    Scene scene;
    for (const auto& entry : Testing::layouts()) {
        const ShapeInfo shape(entry.first, entry.second);
        // Types with properties are covered by the other tests and skipped here.
        if (shape.getProperties())
            continue;
        scene.addShapeObject(shape);
    }
    scene.addShapeObject(ShapeInfo(RightSquareBracket, PointFVector{PointF(0, 0), PointF(9, 0), PointF(9, 9)}));
    EXPECT_EQ(scene.getChildCount(), 29u);
    for (const SceneObjectImplPtr& object : scene.getObjects()) {
        // Every object here is a shape object, so the reference cast cannot throw.
        const ShapeType type = dynamic_cast<SceneObjectShape&>(*object).getShapeInfo().getShapeType();
        EXPECT_EQ(object->getVertexCount(), 0u) << ShapeInfo::nameByType(type);
        EXPECT_EQ(object->getMiddlePointCount(), 0u) << ShapeInfo::nameByType(type);
        EXPECT_TRUE(object->getOutline().empty()) << ShapeInfo::nameByType(type);
    }
    for (const SceneStrokeVector& strokes : SceneConverter::convert2Strokes(scene))
        EXPECT_TRUE(strokes.empty());
}

// ----- Host-made objects ----------------------------------------------------------------

PointFVector zigzag(size_t n)
{
    // x = i mod 1000 and y = (i / 1000) * 3 + i mod 2, giving rows of 1000 points, 3 apart, with
    // alternate points one unit lower. For example, i = 1001 gives (1, 4). No two consecutive
    // points are equal, even at a row wrap (999, 1) → (0, 3), so every segment has length.
    PointFVector points;
    points.reserve(n);
    for (size_t i = 0; i < n; ++i)
        points.push_back(PointF(float(i % 1000), float(i / 1000 * 3 + (i % 2))));
    return points;
}

// Whatever a host builds converts without crash: one stroke per outline piece, never a
// non-finite point, and the sound pieces among bad ones drawn in full.
TEST(SceneConverterTest, HostMadeObjects)
{
    // huge and -huge differ by about 6e38, beyond float's range of roughly 3.4e38, so segment
    // lengths between them overflow.
    const PointF inf = PointF::infinitePoint();
    const PointF huge(3e38f, -3e38f);
    struct Case {
        const char* what;
        std::function<void(Scene&)> add;
        std::vector<size_t> expectedCounts;  // points per stroke; empty: not checked per stroke
        // Total number of strokes the object must convert into.
        size_t expectedStrokes;
    } cases[] = {
        {"polyline of no points", [](Scene& s) { s.addPolylineObject({}); }, {}, 0},
        {"polyline of one point", [](Scene& s) { s.addPolylineObject({PointF(1, 1)}); }, {}, 0},
        {"polygon of one point", [](Scene& s) { s.addPolygonObject({PointF(1, 1)}); }, {0}, 1},
        {"polyline with NaN", [&](Scene& s) { s.addPolylineObject({PointF(0, 0), PointF(NaN, 1), PointF(5, 5), PointF(9, 5)}); },
         {0, 0, 5}, 3},
        {"polygon with a missing point", [&](Scene& s) { s.addPolygonObject({PointF(0, 0), inf, PointF(5, 5)}); }, {0, 0, 5}, 3},
        {"polyline near the float range", [&](Scene& s) { s.addPolylineObject({huge, -huge, huge}); }, {5, 5}, 2},
        {"polyline of 100 000 points", [](Scene& s) { s.addPolylineObject(zigzag(100000)); }, {}, 99999},
        {"polygon of 100 000 points", [](Scene& s) { s.addPolygonObject(zigzag(100000)); }, {}, 100000},
        {"default connector", [](Scene& s) { s.addConnectorObject(ConnectorInfo()); }, {0}, 1},
        {"connector with NaN end and heads",
         [&](Scene& s) { s.addConnectorObject(ConnectorInfo(PointF(0, 0), PointF(NaN, 0), 1, 2)); }, {0, 5, 5, 0, 0, 0}, 6},
        {"curved connector with a missing control point",
         [&](Scene& s) { s.addConnectorObject(ConnectorInfo(3, PointF(0, 0), PointF(9, 9), 0, 0, {inf})); }, {0}, 1},
        {"connector of 100 000 bends",
         [](Scene& s) { s.addConnectorObject(ConnectorInfo(2, PointF(-1, -1), PointF(2000, 0), 1, 1, zigzag(100000))); },
         {}, 100001 + 4},
        {"Circle without points", [](Scene& s) { s.addShapeObject(ShapeInfo(Circle, PointFVector())); }, {}, 0},
        {"Moon of 3 points", [](Scene& s) { s.addShapeObject(ShapeInfo(Moon, {PointF(0, 0), PointF(5, 5), PointF(10, 0)})); },
         {}, 0},
        {"Ellipse of 2 points", [](Scene& s) { s.addShapeObject(ShapeInfo(Ellipse, PointFVector{PointF(0, 0), PointF(5, 5)})); }, {}, 0},
        {"Ellipse with NaN", [&](Scene& s) { s.addShapeObject(ShapeInfo(Ellipse, {PointF(0, 0), PointF(NaN, 0), PointF(9, 9), PointF(0, 9)})); },
         {0}, 1},
        {"Circle near the float range",
         [&](Scene& s) { s.addShapeObject(ShapeInfo(Circle, {huge, PointF(-huge.x, huge.y), -huge, PointF(huge.x, -huge.y)})); },
         {128}, 1},
        {"Heart near the float range",
         [&](Scene& s) { s.addShapeObject(ShapeInfo(Heart, {-huge, PointF(huge.x, -huge.y), huge, PointF(-huge.x, huge.y)})); },
         {}, 2},
        {"Arc of missing points", [&](Scene& s) { s.addShapeObject(ShapeInfo(Arc, {inf, inf, inf, inf})); }, {0}, 1},
        {"Cubic curve with NaN", [&](Scene& s) { s.addShapeObject(ShapeInfo(Cubic_Bezier_curve, {PointF(0, 0), PointF(NaN, 1), PointF(2, 2), PointF(3, 0)})); },
         {0}, 1},
        {"Rect of 100 000 points", [](Scene& s) { s.addShapeObject(ShapeInfo(Recognition::Rect, zigzag(100000))); }, {}, 100000},
        {"Heart of 100 000 points", [](Scene& s) { s.addShapeObject(ShapeInfo(Heart, zigzag(100000))); }, {128, 128}, 2},
    };
    for (const Case& c : cases) {
        Scene scene;
        c.add(scene);
        SceneObjectImpl& object = *scene.getObjects()[0];
        const size_t vertices = object.getVertexCount();
        // Reads up to ten vertices and middle points before converting, so anchor access on bad
        // data is exercised too. The cap bounds the work on the 100 000-point cases.
        for (size_t i = 0; i < std::min<size_t>(vertices, 10); ++i)
            object.getVertex(i);
        for (size_t i = 0; i < std::min<size_t>(object.getMiddlePointCount(), 10); ++i)
            object.getMiddlePoint(i);
        const SceneStrokeVector strokes = SceneConverter::convert2Strokes(scene, 0);
        EXPECT_EQ(strokes.size(), c.expectedStrokes) << c.what;
        // One stroke per outline primitive, also for bad input.
        EXPECT_EQ(strokes.size(), object.getOutline().size()) << c.what;
        for (const SceneStroke& s : strokes)
            EXPECT_THAT(s.points, AllPointsFinite()) << c.what;
        if (!c.expectedCounts.empty()) {
            EXPECT_THAT(pointCounts(strokes), ::testing::ElementsAreArray(c.expectedCounts)) << c.what;
        }
    }
}

} // namespace
