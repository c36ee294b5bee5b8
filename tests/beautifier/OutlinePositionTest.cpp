/*
 * Tests nearestOutlinePosition, which finds the point on a line, arc or cubic curve nearest a
 * given point and returns a parameter with it. It also tests outlinePointAt, which turns that
 * parameter back into a point. On a line the parameter is the squared fraction of the way along
 * it, clamped to the ends. On the curve it is the curve's own parameter. A NaN point, an unset arc
 * or curve, or an out-of-range parameter gives a point that is not valid.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SceneFixtures.h"
#include "beautifier/OutlinePosition.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::Beautifier;
using Vek::RecognitionAlgorithms::CubicBezier;
using Vek::Testing::PointNear;

namespace {

TEST(OutlinePositionTest, LineKeepsTheSquaredFractionAndGivesThePointBack)
{
    const OutlinePrimitive line(LineF(PointF(0, 0), PointF(100, 0)));
    struct Case {
        PointF p;
        float fraction;
    } cases[] = {{PointF(25, 30), 0.25f}, {PointF(50, -10), 0.5f}, {PointF(90, 5), 0.9f},
                 {PointF(-20, 5), 0},     {PointF(130, 5), 1}};
    for (const Case& c : cases) {
        const OutlinePosition position = nearestOutlinePosition(line, c.p);
        // The parameter is the fraction squared. (25, 30) projects to 25 of 100, so the fraction
        // is 0.25 and the parameter 0.0625. Points before the start or past the end clamp to
        // fractions 0 and 1.
        EXPECT_FLOAT_EQ(position.parameter, c.fraction * c.fraction) << c.fraction;
        EXPECT_THAT(position.point, PointNear(PointF(100 * c.fraction, 0), 1e-4)) << c.fraction;
        // An unmoved line gives the same point back.
        EXPECT_THAT(outlinePointAt(line, position.parameter), PointNear(position.point, 1e-4)) << c.fraction;
    }
    // A line of no length: its one point.
    const OutlinePrimitive dot(LineF(PointF(3, 4), PointF(3, 4)));
    // A line of no length has one point, so every query point maps to (3, 4).
    EXPECT_THAT(nearestOutlinePosition(dot, PointF(10, 10)).point, PointNear(PointF(3, 4), 0));
}

TEST(OutlinePositionTest, ArcNearestPointLiesTowardsThePoint)
{
    const OutlinePrimitive circle(OutlineArc::fullEllipseOverBox({PointF(-50, -50), PointF(50, -50), PointF(50, 50),
                                                                  PointF(-50, 50)}));
    for (double degrees : {0.0, 37.0, 90.0, 181.0, 300.0, 359.5}) {
        // Points on a circle of radius 80 must land on the radius-50 circle along the same angle.
        // The test then checks that outlinePointAt gives the same point back from the arc's
        // parameter.
        const double a = degrees * 3.14159265358979 / 180;
        const PointF p(float(80 * std::cos(a)), float(80 * std::sin(a)));
        const OutlinePosition position = nearestOutlinePosition(circle, p);
        EXPECT_THAT(position.point, PointNear(PointF(float(50 * std::cos(a)), float(50 * std::sin(a))), 0.01))
            << degrees;
        EXPECT_THAT(outlinePointAt(circle, position.parameter), PointNear(position.point, 1e-4)) << degrees;
    }
}

TEST(OutlinePositionTest, CurveGivesItsOwnPointNotItsStart)
{
    const CubicBezier bezier(PointF(0, 0), PointF(30, 60), PointF(70, 60), PointF(100, 0));
    const OutlinePrimitive curve(bezier);
    const PointF top = bezier.evaluate(0.5f);  // (50, 45)
    const OutlinePosition position = nearestOutlinePosition(curve, PointF(50, 80));
    // (50, 80) lies straight above the curve's top. The parameter must therefore be 0.5 and the
    // point the curve's value there, not the start point.
    EXPECT_NEAR(position.parameter, 0.5, 1e-3);
    EXPECT_THAT(position.point, PointNear(top, 1e-3));
    EXPECT_THAT(outlinePointAt(curve, position.parameter), PointNear(top, 1e-3));
    // The nearest point at an end of the curve.
    EXPECT_THAT(nearestOutlinePosition(curve, PointF(-30, -10)).point, PointNear(PointF(0, 0), 1e-3));
}

TEST(OutlinePositionTest, NothingToFindGivesTheInfinitePoint)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const OutlinePrimitive line(LineF(PointF(0, 0), PointF(100, 0)));
    EXPECT_FALSE(nearestOutlinePosition(line, PointF(nan, 0)).point.isValid());
    EXPECT_FALSE(nearestOutlinePosition(OutlinePrimitive(OutlineArc()), PointF(1, 1)).point.isValid());
    // 1.5 is past the end of the line's 0 to 1 range, so it gives no valid point. A NaN parameter
    // and a default-built curve do the same.
    EXPECT_FALSE(outlinePointAt(line, 1.5f).isValid());
    EXPECT_FALSE(outlinePointAt(line, nan).isValid());
    EXPECT_FALSE(outlinePointAt(OutlinePrimitive(CubicBezier()), 0.5f).isValid());
}

} // namespace
