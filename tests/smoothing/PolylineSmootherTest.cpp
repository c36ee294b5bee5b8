/*
 * Exercises one PolylineSmoother through its two entry points: smoothPolyline, which turns a
 * sampled stroke into a chain of Line and cubic Bezier pieces, and linearize, which turns it into
 * straight chords. Test strokes come from the figure generators (segmentPoints, polylinePoints,
 * arcPoints), and every smoothPolyline result is first checked by expectWellFormed for chaining,
 * point counts and finiteness. The tests then check the geometry: lines meet at drawn corners,
 * curves share tangents across smooth joints (through jointAt), and curves stay near the drawn arc
 * (through bezierPoint). Degenerate or non-finite input must give an empty result, and coordinates
 * near the float limits must still give finite pieces.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "smoothing/PolylineSmoother.h"
#include "support/FigureGenerator.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::Recognition;
using namespace Vek::Testing;

namespace {

bool finitePoint(const PointF& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// What every result must satisfy: Line pieces with two points, curves with four, all
// finite, relevance 1, the first piece starting at the stroke's first point, each
// piece starting where the previous one ends and the last ending at the last point.
void expectWellFormed(const ShapeInfoVector& pieces, const PointF& first, const PointF& last)
{
    // ASSERT leaves only this helper, not the calling test, but it keeps front() and back() below
    // from running on an empty vector.
    ASSERT_FALSE(pieces.empty());
    for (size_t k = 0; k < pieces.size(); ++k) {
        const PointFVector p = pieces[k].getRecognizedPoints();
        const ShapeType type = pieces[k].getShapeType();
        ASSERT_TRUE(type == ShapeType::Line || type == ShapeType::Cubic_Bezier_curve) << k;
        // Checked before the loop reads the points, so p.front() and the neighbour's back() always
        // exist.
        ASSERT_EQ(type == ShapeType::Line ? 2u : 4u, p.size()) << k;
        EXPECT_EQ(1.0f, pieces[k].getRelevance()) << k;
        for (const PointF& q : p)
            EXPECT_TRUE(finitePoint(q)) << "piece " << k << ": " << q.x << ", " << q.y;
        if (k > 0) {
            // Exact float equality: neighbouring pieces must share the very same joint point, not
            // one that is merely close.
            EXPECT_TRUE(p.front() == pieces[k - 1].getRecognizedPoints().back()) << "gap before piece " << k;
        }
    }
    // The ends are compared exactly as well, so smoothing may never move the stroke's first or
    // last point.
    EXPECT_TRUE(pieces.front().getRecognizedPoints().front() == first);
    EXPECT_TRUE(pieces.back().getRecognizedPoints().back() == last);
}

// Sine of the angle between C2 − B and C1 − B at each joint of two curves, and
// whether the two control points lie on opposite sides of B.
struct Joint {
    double sine;
    bool opposite;
};

Joint jointAt(const ShapeInfo& before, const ShapeInfo& after)
{
    const PointFVector a = before.getRecognizedPoints();
    const PointFVector b = after.getRecognizedPoints();
    const PointF joint = a[3];
    // u runs from the joint to the incoming curve's last inner control point, and v from the joint
    // to the outgoing curve's first inner control point.
    const double ux = double(a[2].x) - joint.x, uy = double(a[2].y) - joint.y;
    const double vx = double(b[1].x) - joint.x, vy = double(b[1].y) - joint.y;
    const double lengths = std::hypot(ux, uy) * std::hypot(vx, vy);
    // The sine is the cross product over the product of the lengths. For u = (-1, 0) and v = (1,
    // 0) it gives sine 0 and a negative dot product, a smooth joint. For u = (-1, 0) and v = (0,
    // 1) it gives sine -1, a right-angled corner. A zero-length vector yields sine 0 instead of a
    // division by zero.
    return Joint{lengths > 0 ? (ux * vy - uy * vx) / lengths : 0.0, ux * vx + uy * vy < 0};
}

PointF bezierPoint(const PointFVector& c, double t)
{
    const double h = 1 - t;
    // These are the cubic Bernstein weights. At t = 0.5 they are 1/8, 3/8, 3/8 and 1/8, so the
    // midpoint leans toward the two inner control points. The sum is taken in double and then
    // rounded to float.
    const double w0 = h * h * h, w1 = 3 * t * h * h, w2 = 3 * t * t * h, w3 = t * t * t;
    return PointF(float(w0 * c[0].x + w1 * c[1].x + w2 * c[2].x + w3 * c[3].x),
                  float(w0 * c[0].y + w1 * c[1].y + w2 * c[2].y + w3 * c[3].y));
}

// One const instance serves every test below.
const PolylineSmoother smoother;

} // namespace

TEST(PolylineSmootherTest, StraightStrokeIsOneLineFromFirstToLastPoint)
{
    struct Case {
        const char* name;
        PointFVector points;
    };
    // There are 61 samples along 300 units. The inner samples alternate between y = +1 and y = -1
    // while both ends stay on the axis, so the single expected line runs exactly along the axis.
    PointFVector wobbly = segmentPoints(PointF(0, 0), PointF(300, 0), 61);
    for (size_t i = 1; i + 1 < wobbly.size(); ++i)
        wobbly[i].y = (i % 2 ? 1.0f : -1.0f);
    const Case cases[] = {
        {"horizontal", segmentPoints(PointF(10, 20), PointF(210, 20), 41)},
        {"diagonal", segmentPoints(PointF(-50, 400), PointF(150, 100), 57)},
        {"two points", {PointF(3, 4), PointF(40, -7)}},
        {"wobbling by 1 over 300", wobbly},
    };
    for (const Case& c : cases) {
        const ShapeInfoVector pieces = smoother.smoothPolyline(c.points);
        // Asserted first so that pieces[0] below is valid.
        ASSERT_EQ(1u, pieces.size()) << c.name;
        EXPECT_EQ(ShapeType::Line, pieces[0].getShapeType()) << c.name;
        expectWellFormed(pieces, c.points.front(), c.points.back());
    }
}

TEST(PolylineSmootherTest, CornersSplitTheStrokeIntoLinesMeetingAtThem)
{
    struct Case {
        const char* name;
        PointFVector vertices;
    };
    // The 35° case ends at the corner plus 100·(cos 35°, sin 35°). The 25° bend further down is
    // built the same way with 25°.
    const Case cases[] = {
        {"L", {PointF(0, 0), PointF(100, 0), PointF(100, 80)}},
        {"V at 60 degrees", {PointF(0, 0), PointF(60, 104), PointF(120, 0)}},
        {"Z", {PointF(0, 0), PointF(100, 0), PointF(0, 100), PointF(100, 100)}},
        // A corner turns by more than 30°: a turn of 35° is one.
        {"turn of 35 degrees", {PointF(0, 0), PointF(100, 0), PointF(181.9152f, 57.35764f)}},
    };
    for (const Case& c : cases) {
        // Each side gets 40 samples, so the vertices of the L fall at indices 0, 40 and 80, the
        // indices SmoothingBreakpointsTest checks.
        const PointFVector points = polylinePoints(c.vertices, 40);
        const ShapeInfoVector pieces = smoother.smoothPolyline(points);
        // A polyline with n vertices has n − 1 sides. The Z has four vertices and so should give
        // three lines.
        ASSERT_EQ(c.vertices.size() - 1, pieces.size()) << c.name;
        for (size_t k = 0; k < pieces.size(); ++k) {
            EXPECT_EQ(ShapeType::Line, pieces[k].getShapeType()) << c.name << " " << k;
            const PointFVector p = pieces[k].getRecognizedPoints();
            // The tolerance of 1e-3 means each line's ends land on the drawn vertices themselves,
            // not on a fitted chord near them.
            EXPECT_THAT(p[0], PointNear(c.vertices[k], 1e-3f)) << c.name;
            EXPECT_THAT(p[1], PointNear(c.vertices[k + 1], 1e-3f)) << c.name;
        }
        expectWellFormed(pieces, points.front(), points.back());
    }
    // A turn of 25° is a bend, not a corner: no two lines meet there.
    const PointFVector bend = polylinePoints({PointF(0, 0), PointF(100, 0), PointF(190.6308f, 42.26183f)}, 40);
    const ShapeInfoVector bent = smoother.smoothPolyline(bend);
    // Only a result of exactly two lines fails here. Curves, or any other number of pieces, pass.
    EXPECT_FALSE(bent.size() == 2 && bent[0].getShapeType() == ShapeType::Line &&
                 bent[1].getShapeType() == ShapeType::Line);
}

TEST(PolylineSmootherTest, SmoothCurvesBecomeBezierPiecesWithCommonTangents)
{
    struct Case {
        const char* name;
        PointFVector points;
    };
    PointFVector wave;
    for (int i = 0; i <= 150; ++i)
        wave.push_back(PointF(2.0f * i, float(20 * std::sin(i * PI / 50))));
    const Case cases[] = {
        {"half circle", arcPoints(PointF(0, 0), 100, 0, PI, 91)},
        {"three quarters", arcPoints(PointF(300, 300), 80, 0.3, 0.3 + 1.5 * PI, 120)},
        {"sine wave", wave},
        {"closed circle", arcPoints(PointF(0, 0), 50, 0, 2 * PI, 73)},
    };
    for (const Case& c : cases) {
        const ShapeInfoVector pieces = smoother.smoothPolyline(c.points);
        expectWellFormed(pieces, c.points.front(), c.points.back());
        for (size_t k = 0; k < pieces.size(); ++k)
            EXPECT_EQ(ShapeType::Cubic_Bezier_curve, pieces[k].getShapeType()) << c.name << " " << k;
        // A sine near 0 alone would also accept both control points on one side, which is a cusp.
        // Adding the opposite-side check means the joint has no kink.
        for (size_t k = 1; k < pieces.size(); ++k) {
            const Joint j = jointAt(pieces[k - 1], pieces[k]);
            EXPECT_NEAR(0.0, j.sine, 1e-5) << c.name << " joint " << k;
            EXPECT_TRUE(j.opposite) << c.name << " joint " << k;
        }
    }
}

TEST(PolylineSmootherTest, CurvesFollowTheDrawnArc)
{
    const double radius = 100;
    const ShapeInfoVector pieces = smoother.smoothPolyline(arcPoints(PointF(0, 0), radius, 0, PI, 91));
    ASSERT_GE(pieces.size(), 1u);
    for (const ShapeInfo& piece : pieces) {
        const PointFVector c = piece.getRecognizedPoints();
        for (int i = 0; i <= 10; ++i) {
            const PointF p = bezierPoint(c, i / 10.0);
            // Points are sampled at t = 0, 0.1, …, 1 on every piece, and each must lie within 2
            // units of the radius 100.
            EXPECT_NEAR(radius, std::hypot(p.x, p.y), 0.02 * radius);
        }
    }
}

TEST(PolylineSmootherTest, SharpJointBetweenCurvesKeepsBothTangents)
{
    // A half circle arriving at (100, 0) heading up, then a quarter circle leaving it
    // heading right: a right-angled corner between two curves.
    PointFVector points = arcPoints(PointF(50, 0), 50, PI, 2 * PI, 61);
    const PointFVector second = arcPoints(PointF(100, 50), 50, -PI / 2, 0, 61);
    // The second arc starts at angle −π/2 around (100, 50), which is (100, 0), the first arc's
    // last point. Skipping its first sample avoids a duplicate point.
    points.insert(points.end(), second.begin() + 1, second.end());
    const ShapeInfoVector pieces = smoother.smoothPolyline(points);
    expectWellFormed(pieces, points.front(), points.back());
    size_t corners = 0;
    for (size_t k = 1; k < pieces.size(); ++k) {
        const Joint j = jointAt(pieces[k - 1], pieces[k]);
        // Joints away from (100, 0) must be smooth. The joint at (100, 0) is the corner, and it
        // must be found at exactly that point.
        if (!pieces[k].getRecognizedPoints().front().compare(PointF(100, 0))) {
            EXPECT_NEAR(0.0, j.sine, 1e-5) << "smooth joint " << k;
            continue;
        }
        ++corners;
        ASSERT_EQ(ShapeType::Cubic_Bezier_curve, pieces[k - 1].getShapeType());
        ASSERT_EQ(ShapeType::Cubic_Bezier_curve, pieces[k].getShapeType());
        // Requiring |sine| > 0.9 keeps the angle between the two tangents between about 64° and
        // 116°. The drawn corner has a right angle.
        EXPECT_GT(std::fabs(j.sine), 0.9);
    }
    // Exactly one joint may fall on the corner, so it is not split into several short pieces.
    EXPECT_EQ(1u, corners);
}

TEST(PolylineSmootherTest, RepeatedPointsChangeNothing)
{
    const PointFVector plain = polylinePoints({PointF(0, 0), PointF(100, 0), PointF(100, 80)}, 20);
    PointFVector repeated;
    for (const PointF& p : plain) {
        repeated.push_back(p);
        repeated.push_back(p);
        // Every point appears twice, and the corner (100, 0) gets five more copies, seven in all.
        if (p.compare(PointF(100, 0)))
            repeated.insert(repeated.end(), 5, p);
    }
    const ShapeInfoVector a = smoother.smoothPolyline(plain);
    const ShapeInfoVector b = smoother.smoothPolyline(repeated);
    ASSERT_EQ(a.size(), b.size());
    for (size_t k = 0; k < a.size(); ++k) {
        EXPECT_EQ(a[k].getShapeType(), b[k].getShapeType());
        // The pieces are compared exactly, so duplicate points must leave no trace at all in the
        // fitted geometry.
        EXPECT_TRUE(a[k].getRecognizedPoints() == b[k].getRecognizedPoints()) << k;
    }
}

TEST(PolylineSmootherTest, TooFewDistinctPointsGiveNothing)
{
    const PointFVector cases[] = {
        {},
        {PointF(5, 5)},
        PointFVector(30, PointF(7, -3)),
        // Differences below the float tolerance count as the same point.
        {PointF(1, 1), PointF(1 + 1e-7f, 1), PointF(1, 1 - 1e-7f)},
    };
    for (const PointFVector& points : cases)
        EXPECT_TRUE(smoother.smoothPolyline(points).empty()) << points.size();
}

TEST(PolylineSmootherTest, NonFinitePointsAreRefused)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const PointF bad[] = {PointF(nan, 0), PointF(0, nan), PointF(inf, 0), PointF(0, -inf), PointF(nan, inf)};
    for (const PointF& p : bad) {
        // The bad value goes at the first point, a middle point and the last point (index 40 of
        // 41). A fresh arc is built each time, so only that one point is bad.
        for (size_t at : {size_t(0), size_t(10), size_t(40)}) {
            PointFVector points = arcPoints(PointF(0, 0), 100, 0, PI, 41);
            points[at] = p;
            EXPECT_TRUE(smoother.smoothPolyline(points).empty()) << at;
        }
    }
}

TEST(PolylineSmootherTest, ExtremeCoordinatesGiveFiniteGeometry)
{
    struct Case {
        const char* name;
        PointFVector points;
    };
    PointFVector jagged;
    for (int i = 0; i < 40; ++i)
        jagged.push_back(PointF(i % 2 ? FLT_MAX : -FLT_MAX, i % 3 ? FLT_MAX : -FLT_MAX));
    // A radius of 1.5e38 keeps every point within FLT_MAX, but the arc's extent does not fit. The
    // "out and back" case reverses direction by 180° three times.
    const Case cases[] = {
        {"huge arc", arcPoints(PointF(0, 0), 1.5e38, 0, 1.5 * PI, 60)},
        {"huge L", polylinePoints({PointF(-FLT_MAX, -FLT_MAX), PointF(FLT_MAX, -FLT_MAX), PointF(FLT_MAX, FLT_MAX)}, 20)},
        {"huge jagged", jagged},
        {"huge two points", {PointF(-FLT_MAX, FLT_MAX), PointF(FLT_MAX, -FLT_MAX)}},
        {"huge three points", {PointF(-FLT_MAX, 0), PointF(0, FLT_MAX), PointF(FLT_MAX, 0)}},
        {"arc far from the origin", arcPoints(PointF(1e7f, -1e7f), 5, 0, PI, 30)},
        {"tiny arc", arcPoints(PointF(0, 0), 1e-3, 0, PI, 30)},
        {"out and back", {PointF(0, 0), PointF(100, 0), PointF(0, 0), PointF(100, 0), PointF(0, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectWellFormed(smoother.smoothPolyline(c.points), c.points.front(), c.points.back());
    }
    // The stroke's size overflows a float here; the corner must still be found.
    const ShapeInfoVector l = smoother.smoothPolyline(cases[1].points);
    ASSERT_EQ(2u, l.size());
    EXPECT_EQ(ShapeType::Line, l[0].getShapeType());
    EXPECT_EQ(ShapeType::Line, l[1].getShapeType());
    // The corner is compared exactly, so the drawn vertex is kept as given rather than recomputed
    // from scaled or overflowing values.
    EXPECT_TRUE(l[0].getRecognizedPoints()[1] == PointF(FLT_MAX, -FLT_MAX));
}

TEST(PolylineSmootherTest, LinearizeGivesTheChordsOfTheStraightPieces)
{
    const PointFVector straight = segmentPoints(PointF(0, 0), PointF(200, 50), 50);
    // The arguments after the points are the angle, minimum length and tolerance, in the order the
    // Settings struct further down names them.
    const LinesFVector one = smoother.linearize(straight, 0.57595867f, 10.0f, 0.25f);
    // A straight run of 50 samples gives one chord from its first point to its last.
    ASSERT_EQ(1u, one.size());
    EXPECT_THAT(one[0].getStartPoint(), PointNear(straight.front(), 1e-3f)) << "start";
    EXPECT_THAT(one[0].getEndPoint(), PointNear(straight.back(), 1e-3f)) << "end";

    const PointFVector l = polylinePoints({PointF(0, 0), PointF(100, 0), PointF(100, 80)}, 40);
    // With the same settings, the L gives two chords that meet at its corner.
    const LinesFVector two = smoother.linearize(l, 0.57595867f, 10.0f, 0.25f);
    ASSERT_EQ(2u, two.size());
    EXPECT_THAT(two[0].getStartPoint(), PointNear(PointF(0, 0), 1e-3f)) << "L start";
    EXPECT_THAT(two[0].getEndPoint(), PointNear(PointF(100, 0), 1e-3f)) << "L corner";
    EXPECT_THAT(two[1].getStartPoint(), PointNear(PointF(100, 0), 1e-3f)) << "L corner";
    EXPECT_THAT(two[1].getEndPoint(), PointNear(PointF(100, 80), 1e-3f)) << "L end";
}

// A square drawn from the middle of its top side round to a gap before its start: ends
// within 0.2 of its size make it closed, and the two halves of the top side one chord.
TEST(PolylineSmootherTest, LinearizeClosesStrokesWhoseEndsAreNear)
{
    const struct {
        float gap;
        size_t chords;
    } cases[] = {{15, 4}, {25, 5}};
    for (const auto& c : cases) {
        const PointFVector square = polylinePoints(
            {PointF(50, 0), PointF(100, 0), PointF(100, 100), PointF(0, 100), PointF(0, 0), PointF(50 - c.gap, 0)}, 25);
        // With a gap of 15 the ends lie within 20 of each other and the stroke closes, giving 4
        // chords. With a gap of 25 it stays open, giving 5 chords: the right part of the top side,
        // three full sides, and the left part of the top side.
        EXPECT_EQ(smoother.linearize(square, 0.57595867f, 10.0f, 0.25f).size(), c.chords) << c.gap;
    }
}

TEST(PolylineSmootherTest, LinearizeSurvivesBadInput)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(smoother.linearize({}, 0.5f, 10, 0.25f).empty());
    EXPECT_TRUE(smoother.linearize({PointF(3, 3)}, 0.5f, 10, 0.25f).empty());
    PointFVector withNaN = arcPoints(PointF(0, 0), 100, 0, PI, 41);
    withNaN[7].x = nan;
    // A single NaN coordinate, here at index 7, refuses the whole stroke, as it does for
    // smoothPolyline.
    EXPECT_TRUE(smoother.linearize(withNaN, 0.5f, 10, 0.25f).empty());

    struct Settings {
        float angle, minLength, tolerance;
    };
    // There is a NaN in each slot in turn, all-negative values, infinities, zeros and FLT_MAX. The
    // last case has an angle above 2π together with a tiny minimum length.
    const Settings settings[] = {
        {nan, 10, 0.25f}, {0.5f, nan, 0.25f}, {0.5f, 10, nan}, {-1, -10, -0.25f},
        {inf, inf, inf}, {0, 0, 0}, {FLT_MAX, FLT_MAX, FLT_MAX}, {7, 1e-30f, 100},
    };
    // The strokes are a closed square, the huge arc, 20 copies of one point, and a two-point
    // stroke across the whole float range.
    const PointFVector strokes[] = {
        polylinePoints({PointF(0, 0), PointF(100, 0), PointF(100, 100), PointF(0, 100), PointF(0, 0)}, 25),
        arcPoints(PointF(0, 0), 1.5e38, 0, 1.5 * PI, 60),
        PointFVector(20, PointF(1, 1)),
        {PointF(-FLT_MAX, -FLT_MAX), PointF(FLT_MAX, FLT_MAX)},
    };
    // Bad settings may refuse a stroke; what they do give is a few chords on finite points.
    for (const PointFVector& stroke : strokes) {
        for (const Settings& s : settings) {
            // Each failure is labelled with the stroke's first x and the angle, so the failing
            // combination can be told apart.
            SCOPED_TRACE(std::to_string(stroke.front().x) + " with " + std::to_string(s.angle));
            const LinesFVector lines = smoother.linearize(stroke, s.angle, s.minLength, s.tolerance);
            // The output can have at most one chord per input point.
            EXPECT_LE(lines.size(), stroke.size());
            for (const LineF& line : lines) {
                EXPECT_TRUE(std::isfinite(line.getStartPoint().x) && std::isfinite(line.getStartPoint().y));
                EXPECT_TRUE(std::isfinite(line.getEndPoint().x) && std::isfinite(line.getEndPoint().y));
            }
        }
    }
    // Beside the bad settings, sound ones still find the square's four sides.
    EXPECT_EQ(smoother.linearize(strokes[0], 0.5f, 10, 0.25f).size(), 4u);
    // The huge arc must still give at least one chord with sound settings, even though its size
    // overflows.
    EXPECT_FALSE(smoother.linearize(strokes[1], 0.5f, 10, 0.25f).empty());
}
