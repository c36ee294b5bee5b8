#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "PolygonFigures.h"

using Vek::PointF;
using Vek::PointFVector;
using Vek::VectorPointFVectors;
using namespace Vek::Recognition;
using namespace Vek::Recognition::Testing;

namespace {

struct Drawing {
    float size, rotation, noise;
};

// Rotations stay small: the oblong and axis-bound shapes (diamond) keep their meaning.
const Drawing DRAWINGS[] = {{40, 0, 0}, {90, 0.08f, 0.4f}, {160, -0.12f, 0.7f}, {300, 0.05f, 1.0f}};

const RecognitionContext DEFAULT_CONTEXT(160);

struct PolygonCase {
    const char* name;
    ShapeType expected;
};

const PolygonCase CASES[] = {
    {"rect", Rect},
    {"square", Square},
    {"diamond", Diamond},
    {"parallelogram", Parallelogram},
    {"isoTrapezium", Isosceles_Trapezium},
    {"rightTrapezium", RightAngled_Trapezium},
    {"equilateral", Triangle_Equilateral},
    {"isosceles", Triangle_Isosceles},
    {"rightTriangle", Triangle_RightAngled},
};

// Largest distance from an ideal point to the nearest drawn corner.
float cornerError(const PointFVector& ideal, const PointFVector& drawn)
{
    float worst = 0;
    for (const PointF& p : ideal) {
        float nearest = 1e30f;
        for (const PointF& q : drawn)
            nearest = std::min(nearest, p.distanceTo(q));
        worst = std::max(worst, nearest);
    }
    return worst;
}

PointFVector placed(FigureGenerator& g, const PointFVector& corners)
{
    PointFVector out;
    for (const PointF& c : corners)
        out.push_back(g.place(c));
    return out;
}

// Draws the named polygon in one stroke and expects its type, with the ideal corners
// within tolerance × size of the drawn ones turned by `idealRotation`.
void expectOneStroke(const char* name, ShapeType expected, const Drawing& d, float idealRotation, float tolerance)
{
    FigureGenerator g(polygonStyle(d.rotation, d.noise));
    const PointFVector corners = polygonCorners(name, d.size);
    const ShapeInfo info = bestOf({g.polyline(corners, true)}, DEFAULT_CONTEXT);
    EXPECT_EQ(info.getShapeType(), expected)
        << name << " size " << d.size << " got " << ShapeInfo::nameByType(info.getShapeType());
    if (info.getShapeType() == expected) {
        FigureGenerator exact(polygonStyle(idealRotation, 0));
        EXPECT_LT(cornerError(info.getRecognizedPoints(), placed(exact, corners)), tolerance * d.size)
            << name << " size " << d.size;
    }
}

TEST(PolygonRecognition, OneStrokePolygonsComeBackAsTheirShape)
{
    for (const PolygonCase& c : CASES) {
        // A diamond is put back onto the axes; the others keep the drawn rotation.
        for (const Drawing& d : DRAWINGS)
            expectOneStroke(c.name, c.expected, d, c.expected == Diamond ? 0 : d.rotation, 0.12f);
    }
}

// The closed outline through the corners with each corner cut by an arc of radius r.
PointFVector roundedOutline(const PointFVector& corners, float r)
{
    PointFVector out;
    const size_t n = corners.size();
    for (size_t i = 0; i < n; ++i) {
        const PointF prev = corners[(i + n - 1) % n], v = corners[i], next = corners[(i + 1) % n];
        const PointF a = v + (prev - v) * (r / v.distanceTo(prev));
        const PointF b = v + (next - v) * (r / v.distanceTo(next));
        for (int k = 0; k <= 6; ++k) {
            const float t = float(k) / 6;
            // Quadratic Bézier from a through the corner's pull to b.
            out.push_back(a * ((1 - t) * (1 - t)) + v * (2 * t * (1 - t)) + b * (t * t));
        }
    }
    out.push_back(out.front());
    return out;
}

TEST(PolygonRecognition, TwoStrokeDrawingsAreJoinedIntoOnePolygon)
{
    const struct {
        const char* name;
        ShapeType expected;
        size_t split;  // the corner where the second stroke starts
    } cases[] = {{"rect", Rect, 2}, {"square", Square, 2}, {"diamond", Diamond, 2},
                 {"parallelogram", Parallelogram, 2}, {"isoTrapezium", Isosceles_Trapezium, 2},
                 {"rightTrapezium", RightAngled_Trapezium, 2}, {"equilateral", Triangle_Equilateral, 2},
                 {"isosceles", Triangle_Isosceles, 1}, {"rightTriangle", Triangle_RightAngled, 2}};
    for (const auto& c : cases) {
        for (float size : {60.0f, 200.0f}) {
            FigureGenerator g(polygonStyle(0.05f, 0.5f));
            const PointFVector corners = polygonCorners(c.name, size);
            PointFVector first(corners.begin(), corners.begin() + long(c.split) + 1);
            PointFVector second(corners.begin() + long(c.split), corners.end());
            second.push_back(corners.front());
            const ShapeInfo info = bestOf({g.polyline(first, false), g.polyline(second, false)}, DEFAULT_CONTEXT);
            EXPECT_EQ(info.getShapeType(), c.expected)
                << c.name << " size " << size << " got " << ShapeInfo::nameByType(info.getShapeType());
        }
    }
}

TEST(PolygonRecognition, RoundedCornersAndSidesInTwoPiecesStillWork)
{
    for (const PolygonCase& c : CASES) {
        const float size = 120;
        const PointFVector corners = polygonCorners(c.name, size);
        FigureGenerator g(polygonStyle(0.03f, 0.4f));
        const PointFVector rounded = g.polyline(roundedOutline(corners, 0.1f * size), false);
        EXPECT_EQ(bestOf({rounded}, DEFAULT_CONTEXT).getShapeType(), c.expected) << c.name << " rounded";

        // Every side drawn with a slight bend at its middle.
        PointFVector bent;
        for (size_t i = 0; i < corners.size(); ++i) {
            const PointF a = corners[i], b = corners[(i + 1) % corners.size()];
            const PointF d = b - a;
            bent.push_back(a);
            bent.push_back((a + b) * 0.5f + PointF(-d.y, d.x) * 0.015f);
        }
        const ShapeInfo info = bestOf({g.polyline(bent, true)}, DEFAULT_CONTEXT);
        EXPECT_EQ(info.getShapeType(), c.expected) << c.name << " bent sides, got "
                                                   << ShapeInfo::nameByType(info.getShapeType());
    }
}

bool hasCandidate(const RecognitionResultVector& results, ShapeType type)
{
    for (const RecognitionResult& r : results) {
        for (const ShapeInfo& info : r.getShapeInfos()) {
            if (info.getShapeType() == type)
                return true;
        }
    }
    return false;
}

TEST(PolygonRecognition, TypesThatAreNotReportedAreFilteredOut)
{
    FigureGenerator g(polygonStyle(0, 0.3f));
    // A scalene triangle and a plain trapezium are recognized but never reported.
    const PointFVector scalene = g.polyline(polygonCorners("scalene", 100), true);
    const RecognitionResultVector triangle = recognizeStrokes({scalene}, DEFAULT_CONTEXT);
    ASSERT_EQ(triangle.size(), 1u);
    EXPECT_FALSE(hasCandidate(triangle, Triangle));

    const PointFVector trapezium = g.polyline(
        {PointF(-100, 50), PointF(-70, -50), PointF(60, -50), PointF(100, 50)}, true);
    const RecognitionResultVector quad = recognizeStrokes({trapezium}, DEFAULT_CONTEXT);
    ASSERT_EQ(quad.size(), 1u);
    EXPECT_FALSE(hasCandidate(quad, Trapezium));
}

TEST(PolygonRecognition, ARestrictedContextGetsOnlyItsTypes)
{
    FigureGenerator g(polygonStyle(0.05f, 0.3f));
    const PointFVector rect = g.polyline(polygonCorners("rect", 100), true);
    // Only squares wanted: an oblong rectangle is not forced into one.
    const RecognitionContext squares(160, ShapeTypeVector{Square});
    EXPECT_NE(bestOf({rect}, squares).getShapeType(), Square);
    const RecognitionContext rects(160, ShapeTypeVector{Rect, Square});
    EXPECT_EQ(bestOf({rect}, rects).getShapeType(), Rect);
    // Without polygons in the context the figure stays unknown.
    const RecognitionContext lines(160, ShapeTypeVector{Line});
    EXPECT_EQ(bestOf({rect}, lines).getShapeType(), Unknown);
}

TEST(PolygonRecognition, ASquareTurnedByFortyFiveDegreesIsAlsoADiamond)
{
    FigureGenerator g(polygonStyle(0.7853982f, 0.3f));
    const RecognitionResultVector results = recognizeStrokes({g.polyline(polygonCorners("square", 80), true)},
                                                             DEFAULT_CONTEXT);
    EXPECT_TRUE(hasCandidate(results, Square));
    EXPECT_TRUE(hasCandidate(results, Diamond));
}

TEST(PolygonRecognition, OpenPolylinesAndManyCornersAreNotPolygons)
{
    FigureGenerator g(polygonStyle(0, 0.2f));
    // Three sides of a rectangle.
    const PointFVector open = g.polyline({PointF(-100, -50), PointF(100, -50), PointF(100, 50), PointF(-100, 50)}, false);
    const ShapeInfo u = bestOf({open}, DEFAULT_CONTEXT);
    EXPECT_NE(u.getShapeType(), Rect);
    EXPECT_NE(u.getShapeType(), Square);
    // Nine corners: no vertex-count analyzer.
    PointFVector nine;
    for (int i = 0; i < 9; ++i) {
        const float a = 6.2831853f * float(i) / 9;
        nine.push_back(PointF(100 * std::cos(a), 100 * std::sin(a)));
    }
    const RecognitionResultVector results = recognizeStrokes({g.polyline(nine, true)}, DEFAULT_CONTEXT);
    for (ShapeType t : {Triangle_Equilateral, Rect, Square, Diamond, Parallelogram, Triangle_Isosceles})
        EXPECT_FALSE(hasCandidate(results, t)) << ShapeInfo::nameByType(t);
}

} // namespace

namespace {

struct ManyCornerCase {
    const char* name;
    ShapeType expected;
    // How far (× size) the ideal corners may lie from the drawn ones: the adjusted forms
    // move corners on purpose.
    float tolerance;
};

const ManyCornerCase MANY_CORNER_CASES[] = {
    {"pentagram", Pentagram, 0.2f},
    {"house", Pentagon, 0.2f},
    // A regular pentagon becomes a house: its walls are made upright.
    {"pentagon", Pentagon, 0.45f},
    {"chevron6", Chevron, 0.2f},
    // The missing shoulder is added where none was drawn.
    {"chevron5", Chevron, 0.9f},
    {"lShape", LShape, 0.2f},
    {"hexagon", Hexagon, 0.2f},
    {"rectCallout", RectCallout, 0.2f},
    // The tail at a corner, six corners: kept as drawn.
    {"rectCalloutCorner", RectCallout, 0.2f},
    {"blockArrow", LeftArrow, 0.2f},
    {"star4", Star4, 0.2f},
    {"notchArrow", NotchArrow, 0.2f},
    {"star5", Star5, 0.2f},
    {"doubleArrow", LeftRightArrow, 0.2f},
    {"cross", Cross, 0.2f},
};

// Sizes, turns and noise for the figures of many corners; none of them is bound to the axes.
const Drawing MANY_CORNER_DRAWINGS[] = {{60, 0, 0}, {120, 0.3f, 0.5f}, {250, -0.5f, 1.0f}, {180, 2.2f, 0.8f}};

TEST(PolygonRecognition, FiguresOfFiveToTwelveCornersComeBackAsTheirShape)
{
    for (const ManyCornerCase& c : MANY_CORNER_CASES) {
        for (const Drawing& d : MANY_CORNER_DRAWINGS)
            expectOneStroke(c.name, c.expected, d, d.rotation, c.tolerance);
    }
}

TEST(PolygonRecognition, FiveLinesAreAPentagramOnlyWhenTheirTipsSumToHalfATurn)
{
    FigureGenerator g(polygonStyle(0, 0.3f));
    const PointFVector star = g.polyline(polygonCorners("pentagram", 120), true);
    EXPECT_EQ(bestOf({star}, DEFAULT_CONTEXT).getShapeType(), Pentagram);
    // Five lines whose tips are each between 15° and 65° but sum to 219°.
    const PointFVector lines = g.polyline(
        {PointF(140, 70), PointF(70, 200), PointF(20, 60), PointF(80, 70), PointF(60, 80)}, true);
    EXPECT_FALSE(hasCandidate(recognizeStrokes({lines}, DEFAULT_CONTEXT), Pentagram));
}

TEST(PolygonRecognition, FiguresOfFiveToTwelveCornersInTwoStrokes)
{
    for (const ManyCornerCase& c : MANY_CORNER_CASES) {
        const PointFVector corners = polygonCorners(c.name, 150);
        const size_t split = corners.size() / 2;
        PointFVector first(corners.begin(), corners.begin() + long(split) + 1);
        PointFVector second(corners.begin() + long(split), corners.end());
        second.push_back(corners.front());
        FigureGenerator g(polygonStyle(0.1f, 0.5f));
        const PointFVector a = g.polyline(first, false);
        const PointFVector b = g.polyline(second, false);
        const ShapeInfo info = bestOf({a, b}, DEFAULT_CONTEXT);
        EXPECT_EQ(info.getShapeType(), c.expected) << c.name << " got " << ShapeInfo::nameByType(info.getShapeType());
    }
}

} // namespace
