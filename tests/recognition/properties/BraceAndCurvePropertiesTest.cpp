/*
 * Tests CubicBezierCurveProperties, which samples a cubic Bezier through four control points, and
 * BraceProperties. A brace is built from a four-corner box as two cubic halves that meet at the
 * middle of one side. Small counts make both draw their control points instead of samples. Angled
 * braces are checked against rotatePoints applied to an unturned brace.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "recognition/properties/BraceProperties.h"
#include "recognition/properties/CubicBezierCurveProperties.h"
#include "recognition/properties/PolylineProperties.h"

#include "PropertiesTestSupport.h"

using Vek::LineF;
using Vek::LinesFVector;
using Vek::PointF;
using Vek::PointFVector;
using Vek::RectF;
using Vek::VectorPointFVectors;
using namespace Vek::Recognition;
using PropertiesTest::pointsNear;
using PropertiesTest::rectNear;

namespace {

// Box corners for a brace 10 wide and 20 tall. The hump curve rises from (0,0) and comes back down
// to (10,0).
const PointFVector kBraceBox = {PointF(0, 0), PointF(10, 0), PointF(10, 20), PointF(0, 20)};
const PointFVector kHump = {PointF(0, 0), PointF(0, 10), PointF(10, 10), PointF(10, 0)};

// Rotates a copy of the points about the origin.
PointFVector rotated(PointFVector points, double angle)
{
    ShapePropertiesBase::rotatePoints(points, PointF(), angle);
    return points;
}

} // namespace

TEST(CubicBezierCurveProperties, SamplesAndLength)
{
    // The control points are evenly spaced on x, so 7 samples step by 0.5 from 0 to 3.
    const CubicBezierCurveProperties straight(Cubic_Bezier_curve,
                                              {PointF(0, 0), PointF(1, 0), PointF(2, 0), PointF(3, 0)});
    EXPECT_FALSE(straight.isClosedShape());
    EXPECT_FALSE(straight.isComplexShape());
    EXPECT_NEAR(straight.getLength(), 3.0f, 1e-5f);
    const VectorPointFVectors seven = straight.generatePoints(7);
    ASSERT_EQ(seven.size(), 1u);
    EXPECT_TRUE(pointsNear(seven[0], {PointF(0, 0), PointF(0.5f, 0), PointF(1, 0), PointF(1.5f, 0), PointF(2, 0),
                                      PointF(2.5f, 0), PointF(3, 0)},
                           1e-5f));
    // A flat curve has no valid sampled box.
    EXPECT_TRUE(rectNear(straight.getBounds(), RectF(), 0));

    // Counts of 3 and 4 return the control points themselves. At t 0.5 the point is (0+0+30+10)/8
    // = 5 and (0+30+30+0)/8 = 7.5, which is also the top of the bounds.
    const CubicBezierCurveProperties hump(Cubic_Bezier_curve, kHump);
    EXPECT_EQ(hump.generatePoints(4)[0], kHump);
    EXPECT_TRUE(pointsNear(hump.generatePoints(3)[0], kHump, 0));
    EXPECT_TRUE(pointsNear({hump.generatePoints(5)[0][2]}, {PointF(5, 7.5f)}, 1e-5f));
    EXPECT_TRUE(rectNear(hump.getBounds(), RectF(0, 0, 10, 7.5f), 1e-4f));
    // The length is checked against a polyline through 2001 samples, within 0.05.
    const float fine = PolylineProperties::polylineLength(hump.generatePoints(2001)[0]);
    EXPECT_NEAR(hump.getLength(), fine, 0.05f);
    // Two control points are too few, so nothing is drawn and the length is 0.
    EXPECT_TRUE(CubicBezierCurveProperties(Cubic_Bezier_curve, {PointF(0, 0), PointF(1, 1)}).generatePoints(9).empty());
    EXPECT_EQ(CubicBezierCurveProperties(Cubic_Bezier_curve, {PointF(0, 0), PointF(1, 1)}).getLength(), 0.0f);
}

TEST(BraceProperties, HalvesOfALeftAndARightBrace)
{
    const BraceProperties left(LeftBrace, kBraceBox);
    EXPECT_FALSE(left.isClosedShape());
    EXPECT_FALSE(left.isComplexShape());
    const VectorPointFVectors controls = left.generatePoints(5);
    ASSERT_EQ(controls.size(), 1u);
    // The upper half runs from (10,0) to the tip (0,10), and the lower half from the tip to
    // (10,20). At counts 5 and 8 only these eight control points come back.
    EXPECT_TRUE(pointsNear(controls[0], {PointF(10, 0), PointF(0, 0), PointF(10, 10), PointF(0, 10), PointF(0, 10),
                                         PointF(10, 10), PointF(0, 20), PointF(10, 20)},
                           1e-5f));
    const BraceProperties right(RightBrace, kBraceBox);
    // A right brace mirrors the left one, so its tip is at (10,10).
    EXPECT_TRUE(pointsNear(right.generatePoints(8)[0], {PointF(0, 0), PointF(10, 0), PointF(0, 10), PointF(10, 10),
                                                       PointF(10, 10), PointF(0, 10), PointF(10, 20), PointF(0, 20)},
                           1e-5f));
    EXPECT_TRUE(rectNear(left.getBounds(), RectF(0, 0, 10, 20), 0));

    const CubicBezierCurveProperties upper(Cubic_Bezier_curve,
                                           {PointF(10, 0), PointF(0, 0), PointF(10, 10), PointF(0, 10)});
    // The left brace is twice its upper half, and by mirror symmetry the right brace has the same
    // length.
    EXPECT_NEAR(left.getLength(), 2 * upper.getLength(), 1e-4f);
    EXPECT_NEAR(right.getLength(), left.getLength(), 1e-4f);
}

TEST(BraceProperties, CountsAndAngle)
{
    const BraceProperties left(LeftBrace, kBraceBox);
    const VectorPointFVectors twenty = left.generatePoints(20);
    ASSERT_EQ(twenty.size(), 1u);
    ASSERT_EQ(twenty[0].size(), 20u);
    // With 20 points each half gets 10, so the tip appears twice, at indices 9 and 10.
    EXPECT_TRUE(pointsNear({twenty[0][0], twenty[0][9], twenty[0][10], twenty[0][19]},
                           {PointF(10, 0), PointF(0, 10), PointF(0, 10), PointF(10, 20)}, 1e-4f));
    EXPECT_EQ(left.generatePoints(9)[0].size(), 9u);
    // Small or negative counts still draw the control points.
    EXPECT_EQ(left.generatePoints(-4)[0].size(), 8u);

    // The brace's own frame turned by the angle: the drawing turns with it.
    const float angle = 0.5f;
    // The angle passed to the brace matches the box's rotation. The drawing must equal the
    // unturned drawing rotated the same way, and the length must not change.
    const BraceProperties turned(LeftBrace, rotated(kBraceBox, angle), angle);
    EXPECT_TRUE(pointsNear(turned.generatePoints(12)[0], rotated(left.generatePoints(12)[0], angle), 1e-4f));
    EXPECT_NEAR(turned.getLength(), left.getLength(), 1e-3f);

    // Fewer than four box points draw nothing and give length 0.
    EXPECT_TRUE(BraceProperties(LeftBrace, {PointF(0, 0), PointF(1, 1)}).generatePoints(10).empty());
    EXPECT_EQ(BraceProperties(LeftBrace, {PointF(0, 0), PointF(1, 1)}).getLength(), 0.0f);
}
