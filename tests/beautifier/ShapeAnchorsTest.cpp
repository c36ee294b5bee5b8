#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "SceneFixtures.h"
#include "beautifier/ShapeAnchors.h"
#include "geometry/Constants.h"
#include "geometry/ShapeInfo.h"
#include "geometry/ShapePropertiesBase.h"
#include "recognition/algorithms/CubicBezier.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::Beautifier;
using namespace Vek::Recognition;
using Vek::RecognitionAlgorithms::CubicBezier;
using Vek::Testing::AllPointsFinite;
using Vek::Testing::layoutOf;
using Vek::Testing::PointNear;
using Vek::Testing::PointsNear;

namespace {

PointFVector vertices(ShapeType type, const PointFVector& p)
{
    PointFVector v;
    for (size_t i = 0; i < shapeVertexCount(type, p); ++i)
        v.push_back(shapeVertex(type, p, i));
    return v;
}

PointFVector middles(ShapeType type, const PointFVector& p)
{
    PointFVector m;
    for (size_t i = 0; i < shapeMiddlePointCount(type, p); ++i)
        m.push_back(shapeMiddlePoint(type, p, i));
    return m;
}

PointF mid(const PointF& a, const PointF& b) { return (a + b) * 0.5f; }

double distance(const PointF& a, const PointF& b) { return std::hypot(double(a.x) - b.x, double(a.y) - b.y); }

PointFVector turned(PointFVector p, double angle)
{
    ShapePropertiesBase::rotatePoints(p, PointF(), angle);
    return p;
}

TEST(ShapeAnchorsTest, CountsByType)
{
    struct Case {
        ShapeType type;
        size_t vertices, middles;
    } cases[] = {
        {Circle, 4, 4},        {Ellipse, 4, 4},         {SmileHappy, 4, 4},     {SmileConfused, 4, 4},
        {Sphere, 6, 6},        {Ellipsoid, 6, 6},       {Moon, 4, 4},           {FlowchartPredefinedProcess, 4, 6},
        {Wave, 4, 8},          {Wave_Fusion, 4, 8},     {FlowchartDocument, 4, 5}, {FlowchartDocument_Fusion, 4, 5},
        {Pentagram, 10, 15},   {Hexagram, 12, 18},      {Heart, 1, 0},          {Pie, 0, 0},
        {OvalCallout, 0, 0},   {OvalCallout_Fusion, 0, 0}, {Chord, 3, 3},       {HalfCircle, 3, 3},
        {Cone, 5, 6},          {Cylinder, 8, 10},       {Cylinder_Fusion, 8, 10}, {Cube, 7, 9},
        {Donut, 8, 8},         {SandGlass, 4, 3},       {Tetrahedron, 4, 5},    {TetrahedronTopView, 4, 6},
        {TriangularPrism, 6, 8}, {TriangularPrismTopView, 5, 6}, {FlowchartTerminator, 6, 6},
        {FlowchartStoredData, 6, 6}, {FlowchartDelay, 5, 5}, {Elliptic_Arc, 6, 6}, {Arc, 4, 4},
        {Cubic_Bezier_curve, 4, 4},
    };
    for (const Case& c : cases) {
        const PointFVector& p = layoutOf(c.type);
        EXPECT_EQ(shapeVertexCount(c.type, p), c.vertices) << ShapeInfo::nameByType(c.type);
        EXPECT_EQ(shapeMiddlePointCount(c.type, p), c.middles) << ShapeInfo::nameByType(c.type);
        // Every rule stays inside the points: all anchors finite, nothing past the count.
        EXPECT_THAT(vertices(c.type, p), AllPointsFinite()) << ShapeInfo::nameByType(c.type);
        EXPECT_THAT(middles(c.type, p), AllPointsFinite()) << ShapeInfo::nameByType(c.type);
        EXPECT_FALSE(shapeVertex(c.type, p, c.vertices).isValid()) << ShapeInfo::nameByType(c.type);
        EXPECT_FALSE(shapeMiddlePoint(c.type, p, c.middles).isValid()) << ShapeInfo::nameByType(c.type);
    }
}

// A host may hand a shape fewer points than its type's rules read (a Moon of 3, an Ellipse
// of 2): such a shape has no anchors rather than reading past its points.
TEST(ShapeAnchorsTest, TooFewPointsGiveNoAnchors)
{
    for (const auto& entry : Testing::layouts()) {
        PointFVector p = entry.second;
        while (!p.empty() && p.size() + 1 > entry.second.size() - 1) {
            p.pop_back();
            if (entry.first == Arc || entry.first == SandGlass)
                p.pop_back();
        }
        EXPECT_EQ(shapeVertexCount(entry.first, p), 0u) << ShapeInfo::nameByType(entry.first) << " of " << p.size();
        EXPECT_EQ(shapeMiddlePointCount(entry.first, p), 0u) << ShapeInfo::nameByType(entry.first);
        EXPECT_FALSE(shapeVertex(entry.first, p, 0).isValid()) << ShapeInfo::nameByType(entry.first);
    }
    EXPECT_EQ(shapeVertexCount(Moon, {PointF(0, 0), PointF(1, 1), PointF(2, 0)}), 0u);
    EXPECT_EQ(shapeMiddlePointCount(Ellipse, {PointF(0, 0), PointF(1, 1)}), 0u);
    // Types without fixed indexes take any number, none included.
    EXPECT_EQ(shapeVertexCount(Recognition::Rect, {}), 0u);
    EXPECT_EQ(shapeMiddlePointCount(Triangle, {PointF(1, 1)}), 1u);
    EXPECT_THAT(shapeMiddlePoint(Triangle, {PointF(1, 1)}, 0), PointNear(PointF(1, 1), 0.0));
}

TEST(ShapeAnchorsTest, PlainTypesUseTheirPointsAndSideMidpoints)
{
    const PointFVector p{PointF(0, 0), PointF(10, 0), PointF(10, 6), PointF(0, 6)};
    EXPECT_THAT(vertices(Recognition::Rect, p), PointsNear(p, 0.0));
    EXPECT_THAT(middles(Recognition::Rect, p), PointsNear(PointFVector{PointF(5, 0), PointF(10, 3), PointF(5, 6), PointF(0, 3)}, 0.0));
    // SandGlass: three middle points over its n vertices.
    const PointFVector& s = layoutOf(SandGlass);
    EXPECT_THAT(middles(SandGlass, s), PointsNear(PointFVector{mid(s[0], s[1]), mid(s[1], s[2]), mid(s[2], s[3])}, 0.0));
    // FlowchartPredefinedProcess: vertex count 4, so middle points 4 and 5 pair P[4], P[5]
    // with P[1], P[2].
    const PointFVector& f = layoutOf(FlowchartPredefinedProcess);
    EXPECT_THAT(shapeMiddlePoint(FlowchartPredefinedProcess, f, 4), PointNear(mid(f[4], f[1]), 0.0));
    EXPECT_THAT(shapeMiddlePoint(FlowchartPredefinedProcess, f, 5), PointNear(mid(f[5], f[2]), 0.0));
}

// Vertices are the axis ends, middle points lie on the ellipse half-way between them.
TEST(ShapeAnchorsTest, EllipseFamilyAnchorsLieOnTheEllipse)
{
    for (ShapeType type : {Circle, Ellipse, SmileSad, Sphere, Ellipsoid}) {
        const PointFVector& p = layoutOf(type);
        const float a = (p[1].x - p[0].x) / 2, b = (p[2].y - p[1].y) / 2;
        EXPECT_THAT(shapeVertex(type, p, 0), PointNear(PointF(0, -b), 1e-5)) << ShapeInfo::nameByType(type);
        EXPECT_THAT(shapeVertex(type, p, 1), PointNear(PointF(a, 0), 1e-5)) << ShapeInfo::nameByType(type);
        for (size_t i = 0; i < 4; ++i) {
            const PointF m = shapeMiddlePoint(type, p, i);
            EXPECT_NEAR(m.x * m.x / (a * a) + m.y * m.y / (b * b), 1.0, 1e-5) << ShapeInfo::nameByType(type) << " " << i;
            EXPECT_NEAR(std::fabs(m.x) / a, std::fabs(m.y) / b, 1e-5) << ShapeInfo::nameByType(type) << " " << i;
        }
    }
    // The Donut does the same on each of its boxes, the Cone on its base box P[3 .. 6].
    const PointFVector& d = layoutOf(Donut);
    EXPECT_THAT(shapeVertex(Donut, d, 5), PointNear(PointF(5, 0), 1e-6));
    EXPECT_NEAR(distance(shapeMiddlePoint(Donut, d, 1), PointF()), 10, 1e-4);
    EXPECT_NEAR(distance(shapeMiddlePoint(Donut, d, 6), PointF()), 5, 1e-4);
    const PointFVector& c = layoutOf(Cone);
    EXPECT_THAT(shapeVertex(Cone, c, 1), PointNear(PointF(10, 20), 1e-6));
    EXPECT_THAT(shapeVertex(Cone, c, 4), PointNear(c[1], 0.0));
    const PointF m = shapeMiddlePoint(Cone, c, 2) - PointF(0, 20);
    EXPECT_NEAR(m.x * m.x / 100 + m.y * m.y / 9, 1.0, 1e-4);
    EXPECT_THAT(shapeMiddlePoint(Cone, c, 4), PointNear(mid(c[0], c[1]), 0.0));
    EXPECT_THAT(shapeMiddlePoint(Cone, c, 5), PointNear(mid(c[2], c[1]), 0.0));
}

TEST(ShapeAnchorsTest, PentagramCornersAndMiddles)
{
    const PointFVector& p = layoutOf(Pentagram);
    const PointFVector v = vertices(Pentagram, p);
    ASSERT_EQ(v.size(), 10u);
    // Odd corners are the tips, even ones the inner crossings (radius 10·cos 72°/cos 36°).
    const double innerRadius = 10 * std::cos(2 * PI / 5) / std::cos(PI / 5);
    for (size_t i = 0; i < 10; ++i) {
        if (i % 2 == 1)
            EXPECT_THAT(v[i], PointNear(p[i % 5], 0.0)) << i;
        else
            EXPECT_NEAR(distance(v[i], PointF()), innerRadius, 1e-4) << i;
    }
    // Middle points 0 … 9 run between neighbouring corners, the last back to corner 0;
    // 10 … 14 are the midpoints of the drawn lines.
    for (size_t i = 0; i < 10; ++i)
        EXPECT_THAT(shapeMiddlePoint(Pentagram, p, i), PointNear(mid(v[i], v[(i + 1) % 10]), 1e-5)) << i;
    for (size_t i = 10; i < 15; ++i)
        EXPECT_THAT(shapeMiddlePoint(Pentagram, p, i), PointNear(mid(p[i - 10], p[(i - 9) % 5]), 1e-6)) << i;

    // Parallel lines have no crossing: the infinite point.
    const PointFVector parallel{PointF(0, 0), PointF(10, 0), PointF(0, 5), PointF(10, 5), PointF(5, 20)};
    EXPECT_FALSE(shapeVertex(Pentagram, parallel, 0).isValid());
    EXPECT_TRUE(shapeVertex(Pentagram, parallel, 2).isValid());
}

TEST(ShapeAnchorsTest, HexagramThirdsAndSixths)
{
    const PointFVector& p = layoutOf(Hexagram);
    EXPECT_THAT(shapeVertex(Hexagram, p, 0), PointNear(p[0], 0.0));
    EXPECT_THAT(shapeVertex(Hexagram, p, 1), PointNear((p[0] + p[1] * 2.0f) / 3.0f, 1e-5));
    EXPECT_THAT(shapeVertex(Hexagram, p, 5), PointNear((p[2] + p[0] * 2.0f) / 3.0f, 1e-5));
    EXPECT_THAT(shapeVertex(Hexagram, p, 7), PointNear((p[3] + p[4] * 2.0f) / 3.0f, 1e-5));
    EXPECT_THAT(shapeVertex(Hexagram, p, 11), PointNear((p[5] + p[3] * 2.0f) / 3.0f, 1e-5));
    // Sides a → b of each triangle at 5/6, 1/2 and 1/6 of the way from a.
    EXPECT_THAT(shapeMiddlePoint(Hexagram, p, 0), PointNear((p[0] + p[1] * 5.0f) / 6.0f, 1e-5));
    EXPECT_THAT(shapeMiddlePoint(Hexagram, p, 1), PointNear(mid(p[0], p[1]), 1e-5));
    EXPECT_THAT(shapeMiddlePoint(Hexagram, p, 2), PointNear((p[0] * 5.0f + p[1]) / 6.0f, 1e-5));
    EXPECT_THAT(shapeMiddlePoint(Hexagram, p, 7), PointNear(mid(p[2], p[0]), 1e-5));
    EXPECT_THAT(shapeMiddlePoint(Hexagram, p, 13), PointNear(mid(p[4], p[5]), 1e-5));
    EXPECT_THAT(shapeMiddlePoint(Hexagram, p, 17), PointNear((p[5] * 5.0f + p[3]) / 6.0f, 1e-5));
}

// Vertices 5 and 6 use the offset P[4] − P[2], the middle points P[4] − P[1].
TEST(ShapeAnchorsTest, CubeBackCorners)
{
    const PointFVector& p = layoutOf(Cube);
    EXPECT_THAT(shapeVertex(Cube, p, 5), PointNear(p[3] + (p[4] - p[2]), 1e-6));
    EXPECT_THAT(shapeVertex(Cube, p, 6), PointNear(p[1] + (p[4] - p[2]), 1e-6));
    EXPECT_THAT(shapeMiddlePoint(Cube, p, 3), PointNear(mid(p[3], p[0]), 1e-6));
    EXPECT_THAT(shapeMiddlePoint(Cube, p, 4), PointNear(p[1] + (p[4] - p[1]) * 0.5f, 1e-6));
    EXPECT_THAT(shapeMiddlePoint(Cube, p, 6), PointNear(p[3] + (p[4] - p[1]) * 0.5f, 1e-6));
    EXPECT_THAT(shapeMiddlePoint(Cube, p, 7), PointNear(mid(p[4], p[3] + (p[4] - p[2])), 1e-6));
    EXPECT_THAT(shapeMiddlePoint(Cube, p, 8), PointNear(mid(p[4], p[1] + (p[4] - p[2])), 1e-6));
}

TEST(ShapeAnchorsTest, FixedPointTypes)
{
    const PointFVector& h = layoutOf(Heart);
    EXPECT_THAT(shapeVertex(Heart, h, 0), PointNear(mid(h[2], h[3]), 0.0));

    const PointFVector& w = layoutOf(Wave);
    EXPECT_THAT(vertices(Wave, w), PointsNear(PointFVector{w[0], w[3], w[4], w[7]}, 0.0));
    EXPECT_THAT(shapeMiddlePoint(Wave, w, 0), PointNear(mid(w[0], w[7]), 0.0));
    EXPECT_THAT(shapeMiddlePoint(Wave, w, 1), PointNear(mid(w[3], w[4]), 0.0));
    EXPECT_THAT(shapeMiddlePoint(Wave, w, 2), PointNear(mid(w[0], w[3]), 0.0));
    EXPECT_THAT(shapeMiddlePoint(Wave, w, 3), PointNear(mid(w[4], w[7]), 0.0));

    const PointFVector& d = layoutOf(FlowchartDocument);
    EXPECT_THAT(vertices(FlowchartDocument, d), PointsNear(PointFVector{d[0], d[3], d[4], d[5]}, 0.0));
    EXPECT_THAT(shapeMiddlePoint(FlowchartDocument, d, 0), PointNear(mid(d[0], d[5]), 0.0));
    EXPECT_THAT(shapeMiddlePoint(FlowchartDocument, d, 2), PointNear(mid(d[4], d[5]), 0.0));

    const PointFVector& c = layoutOf(Cylinder);
    for (size_t i = 0; i < 8; ++i)
        EXPECT_THAT(shapeVertex(Cylinder_Fusion, c, i), PointNear(i <= 4 ? c[i] : c[0], 0.0)) << i;
    for (size_t i = 0; i < 10; ++i)
        EXPECT_THAT(shapeMiddlePoint(Cylinder, c, i), PointNear(c[0], 0.0)) << i;

    const PointFVector& t = layoutOf(Tetrahedron);
    EXPECT_THAT(middles(Tetrahedron, t), PointsNear(PointFVector{mid(t[0], t[1]), mid(t[0], t[2]), mid(t[0], t[3]),
                                                                 mid(t[1], t[2]), mid(t[1], t[3])}, 0.0));

    const PointFVector& prism = layoutOf(TriangularPrism);
    EXPECT_THAT(shapeMiddlePoint(TriangularPrism, prism, 2), PointNear(mid(prism[2], prism[0]), 0.0));
    EXPECT_THAT(shapeMiddlePoint(TriangularPrism, prism, 4), PointNear(mid(prism[4], prism[1]), 0.0));
    EXPECT_THAT(shapeMiddlePoint(TriangularPrism, prism, 6), PointNear(mid(prism[3], prism[4]), 0.0));
    EXPECT_THAT(shapeMiddlePoint(TriangularPrism, prism, 7), PointNear(mid(prism[4], prism[5]), 0.0));

    const PointFVector& top = layoutOf(TriangularPrismTopView);
    EXPECT_THAT(shapeMiddlePoint(TriangularPrismTopView, top, 3), PointNear(mid(top[3], top[2]), 0.0));
    EXPECT_THAT(shapeMiddlePoint(TriangularPrismTopView, top, 4), PointNear(mid(top[4], top[1]), 0.0));
    EXPECT_THAT(shapeMiddlePoint(TriangularPrismTopView, top, 5), PointNear(mid(top[3], top[4]), 0.0));
}

// With four points (a centre and three corners) middle points 4 and 5 have no partner and
// fall back to the centre; with six they pair P[4] and P[5] with it.
TEST(ShapeAnchorsTest, TetrahedronTopViewOfFourOrSixPoints)
{
    const PointFVector& four = layoutOf(TetrahedronTopView);
    EXPECT_THAT(shapeMiddlePoint(TetrahedronTopView, four, 0), PointNear(mid(four[0], four[1]), 0.0));
    EXPECT_THAT(shapeMiddlePoint(TetrahedronTopView, four, 3), PointNear(four[3], 0.0));
    EXPECT_THAT(shapeMiddlePoint(TetrahedronTopView, four, 4), PointNear(four[3], 0.0));
    EXPECT_THAT(shapeMiddlePoint(TetrahedronTopView, four, 5), PointNear(four[3], 0.0));
    const PointFVector six = Testing::joined(four, {PointF(4, 4), PointF(-4, 4)});
    EXPECT_THAT(shapeMiddlePoint(TetrahedronTopView, six, 4), PointNear(mid(six[4], six[3]), 0.0));
    EXPECT_THAT(shapeMiddlePoint(TetrahedronTopView, six, 5), PointNear(mid(six[5], six[3]), 0.0));
}

// Middle points of arcs lie on the arc's circle, in the direction of the chord's midpoint.
TEST(ShapeAnchorsTest, ArcMiddlePointsLieOnTheirCircles)
{
    const PointFVector& m = layoutOf(Moon);
    const double innerRadius = distance(m[0], m[5]);
    for (size_t i = 0; i < 4; ++i) {
        const PointF& centre = i < 2 ? m[4] : m[5];
        const double radius = i < 2 ? 10 : innerRadius;
        const PointF point = shapeMiddlePoint(Moon, m, i);
        EXPECT_NEAR(distance(point, centre), radius, 1e-4) << i;
        const PointF chordMiddle = mid(m[i], m[(i + 1) % 4]);
        EXPECT_NEAR((point - centre).cross(chordMiddle - centre), 0, 1e-3) << i;
    }
    // A Moon whose inner arc is straight has no centre for it: the chord's midpoint is on
    // the arc.
    PointFVector straight = m;
    straight[3] = PointF(0, 0);
    straight[5] = PointF::infinitePoint();
    EXPECT_THAT(shapeMiddlePoint(Moon, straight, 2), PointNear(mid(straight[2], straight[3]), 0.0));
    EXPECT_THAT(shapeMiddlePoint(Moon, straight, 3), PointNear(mid(straight[3], straight[0]), 0.0));

    const PointFVector& c = layoutOf(Chord);
    EXPECT_THAT(shapeMiddlePoint(Chord, c, 0), PointNear(PointF(-7.0710678f, -7.0710678f), 1e-4));
    EXPECT_THAT(shapeMiddlePoint(HalfCircle, c, 1), PointNear(PointF(7.0710678f, -7.0710678f), 1e-4));
    EXPECT_THAT(shapeMiddlePoint(Chord, c, 2), PointNear(PointF(0, 0), 0.0));
}

TEST(ShapeAnchorsTest, RoundEndsOfFlowchartShapes)
{
    // The Terminator's left end is a half circle of radius 10 round (−20, 0).
    const PointFVector& t = layoutOf(FlowchartTerminator);
    const double r = 10 * std::sqrt(2.0) * 0.70710677;
    for (ShapeType type : {FlowchartTerminator, FlowchartStoredData}) {
        EXPECT_NEAR(distance(shapeMiddlePoint(type, t, 0), PointF(-20, 0)), r, 1e-4);
        EXPECT_NEAR(distance(shapeMiddlePoint(type, t, 4), PointF(20, 0)), r, 1e-4);
        EXPECT_THAT(shapeMiddlePoint(type, t, 2), PointNear(mid(t[2], t[3]), 0.0));
        EXPECT_THAT(shapeMiddlePoint(type, t, 5), PointNear(mid(t[5], t[0]), 0.0));
    }
    const PointFVector& d = layoutOf(FlowchartDelay);
    EXPECT_NEAR(distance(shapeMiddlePoint(FlowchartDelay, d, 1), PointF(10, 0)), r, 1e-4);
    EXPECT_THAT(shapeMiddlePoint(FlowchartDelay, d, 4), PointNear(mid(d[4], d[0]), 0.0));
}

// The points of the cubic through P[0] … P[3] where its height turns (a level tangent),
// found by sampling the parameters −1 to 2, in the order along the curve.
PointFVector levelTangentPoints(const PointFVector& w)
{
    const CubicBezier curve(w[0], w[1], w[2], w[3]);
    const int samples = 12000;
    const auto at = [&](int i) { return curve.evaluate(-1.0f + 3.0f * float(i) / samples); };
    PointFVector turns;
    PointF previous = at(0);
    int lastSign = 0;
    for (int i = 1; i <= samples; ++i) {
        const PointF next = at(i);
        const float rise = next.y - previous.y;
        const int sign = rise > 0 ? 1 : (rise < 0 ? -1 : 0);
        if (sign != 0 && lastSign != 0 && sign != lastSign)
            turns.push_back(previous);
        if (sign != 0)
            lastSign = sign;
        previous = next;
    }
    return turns;
}

// Middle points 4 to 7: where the curves' tangents are parallel to the reference
// direction: the x axis while the wave's first chord is level (rise below 0.175 of the
// run), its chord otherwise.
TEST(ShapeAnchorsTest, WaveTurningPoints)
{
    const PointFVector& w = layoutOf(Wave);
    // The larger parameter (further along the curve) for 4, the smaller for 5.
    const PointFVector turns = levelTangentPoints(w);
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_THAT(shapeMiddlePoint(Wave, w, 4), PointNear(turns[1], 0.05));
    EXPECT_THAT(shapeMiddlePoint(Wave, w, 5), PointNear(turns[0], 0.05));

    struct Case {
        double degrees;
        bool level;
    } cases[] = {{9.8, true}, {10.1, false}, {30, false}, {-9.8, true}, {-10.1, false}};
    for (const Case& c : cases) {
        const double angle = toRadians(c.degrees);
        const PointFVector t = turned(w, angle);
        if (c.level) {
            // Still measured against the x axis: the tangent there is level.
            const PointFVector levelTurns = levelTangentPoints(t);
            ASSERT_EQ(levelTurns.size(), 2u) << c.degrees;
            EXPECT_THAT(shapeMiddlePoint(Wave_Fusion, t, 4), PointNear(levelTurns[1], 0.05)) << c.degrees;
            EXPECT_THAT(shapeMiddlePoint(Wave_Fusion, t, 5), PointNear(levelTurns[0], 0.05)) << c.degrees;
        } else {
            // Measured against the chord: the anchors turn with the wave.
            for (size_t i = 4; i < 8; ++i)
                EXPECT_THAT(shapeMiddlePoint(Wave, t, i), PointNear(turned({shapeMiddlePoint(Wave, w, i)}, angle)[0], 1e-3))
                    << c.degrees << " middle " << i;
        }
    }

    // A straight second curve has no turning point: t = 0, its start.
    PointFVector straight = w;
    straight[5] = PointF(10, 10);
    straight[6] = PointF(-10, 10);
    EXPECT_THAT(shapeMiddlePoint(Wave, straight, 6), PointNear(straight[4], 1e-5));
    EXPECT_THAT(shapeMiddlePoint(Wave, straight, 7), PointNear(straight[4], 1e-5));
}

TEST(ShapeAnchorsTest, DocumentWavePoints)
{
    const PointFVector& d = layoutOf(FlowchartDocument);
    const CubicBezier curve(d[0], d[1], d[2], d[3]);
    // Level bottom: middle point 3 at the first level tangent, middle point 4 where the
    // curve crosses the upright line through the bottom's midpoint (x = 0).
    const PointFVector turns = levelTangentPoints(d);
    ASSERT_FALSE(turns.empty());
    EXPECT_THAT(shapeMiddlePoint(FlowchartDocument, d, 3), PointNear(turns.front(), 0.05));
    const PointF m4 = shapeMiddlePoint(FlowchartDocument_Fusion, d, 4);
    EXPECT_NEAR(m4.x, 0, 1e-4);
    EXPECT_NEAR(m4.y, curve.evaluate(0.5f).y, 1.0);

    // Turned by 30° the bottom is no longer level: the references are the bottom side and
    // the left side, so the anchors turn with the shape.
    const double angle = toRadians(30.0);
    const PointFVector t = turned(d, angle);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_THAT(shapeMiddlePoint(FlowchartDocument, t, i),
                    PointNear(turned({shapeMiddlePoint(FlowchartDocument, d, i)}, angle)[0], 1e-3))
            << i;

    // A top curve that never reaches x = 0: no crossing in [0, 1], t = 0.
    PointFVector shifted = d;
    for (size_t i = 0; i < 4; ++i)
        shifted[i].x += 100;
    EXPECT_THAT(shapeMiddlePoint(FlowchartDocument, shifted, 4), PointNear(shifted[0], 1e-5));
}

TEST(ShapeAnchorsTest, OtherTypesAnchoredThroughTheirPoints)
{
    // Types without their own rule: vertex i is P[i], middle point i the midpoint of P[i]
    // and P[i + 1], the last one closing the loop, whatever the type draws.
    const PointFVector p{PointF(0, 0), PointF(4, 0), PointF(4, 4)};
    for (ShapeType type : {Triangle, Arrow, Recognition::Line, Tick, Unknown, Polyline, Table}) {
        EXPECT_THAT(vertices(type, p), PointsNear(p, 0.0)) << ShapeInfo::nameByType(type);
        EXPECT_THAT(middles(type, p), PointsNear(PointFVector{PointF(2, 0), PointF(4, 2), PointF(2, 2)}, 0.0))
            << ShapeInfo::nameByType(type);
    }
}

} // namespace
