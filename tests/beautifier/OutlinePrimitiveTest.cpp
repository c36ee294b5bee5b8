/*
 * Checks that an OutlinePrimitive built from a line, an arc or a cubic curve reports that kind,
 * and that the other members read as unset. An unset line has infinite end points and zero
 * coefficients. An unset arc has isSet false. An unset curve has all four points at FLT_MAX and
 * evaluates to the origin.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>

#include "beautifier/OutlinePrimitive.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::Beautifier;
using Vek::RecognitionAlgorithms::CubicBezier;
using Vek::Testing::PointNear;

namespace {

// An unset line has both end points infinite and its A, B and C coefficients all 0.
void expectLineUnset(const OutlinePrimitive& p)
{
    EXPECT_THAT(p.getLine().getStartPoint(), PointNear(PointF::infinitePoint(), 0.0));
    EXPECT_THAT(p.getLine().getEndPoint(), PointNear(PointF::infinitePoint(), 0.0));
    EXPECT_EQ(p.getLine().getA(), 0);
    EXPECT_EQ(p.getLine().getB(), 0);
    EXPECT_EQ(p.getLine().getC(), 0);
}

void expectCurveUnset(const OutlinePrimitive& p)
{
    for (const PointF& q : {p.getCurve().p0, p.getCurve().c1, p.getCurve().c2, p.getCurve().p3})
        EXPECT_THAT(q, PointNear(PointF(FLT_MAX, FLT_MAX), 0.0));
    // Even with FLT_MAX control points, curvePoint on an unset curve gives the origin rather than
    // a point computed from them.
    EXPECT_THAT(p.curvePoint(0.5f), PointNear(PointF(0, 0), 0.0));
}

TEST(OutlinePrimitiveTest, ExactlyOneMemberIsSet)
{
    const OutlinePrimitive line(LineF(PointF(1, 2), PointF(3, 4)));
    EXPECT_TRUE(line.isLine());
    EXPECT_FALSE(line.isArc() || line.isCurve());
    EXPECT_EQ(line.getKind(), OutlinePrimitive::LINE);
    EXPECT_FALSE(line.getArc().isSet());
    expectCurveUnset(line);

    const OutlinePrimitive arc(OutlineArc::fullEllipseOverBox(
        {PointF(0, 0), PointF(10, 0), PointF(10, 10), PointF(0, 10)}));
    EXPECT_TRUE(arc.isArc());
    EXPECT_TRUE(arc.getArc().isSet());
    expectLineUnset(arc);
    expectCurveUnset(arc);

    const OutlinePrimitive curve(CubicBezier(PointF(0, 0), PointF(1, 3), PointF(2, 3), PointF(3, 0)));
    EXPECT_TRUE(curve.isCurve());
    EXPECT_FALSE(curve.getArc().isSet());
    expectLineUnset(curve);
    EXPECT_THAT(curve.curvePoint(0.0f), PointNear(PointF(0, 0), 0.0));
    // At 0.5 the cubic weights are 1/8, 3/8, 3/8, 1/8. That gives x = 0.375·1 + 0.375·2 + 0.125·3
    // = 1.5 and y = 0.375·3 + 0.375·3 = 2.25.
    EXPECT_THAT(curve.curvePoint(0.5f), PointNear(PointF(1.5f, 2.25f), 1e-6));
    EXPECT_THAT(curve.curvePoint(1.0f), PointNear(PointF(3, 0), 1e-6));
}

} // namespace
