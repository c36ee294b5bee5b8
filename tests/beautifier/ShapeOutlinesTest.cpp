/*
 * Checks that shapeOutline turns a shape type and its recognized points into outline primitives
 * (segments, arcs and Bézier curves). Each result is checked first by its letter word from kinds,
 * then by its exact ends, middles, sweeps and ellipse sizes. The points come from the fixture
 * layouts in layoutOf and Testing::layouts, which hold the fewest points each type reads. Tests
 * then trim, bend or turn those layouts to reach edge cases: too few points, collinear arc points,
 * swapped pie radii, a cylinder upside down and a flat fusion cylinder. Matchers take explicit
 * tolerances, zero where a primitive copies an input point unchanged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "SceneFixtures.h"
#include "beautifier/ShapeOutlines.h"
#include "geometry/Constants.h"
#include "geometry/ShapeInfo.h"
#include "geometry/ShapePropertiesBase.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::Beautifier;
using namespace Vek::Recognition;
using Vek::Testing::layoutOf;
using Vek::Testing::LineNear;
using Vek::Testing::PointNear;

namespace {

// The outline as a word: L a segment, A an arc, C a curve.
std::string kinds(const OutlinePrimitiveVector& outline)
{
    // One letter per primitive, in outline order, so "ALL" means an arc followed by two segments;
    // an empty outline gives the empty word, which the cases use for types without an outline
    // rule.
    std::string word;
    for (const OutlinePrimitive& p : outline)
        word += p.isLine() ? 'L' : (p.isArc() ? 'A' : 'C');
    return word;
}

// The points are taken by value and rotated about a default-constructed PointF by an angle in
// radians, so the caller's fixture, often a shared const layout, stays as it was.
PointFVector turned(PointFVector p, double angle)
{
    ShapePropertiesBase::rotatePoints(p, PointF(), angle);
    return p;
}

// The word's length is the number of primitives each rule emits. Star5 is joined from two squares
// and two more points, ten in all, and gets ten segments as a closed polygon. A pie gets one arc
// and its two radii. Types below "No outline rule" give the empty word even when given enough
// points.
TEST(ShapeOutlinesTest, PrimitivesByType)
{
    // A 10 × 10 square reused for the polygon-like types, whose rules take any number of points.
    const PointFVector quad{PointF(0, 0), PointF(10, 0), PointF(10, 10), PointF(0, 10)};
    struct Case {
        ShapeType type;
        PointFVector points;
        const char* expected;
    } cases[] = {
        {Circle, layoutOf(Circle), "A"},
        {Ellipse, layoutOf(Ellipse), "A"},
        {Recognition::Rect, quad, "LLLL"},
        {Star5, Testing::joined(quad, Testing::joined(quad, {PointF(5, 5), PointF(6, 6)})), "LLLLLLLLLL"},
        {Triangle_RightAngled_Isosceles, {PointF(0, 0), PointF(10, 0), PointF(0, 10)}, "LLL"},
        {Pentagram, layoutOf(Pentagram), "LLLLL"},
        {SnipCornerRectangle, quad, "LLLL"},
        {LeftArrow_Fusion, quad, "LLLL"},
        {Recognition::Line, {PointF(0, 0), PointF(10, 0)}, "L"},
        {Recognition::Angle, {PointF(0, 0), PointF(10, 0), PointF(10, 10)}, "LL"},
        {LeftSquareBracket, quad, "LLL"},
        {RightSquareBracket, quad, "LLL"},
        {Arc, layoutOf(Arc), "A"},
        {Cubic_Bezier_curve, layoutOf(Cubic_Bezier_curve), "C"},
        {Moon, layoutOf(Moon), "AA"},
        {Hexagram, layoutOf(Hexagram), "LLLLLL"},
        {Heart, layoutOf(Heart), "CC"},
        {Pie, layoutOf(Pie), "ALL"},
        {Chord, layoutOf(Chord), "AL"},
        {HalfCircle, layoutOf(HalfCircle), "AL"},
        {Cylinder, layoutOf(Cylinder), "LLAA"},
        {Cube, layoutOf(Cube), "LLLLLLLLL"},
        {FlowchartTerminator, layoutOf(FlowchartTerminator), "ALAL"},
        {FlowchartStoredData, layoutOf(FlowchartStoredData), "ALAL"},
        {FlowchartPredefinedProcess, layoutOf(FlowchartPredefinedProcess), "LLLLLL"},
        {Donut, layoutOf(Donut), "AA"},
        {FlowchartDelay, layoutOf(FlowchartDelay), "ALLL"},
        {OvalCallout, layoutOf(OvalCallout), "ALL"},
        {OvalCallout_Fusion, layoutOf(OvalCallout_Fusion), "ALL"},
        {Wave, layoutOf(Wave), "CLCL"},
        {Wave_Fusion, layoutOf(Wave_Fusion), "CLCL"},
        {FlowchartDocument, layoutOf(FlowchartDocument), "CLLL"},
        {FlowchartDocument_Fusion, layoutOf(FlowchartDocument_Fusion), "CLLL"},
        {Cylinder_Fusion, layoutOf(Cylinder_Fusion), "LLAA"},
        {Elliptic_Arc, layoutOf(Elliptic_Arc), "A"},
        // No outline rule.
        {Arrow, quad, ""},
        {DoubleArrow, Testing::joined(quad, {PointF(1, 1), PointF(2, 2)}), ""},
        {Tick, {PointF(0, 0), PointF(5, 5), PointF(10, 0)}, ""},
        {LeftBrace, quad, ""},
        {ArrowCallout, quad, ""},
        {Polygon, quad, ""},
        {Polyline, quad, ""},
        {Unknown, quad, ""},
        {SmileHappy, layoutOf(SmileHappy), ""},
        {Sphere, layoutOf(Sphere), ""},
        {Cone, layoutOf(Cone), ""},
        {Tetrahedron, layoutOf(Tetrahedron), ""},
        {SandGlass, layoutOf(SandGlass), "LLLL"},
    };
    // The type's name is streamed into a failing expectation so the table row can be told apart.
    for (const Case& c : cases)
        EXPECT_EQ(kinds(shapeOutline(c.type, c.points)), c.expected) << ShapeInfo::nameByType(c.type);
}

// A host may give fewer points than a type's rules read (a Moon of 3, an Ellipse of 2):
// such a shape has an empty outline rather than reading past its points.
TEST(ShapeOutlinesTest, TooFewPointsGiveAnEmptyOutline)
{
    // Dropping one point from each smallest layout must empty the outline. Arc and SandGlass lose
    // a second point because, as the layout test shows, their fixtures hold one more point than
    // their rules read.
    for (const auto& entry : Testing::layouts()) {
        PointFVector p = entry.second;
        p.pop_back();
        if (entry.first == Arc || entry.first == SandGlass)
            p.pop_back();
        EXPECT_TRUE(shapeOutline(entry.first, p).empty()) << ShapeInfo::nameByType(entry.first);
    }
    // Three points is below the Moon's six and two below the Ellipse's four, the minimums the
    // layout test checks.
    EXPECT_TRUE(shapeOutline(Moon, {PointF(0, 0), PointF(1, 1), PointF(2, 0)}).empty());
    EXPECT_TRUE(shapeOutline(Ellipse, {PointF(0, 0), PointF(1, 1)}).empty());
    // One point too many also empties a Donut's outline, since the layout test accepts a Donut
    // only at exactly eight points.
    EXPECT_TRUE(shapeOutline(Donut, Testing::joined(layoutOf(Donut), {PointF(0, 0)})).empty());
    // Polygons and polylines take any number of points; none gives no segment.
    EXPECT_TRUE(shapeOutline(Recognition::Rect, {}).empty());
    // An open Line of one point has no segment, while a closed Triangle of one point still gets
    // one primitive, which can only join the point to itself.
    EXPECT_TRUE(shapeOutline(Recognition::Line, {PointF(1, 1)}).empty());
    EXPECT_EQ(shapeOutline(Triangle, {PointF(1, 1)}).size(), 1u);
}

TEST(ShapeOutlinesTest, PolygonsCloseAndPolylinesStayOpen)
{
    // Five points: the Pentagon closes with a fifth side p[4]→p[0], while LeftSquareBracket stays
    // open with four sides ending at p[3]→p[4].
    const PointFVector p{PointF(0, 0), PointF(10, 0), PointF(10, 10), PointF(0, 10), PointF(-5, 5)};
    const OutlinePrimitiveVector closed = shapeOutline(Pentagon, p);
    ASSERT_EQ(closed.size(), 5u);
    // The tolerance is zero because segment ends are the input points themselves.
    EXPECT_THAT(closed[0].getLine(), LineNear(LineF(p[0], p[1]), 0.0));
    EXPECT_THAT(closed[4].getLine(), LineNear(LineF(p[4], p[0]), 0.0));
    const OutlinePrimitiveVector open = shapeOutline(LeftSquareBracket, p);
    ASSERT_EQ(open.size(), 4u);
    EXPECT_THAT(open[3].getLine(), LineNear(LineF(p[3], p[4]), 0.0));
}

TEST(ShapeOutlinesTest, CircleIsOneFullTurnFromTheMiddleOfTheFirstSide)
{
    // A 40 × 40 box at (100, 100) gives centre (120, 120) and radius 20. The circle starts at the
    // middle of side P0P1, (120, 100), and sweeps 2π, so pointAt(1) returns to pointAt(0) and the
    // half-way point is (120, 140), the middle of the opposite side.
    const PointFVector box{PointF(100, 100), PointF(140, 100), PointF(140, 140), PointF(100, 140)};
    const OutlinePrimitiveVector outline = shapeOutline(Circle, box);
    ASSERT_EQ(outline.size(), 1u);
    const OutlineArc& arc = outline[0].getArc();
    EXPECT_FLOAT_EQ(arc.getSweepAngle(), TWO_PI_F);
    EXPECT_THAT(arc.getStartPoint(), PointNear(PointF(120, 100), 1e-4));
    EXPECT_THAT(arc.pointAt(1), PointNear(arc.pointAt(0), 1e-4));
    EXPECT_THAT(arc.getMiddlePoint(), PointNear(PointF(120, 140), 1e-4));
}

TEST(ShapeOutlinesTest, CircularArcsPassTheirMiddlePoints)
{
    // Both moon arcs run from m[0] to m[2]: the first passes through m[1], the second through
    // m[3].
    const PointFVector& m = layoutOf(Moon);
    const OutlinePrimitiveVector moon = shapeOutline(Moon, m);
    ASSERT_EQ(moon.size(), 2u);
    EXPECT_THAT(moon[0].getArc().getStartPoint(), PointNear(m[0], 1e-4));
    EXPECT_THAT(moon[0].getArc().getEndPoint(), PointNear(m[2], 1e-4));
    EXPECT_THAT(moon[0].getArc().getMiddlePoint(), PointNear(m[1], 1e-4));
    EXPECT_THAT(moon[1].getArc().getStartPoint(), PointNear(m[0], 1e-4));
    EXPECT_THAT(moon[1].getArc().getMiddlePoint(), PointNear(m[3], 1e-4));
    EXPECT_THAT(moon[1].getArc().getEndPoint(), PointNear(m[2], 1e-4));

    // The chord's arc has c[1] at its middle, and its closing segment joins c[0] to c[2], skipping
    // c[1].
    const PointFVector& c = layoutOf(Chord);
    const OutlinePrimitiveVector chord = shapeOutline(Chord, c);
    EXPECT_THAT(chord[0].getArc().getMiddlePoint(), PointNear(c[1], 1e-4));
    EXPECT_THAT(chord[1].getLine(), LineNear(LineF(c[0], c[2]), 0.0));
}

// Collinear or coincident points have no circle: the arc becomes the segment from its
// first point to its last.
TEST(ShapeOutlinesTest, ArcsWithoutCircleBecomeTheirChord)
{
    // Three collinear points give a single segment from the first to the last, so the fourth
    // point, an infinite one, does not enter the result.
    const PointFVector straight{PointF(0, 0), PointF(5, 0), PointF(10, 0), PointF::infinitePoint()};
    const OutlinePrimitiveVector arc = shapeOutline(Arc, straight);
    ASSERT_EQ(kinds(arc), "L");
    EXPECT_THAT(arc[0].getLine(), LineNear(LineF(PointF(0, 0), PointF(10, 0)), 0.0));

    // With the inner apex on the chord, the outer arc stays an arc and only the inner one becomes
    // the segment m[0]→m[2], turning "AA" into "AL".
    PointFVector moon = layoutOf(Moon);
    moon[3] = PointF(0, 0);  // the inner arc's apex on the chord
    const OutlinePrimitiveVector flat = shapeOutline(Moon, moon);
    ASSERT_EQ(kinds(flat), "AL");
    EXPECT_THAT(flat[1].getLine(), LineNear(LineF(moon[0], moon[2]), 0.0));

    // With all six points at one spot, both of the terminator's arcs fall back to segments, so
    // "ALAL" becomes "LLLL".
    const PointFVector sameEnds{PointF(3, 3), PointF(3, 3), PointF(3, 3), PointF(3, 3), PointF(3, 3), PointF(3, 3)};
    EXPECT_EQ(kinds(shapeOutline(FlowchartTerminator, sameEnds)), "LLLL");
}

TEST(ShapeOutlinesTest, PieRunsFromTheArcToTheCentreAndBack)
{
    const PointFVector& p = layoutOf(Pie);  // radii to 0° and 90°
    const OutlinePrimitiveVector pie = shapeOutline(Pie, p);
    // The pie keeps its arc first and then the two radii through the centre at the origin.
    ASSERT_EQ(kinds(pie), "ALL");
    // The radii are swapped, so the arc runs from 90° the long way round to 0°.
    const OutlineArc& arc = pie[0].getArc();
    // The sweep is three quarters of a turn: from (0, 10) at 90° round to (10, 0) at 0° on the
    // radius-10 circle.
    EXPECT_NEAR(arc.getSweepAngle(), 3 * HALF_PI, 1e-5);
    EXPECT_THAT(arc.getStartPoint(), PointNear(PointF(0, 10), 1e-4));
    EXPECT_THAT(arc.getEndPoint(), PointNear(PointF(10, 0), 1e-4));
    EXPECT_THAT(pie[1].getLine(), LineNear(LineF(arc.getStartPoint(), PointF(0, 0)), 0.0));
    EXPECT_THAT(pie[2].getLine(), LineNear(LineF(PointF(0, 0), arc.getEndPoint()), 0.0));

    // Given the other way round there is nothing to swap: the same outline.
    PointFVector swapped = p;
    // Swapping p[4] and p[5] gives the same start point and sweep, so the rule settles the order
    // of the two radii itself.
    std::swap(swapped[4], swapped[5]);
    const OutlinePrimitiveVector same = shapeOutline(Pie, swapped);
    EXPECT_NEAR(same[0].getArc().getSweepAngle(), 3 * HALF_PI, 1e-5);
    EXPECT_THAT(same[0].getArc().getStartPoint(), PointNear(PointF(0, 10), 1e-4));
}

TEST(ShapeOutlinesTest, CylinderSidesTopAndVisibleHalfOfTheBottom)
{
    // The sides are p[0]→p[1] and p[2]→p[3]. The top is a full ellipse centred at (0, −20) with a
    // = 10 and b = 4, and the bottom is the half that bulges away from it, through (0, 24).
    const PointFVector& p = layoutOf(Cylinder);
    const OutlinePrimitiveVector c = shapeOutline(Cylinder, p);
    ASSERT_EQ(kinds(c), "LLAA");
    EXPECT_THAT(c[0].getLine(), LineNear(LineF(p[0], p[1]), 0.0));
    EXPECT_THAT(c[1].getLine(), LineNear(LineF(p[2], p[3]), 0.0));
    // Top: the whole ellipse round P[1]P[2], as deep as P[4] is from their middle.
    const OutlineArc& top = c[2].getArc();
    EXPECT_THAT(top.getEllipse().centre, PointNear(PointF(0, -20), 1e-5));
    EXPECT_FLOAT_EQ(top.getEllipse().a, 10);
    EXPECT_FLOAT_EQ(top.getEllipse().b, 4);
    EXPECT_FLOAT_EQ(top.getSweepAngle(), TWO_PI_F);
    // Bottom: the half away from the top, from P[3] to P[0] through (0, 24).
    const OutlineArc& bottom = c[3].getArc();
    EXPECT_THAT(bottom.getStartPoint(), PointNear(p[3], 1e-4));
    EXPECT_THAT(bottom.getMiddlePoint(), PointNear(PointF(0, 24), 1e-4));
    EXPECT_THAT(bottom.getEndPoint(), PointNear(p[0], 1e-4));
    // Turned upside down (top ellipse below), the visible half flips with it.
    const OutlinePrimitiveVector flipped = shapeOutline(Cylinder, turned(p, PI));
    // Turning the layout by π puts the top below, so the bottom half's middle moves from (0, 24)
    // to (0, −24).
    EXPECT_THAT(flipped[3].getArc().getMiddlePoint(), PointNear(PointF(0, -24), 1e-4));
}

TEST(ShapeOutlinesTest, CylinderFusionEnds)
{
    // In the fusion cylinder both ends are ellipses of depth 4, centred at (0, 20) and (0, −20).
    const PointFVector& p = layoutOf(Cylinder_Fusion);
    const OutlinePrimitiveVector c = shapeOutline(Cylinder_Fusion, p);
    ASSERT_EQ(kinds(c), "LLAA");
    // Q = P[4] lies 4 from the line P[1]P[2]: both ends are 4 deep.
    EXPECT_THAT(c[2].getArc().getEllipse().centre, PointNear(PointF(0, 20), 1e-5));
    EXPECT_FLOAT_EQ(c[2].getArc().getEllipse().b, 4);
    EXPECT_THAT(c[3].getArc().getEllipse().centre, PointNear(PointF(0, -20), 1e-5));
    EXPECT_FLOAT_EQ(c[3].getArc().getEllipse().b, 4);

    // Q on the line P[0]P[3] has no perpendicular towards it: the ends have no depth
    // instead of an undefined one.
    PointFVector onLine = p;
    // Q at (3, 20) lies on the line P0P3, so both ends get b = 0, but a and the arc points must
    // stay finite and valid.
    onLine[4] = PointF(3, 20);
    const OutlinePrimitiveVector flat = shapeOutline(Cylinder_Fusion, onLine);
    ASSERT_EQ(kinds(flat), "LLAA");
    for (size_t i = 2; i < 4; ++i) {
        const OutlineArc& arc = flat[i].getArc();
        EXPECT_EQ(arc.getEllipse().b, 0.0f);
        EXPECT_TRUE(std::isfinite(arc.getEllipse().a));
        EXPECT_TRUE(arc.getMiddlePoint().isValid());
        EXPECT_TRUE(arc.getStartPoint().isValid());
    }
    // A side of no length: its distance is the one to its point.
    PointFVector pinched = p;
    // With P3 equal to P0, the side P3P0 has no length; the outline must still have four
    // primitives and a valid start point.
    pinched[3] = pinched[0];
    const OutlinePrimitiveVector pinchedOutline = shapeOutline(Cylinder_Fusion, pinched);
    ASSERT_EQ(pinchedOutline.size(), 4u);
    EXPECT_TRUE(pinchedOutline[2].getArc().getStartPoint().isValid());
}

TEST(ShapeOutlinesTest, CubeEdges)
{
    const PointFVector& p = layoutOf(Cube);
    const OutlinePrimitiveVector c = shapeOutline(Cube, p);
    ASSERT_EQ(c.size(), 9u);
    // x and y are the back corners: p[0] and p[2] moved by the depth vector p[4] − p[1]. The nine
    // edges are the front four, p[1]→p[4], and the four that reach the back corners.
    const PointF x = p[0] + (p[4] - p[1]), y = p[2] + (p[4] - p[1]);
    const LineF expected[] = {LineF(p[0], p[1]), LineF(p[1], p[2]), LineF(p[2], p[3]), LineF(p[0], p[3]), LineF(p[1], p[4]),
                              LineF(p[0], x),    LineF(p[2], y),    LineF(p[4], x),    LineF(p[4], y)};
    for (size_t i = 0; i < 9; ++i)
        EXPECT_THAT(c[i].getLine(), LineNear(expected[i], 1e-6)) << i;
}

TEST(ShapeOutlinesTest, CurvesOfWavesAndDocuments)
{
    // The first curve uses w[0]…w[3] (w[2] is its second control) and the second starts at w[4].
    // The straight pieces are w[3]→w[4] and the closing w[7]→w[0].
    const PointFVector& w = layoutOf(Wave);
    const OutlinePrimitiveVector wave = shapeOutline(Wave, w);
    EXPECT_THAT(wave[0].getCurve().c2, PointNear(w[2], 0.0));
    EXPECT_THAT(wave[1].getLine(), LineNear(LineF(w[3], w[4]), 0.0));
    EXPECT_THAT(wave[2].getCurve().p0, PointNear(w[4], 0.0));
    EXPECT_THAT(wave[3].getLine(), LineNear(LineF(w[7], w[0]), 0.0));
    // The document's curve ends at d[3], and its last segment closes d[5]→d[0].
    const PointFVector& d = layoutOf(FlowchartDocument);
    const OutlinePrimitiveVector document = shapeOutline(FlowchartDocument, d);
    EXPECT_THAT(document[0].getCurve().p3, PointNear(d[3], 0.0));
    EXPECT_THAT(document[3].getLine(), LineNear(LineF(d[5], d[0]), 0.0));
}

TEST(ShapeOutlinesTest, ArcsOverBoxes)
{
    const PointFVector& e = layoutOf(Elliptic_Arc);  // from (20, 0) to (0, −10) over a 40 × 20 box
    const OutlineArc arc = shapeOutline(Elliptic_Arc, e)[0].getArc();
    EXPECT_THAT(arc.getStartPoint(), PointNear(PointF(20, 0), 1e-4));
    EXPECT_THAT(arc.getEndPoint(), PointNear(PointF(0, -10), 1e-4));
    // The sweep of 3π/2 means the arc goes three quarters of the way round the ellipse between
    // those two ends.
    EXPECT_NEAR(arc.getSweepAngle(), 3 * HALF_PI, 1e-5);

    // The oval callout's ellipse runs from P[5] round to P[4], leaving the tail's gap open.
    const PointFVector& o = layoutOf(OvalCallout);
    const OutlinePrimitiveVector callout = shapeOutline(OvalCallout, o);
    EXPECT_THAT(callout[0].getArc().getStartPoint(), PointNear(o[5], 1e-4));
    EXPECT_THAT(callout[0].getArc().getEndPoint(), PointNear(o[4], 1e-4));
    EXPECT_THAT(callout[0].getArc().getMiddlePoint(), PointNear(PointF(0, -10), 1e-4));
    EXPECT_THAT(callout[1].getLine(), LineNear(LineF(o[4], o[6]), 0.0));
    EXPECT_THAT(callout[2].getLine(), LineNear(LineF(o[5], o[6]), 0.0));

    // The donut's outer ellipse has a = 10 and its inner one a = 5.
    const OutlinePrimitiveVector donut = shapeOutline(Donut, layoutOf(Donut));
    EXPECT_FLOAT_EQ(donut[0].getArc().getEllipse().a, 10);
    EXPECT_FLOAT_EQ(donut[1].getArc().getEllipse().a, 5);
}

TEST(ShapeOutlinesTest, HeartFromNotchToTipAndBack)
{
    // A box 20 wide. Both curves run between the notch (0, −5) and the tip (0, 10), with control
    // points scaled by the width; the second curve's controls are the first's mirrored in x.
    const PointFVector& h = layoutOf(Heart);  // box −10 … 10
    const OutlinePrimitiveVector heart = shapeOutline(Heart, h);
    ASSERT_EQ(kinds(heart), "CC");
    EXPECT_THAT(heart[0].getCurve().p0, PointNear(PointF(0, -5), 1e-5));
    EXPECT_THAT(heart[0].getCurve().c1, PointNear(PointF(0.2083333f * 20, -10 - 20.0f / 3), 1e-4));
    EXPECT_THAT(heart[0].getCurve().c2, PointNear(PointF(1.0208334f * 20, -5), 1e-4));
    EXPECT_THAT(heart[0].getCurve().p3, PointNear(PointF(0, 10), 1e-5));
    EXPECT_THAT(heart[1].getCurve().p0, PointNear(PointF(0, 10), 1e-5));
    EXPECT_THAT(heart[1].getCurve().c1, PointNear(PointF(-1.0208334f * 20, -5), 1e-4));
    EXPECT_THAT(heart[1].getCurve().p3, PointNear(PointF(0, -5), 1e-5));
    // A heart box turned by 40° gives the same heart turned about the box centre.
    const double angle = toRadians(40.0);
    const OutlinePrimitiveVector tilted = shapeOutline(Heart, turned(h, angle));
    EXPECT_THAT(tilted[0].getCurve().c2, PointNear(turned({heart[0].getCurve().c2}, angle)[0], 1e-3));
    EXPECT_THAT(tilted[1].getCurve().c2, PointNear(turned({heart[1].getCurve().c2}, angle)[0], 1e-3));
}

} // namespace
