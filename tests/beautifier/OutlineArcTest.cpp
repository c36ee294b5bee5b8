#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>

#include "beautifier/OutlineArc.h"
#include "geometry/Constants.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::Beautifier;
using Vek::Testing::PointNear;

namespace {

// An axis-aligned 40 × 20 box round (100, 50), first side along the top.
const BoxCorners kWideBox{PointF(80, 40), PointF(120, 40), PointF(120, 60), PointF(80, 60)};
// A 20 × 20 square round (0, 0).
const BoxCorners kSquareBox{PointF(-10, -10), PointF(10, -10), PointF(10, 10), PointF(-10, 10)};

OutlineEllipse ellipse(PointF centre, PointF axisEnd, float a, float b)
{
    OutlineEllipse e;
    e.centre = centre;
    e.firstAxis = LineF(centre, axisEnd);
    e.a = a;
    e.b = b;
    return e;
}

TEST(OutlineEllipseTest, AxisAngleFromTheFirstAxisLine)
{
    struct Case {
        PointF axisEnd;
        float expected;
    } cases[] = {{PointF(5, 0), 0.0f},
                 {PointF(-5, 0), 0.0f},  // a direction, not an orientation
                 {PointF(5, 5), PI_F / 4},
                 {PointF(5, -5), -PI_F / 4},
                 {PointF(0, 5), HALF_PI_F},
                 {PointF(0, -5), HALF_PI_F},
                 {PointF(0, 0), HALF_PI_F}};  // no axis line: B is 0
    for (const Case& c : cases)
        EXPECT_NEAR(ellipse(PointF(0, 0), c.axisEnd, 2, 1).axisAngle(), c.expected, 1e-6f)
            << c.axisEnd.x << ", " << c.axisEnd.y;
}

TEST(OutlineEllipseTest, PointInADirection)
{
    // Semi-axes 20 along x and 10 along y round (100, 50).
    const OutlineEllipse level = ellipse(PointF(100, 50), PointF(120, 50), 20, 10);
    EXPECT_THAT(level.pointInDirection(0), PointNear(PointF(120, 50), 1e-4));
    EXPECT_THAT(level.pointInDirection(HALF_PI), PointNear(PointF(100, 60), 1e-4));
    EXPECT_THAT(level.pointInDirection(PI), PointNear(PointF(80, 50), 1e-4));
    EXPECT_THAT(level.pointInDirection(3 * HALF_PI), PointNear(PointF(100, 40), 1e-4));
    // At 45° the point lies on the ray y = x and on the ellipse.
    const PointF diagonal = level.pointInDirection(PI / 4);
    const double dx = diagonal.x - 100.0, dy = diagonal.y - 50.0;
    EXPECT_NEAR(dx, dy, 1e-4);
    EXPECT_NEAR(dx * dx / 400 + dy * dy / 100, 1, 1e-5);

    // The same ellipse turned upright: its long axis along y.
    const OutlineEllipse upright = ellipse(PointF(0, 0), PointF(0, 20), 20, 10);
    EXPECT_THAT(upright.pointInDirection(HALF_PI), PointNear(PointF(0, 20), 1e-4));
    EXPECT_THAT(upright.pointInDirection(0), PointNear(PointF(10, 0), 1e-4));
    // A circle ignores its axis.
    const OutlineEllipse circle = ellipse(PointF(0, 0), PointF(3, 7), 5, 5);
    EXPECT_THAT(circle.pointInDirection(1.0), PointNear(PointF(5 * std::cos(1.0f), 5 * std::sin(1.0f)), 1e-4));
    // No extent: the centre.
    EXPECT_THAT(ellipse(PointF(7, 8), PointF(9, 8), 0, 0).pointInDirection(2.0), PointNear(PointF(7, 8), 0.0));
}

TEST(OutlineArcTest, FullEllipseOverABoxStartsAtTheMiddleOfTheFirstSide)
{
    const OutlineArc wide = OutlineArc::fullEllipseOverBox(kWideBox);
    ASSERT_TRUE(wide.isSet());
    EXPECT_THAT(wide.getEllipse().centre, PointNear(PointF(100, 50), 0.0));
    // The longer semi-axis comes first: 20, towards the midpoint of the second side.
    EXPECT_FLOAT_EQ(wide.getEllipse().a, 20);
    EXPECT_FLOAT_EQ(wide.getEllipse().b, 10);
    EXPECT_NEAR(wide.getEllipse().axisAngle(), 0, 1e-6);
    EXPECT_FLOAT_EQ(wide.getSweepAngle(), TWO_PI_F);
    EXPECT_NEAR(wide.getStartAngle(), 3 * HALF_PI, 1e-6);
    EXPECT_THAT(wide.getStartPoint(), PointNear(PointF(100, 40), 1e-4));
    EXPECT_THAT(wide.getEndPoint(), PointNear(wide.getStartPoint(), 1e-4));
    EXPECT_THAT(wide.getMiddlePoint(), PointNear(PointF(100, 60), 1e-4));

    // A box given with its long side first and turned by 30°.
    const float c = std::cos(PI_F / 6), s = std::sin(PI_F / 6);
    const auto turned = [&](float x, float y) { return PointF(x * c - y * s, x * s + y * c); };
    const OutlineArc tilted =
        OutlineArc::fullEllipseOverBox({turned(-20, -10), turned(20, -10), turned(20, 10), turned(-20, 10)});
    EXPECT_FLOAT_EQ(tilted.getEllipse().a, 20);
    EXPECT_NEAR(tilted.getEllipse().b, 10, 1e-5);
    EXPECT_NEAR(tilted.getEllipse().axisAngle(), PI / 6, 1e-5);  // towards the side through (20, 0) turned
    EXPECT_THAT(tilted.getStartPoint(), PointNear(turned(0, -10), 1e-4));
    EXPECT_THAT(tilted.pointAt(0.25), PointNear(turned(20, 0), 1e-3));
}

// The sweep from S to E: a full turn when they are less than 0.01 rad apart, otherwise
// the positive angle from S to E.
TEST(OutlineArcTest, BoxArcSweep)
{
    struct Case {
        double endAngle;  // direction of E; S is at direction 0
        double expectedSweep;
    } cases[] = {
        {HALF_PI, HALF_PI},
        {-HALF_PI, 3 * HALF_PI},
        {PI, PI},
        {0.0099, TWO_PI},        // just inside the full-turn gap
        {-0.0099, TWO_PI},
        {0.0101, 0.0101},        // just outside it
        {-0.0101, TWO_PI - 0.0101},
    };
    for (const Case& c : cases) {
        const PointF s(10, 0);
        const PointF e(float(7 * std::cos(c.endAngle)), float(7 * std::sin(c.endAngle)));
        const OutlineArc arc = OutlineArc::overBox(kSquareBox, s, e);
        EXPECT_NEAR(arc.getSweepAngle(), c.expectedSweep, 1e-5) << "end at " << c.endAngle;
        EXPECT_NEAR(arc.getStartAngle(), 0, 1e-6);
        EXPECT_THAT(arc.getEndPoint(), PointNear(PointF(float(10 * std::cos(c.expectedSweep)),
                                                        float(10 * std::sin(c.expectedSweep))), 1e-3))
            << "end at " << c.endAngle;
    }
}

TEST(OutlineArcTest, StartAngleStraightAboveOrBelow)
{
    EXPECT_NEAR(OutlineArc::overBox(kSquareBox, PointF(0, 4), PointF(4, 0)).getStartAngle(), HALF_PI, 1e-6);
    EXPECT_NEAR(OutlineArc::overBox(kSquareBox, PointF(0, -4), PointF(4, 0)).getStartAngle(), 3 * HALF_PI, 1e-6);
    EXPECT_NEAR(OutlineArc::overBox(kSquareBox, PointF(-4, 0), PointF(4, 0)).getStartAngle(), PI, 1e-6);
}

TEST(OutlineArcTest, CircleThroughThreePointsTurnsTheirWay)
{
    // Counter-clockwise in x-right, y-up axes: a positive sweep through the top.
    const std::optional<OutlineArc> left = OutlineArc::throughPoints(PointF(10, 0), PointF(0, 10), PointF(-10, 0));
    ASSERT_TRUE(left);
    EXPECT_THAT(left->getEllipse().centre, PointNear(PointF(0, 0), 1e-4));
    EXPECT_FLOAT_EQ(left->getEllipse().a, 10);
    EXPECT_FLOAT_EQ(left->getEllipse().b, 10);
    EXPECT_NEAR(left->getStartAngle(), 0, 1e-6);
    EXPECT_NEAR(left->getSweepAngle(), PI, 1e-5);
    EXPECT_THAT(left->getMiddlePoint(), PointNear(PointF(0, 10), 1e-4));

    // The other way round: a negative sweep through the bottom.
    const std::optional<OutlineArc> right = OutlineArc::throughPoints(PointF(10, 0), PointF(0, -10), PointF(-10, 0));
    ASSERT_TRUE(right);
    EXPECT_NEAR(right->getSweepAngle(), -PI, 1e-5);
    EXPECT_THAT(right->getMiddlePoint(), PointNear(PointF(0, -10), 1e-4));

    // Three quarters of a turn, through the far side.
    const std::optional<OutlineArc> large = OutlineArc::throughPoints(PointF(10, 0), PointF(-10, 0), PointF(0, -10));
    ASSERT_TRUE(large);
    EXPECT_NEAR(large->getSweepAngle(), 3 * HALF_PI, 1e-5);
    EXPECT_THAT(large->getEndPoint(), PointNear(PointF(0, -10), 1e-4));
}

TEST(OutlineArcTest, NoCircleThroughDegeneratePoints)
{
    struct Case {
        const char* what;
        PointF x, y, z;
    } cases[] = {
        {"collinear", PointF(0, 0), PointF(5, 0), PointF(10, 0)},
        {"first and middle coincide", PointF(0, 0), PointF(0, 0), PointF(10, 0)},
        {"first and last coincide", PointF(0, 0), PointF(5, 5), PointF(0, 0)},
        {"all coincide", PointF(3, 3), PointF(3, 3), PointF(3, 3)},
        {"a missing point", PointF(0, 0), PointF::infinitePoint(), PointF(10, 0)},
        {"not a number", PointF(0, 0), PointF(NAN, 1), PointF(10, 0)},
        // Radius about 1250 spans: closer to a chord than float rounding of its centre.
        {"nearly straight", PointF(0, 0), PointF(5, 0.001f), PointF(10, 0)},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(OutlineArc::throughPoints(c.x, c.y, c.z)) << c.what;
    // A radius of about 125 spans still makes an arc.
    EXPECT_TRUE(OutlineArc::throughPoints(PointF(0, 0), PointF(5, 0.01f), PointF(10, 0)));
}

TEST(OutlineArcTest, LengthIsMeasuredOnceOverOneHundredPoints)
{
    const std::optional<OutlineArc> half = OutlineArc::throughPoints(PointF(10, 0), PointF(0, 10), PointF(-10, 0));
    ASSERT_TRUE(half);
    // The polyline of 99 chords is a little shorter than the arc (10π).
    const double chord = 2 * 10 * std::sin(PI / 99 / 2);
    EXPECT_NEAR(half->getLength(), 99 * chord, 1e-3);
    EXPECT_EQ(half->getLength(), half->getLength());

    const OutlineArc full = OutlineArc::fullEllipseOverBox(kSquareBox);
    EXPECT_NEAR(full.getLength(), 2 * PI * 10, 0.02);

    EXPECT_EQ(OutlineArc(ellipse(PointF(0, 0), PointF(1, 0), 5, 5), 1.0f, 0.0f).getLength(), 0.0f);
    EXPECT_EQ(OutlineArc().getLength(), 0.0f);
    EXPECT_FALSE(OutlineArc().isSet());
    EXPECT_THAT(OutlineArc().pointAt(0.5), PointNear(PointF(0, 0), 0.0));
}

} // namespace
