/*
 * Checks the fit functions that move one shape to sit exactly inside or around another. The
 * pairings are an ellipse inside a rectangle, diamond, trapezium or elongated hexagon, and a
 * diamond, rectangle, elongated hexagon, triangle or trapezium inside an ellipse. Each fit returns
 * a FitResourcesPtr, which is null when the pair cannot be fitted; movedBy applies a fit to the
 * inner shape's points. The moved points are then checked against the outer shape: box corners,
 * tangency, or ellipseValue equal to 1 on the ellipse. Every fit receives the default settings in
 * DEFAULTS.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "CircumscribeFixtures.h"
#include "SceneFixtures.h"
#include "beautifier/EllipseFits.h"
#include "beautifier/Midpoint.h"
#include "geometry/ShapePropertiesBase.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::Beautifier;
using namespace Vek::Recognition;
using namespace Vek::Testing;

namespace {

const SceneCircumscriberSettings DEFAULTS;

// Works on a copy taken by value, so the caller's points stay unchanged; degrees are converted to
// radians for rotatePoints.
PointFVector turnedAbout(PointFVector p, double degrees, const PointF& centre)
{
    ShapePropertiesBase::rotatePoints(p, centre, toRadians(degrees));
    return p;
}

TEST(EllipseFitsTest, EllipseBoxBecomesTheRectangle)
{
    struct Case {
        const char* name;
        PointFVector rectangle, ellipse;
    } cases[] = {
        {"level", boxCorners(-100, -50, 100, 50), boxCorners(-95, -45, 97, 52)},
        {"rectangle turned by 10°", turnedAbout(boxCorners(-100, -50, 100, 50), 10, PointF()),
         boxCorners(-95, -45, 97, 52)},
        {"upright long sides", boxCorners(-50, -100, 50, 100), boxCorners(-48, -95, 49, 97)},
        {"rectangle turned by 19.5°", turnedAbout(boxCorners(-100, -50, 100, 50), 19.5, PointF()),
         boxCorners(-95, -45, 97, 52)},
    };
    for (const Case& c : cases) {
        // Even against a rectangle turned by 10° or 19.5°, the moved ellipse box lands on the
        // rectangle's corners, so the fit turns the ellipse along with it.
        const FitResourcesPtr fit = fitEllipseInRectangle(c.ellipse, c.rectangle, DEFAULTS);
        ASSERT_TRUE(fit) << c.name;
        EXPECT_THAT(movedBy(fit, c.ellipse), PointsNear(c.rectangle, 1e-3)) << c.name;
    }
    // Long sides 25° or 20.5° apart are not aligned (limit 20°).
    EXPECT_FALSE(fitEllipseInRectangle(boxCorners(-95, -45, 97, 52),
                                       turnedAbout(boxCorners(-100, -50, 100, 50), 25, PointF()), DEFAULTS));
    EXPECT_FALSE(fitEllipseInRectangle(boxCorners(-95, -45, 97, 52),
                                       turnedAbout(boxCorners(-100, -50, 100, 50), 20.5, PointF()), DEFAULTS));
}

TEST(EllipseFitsTest, EllipseInsideADiamondTouchesItsSides)
{
    const PointFVector diamond{PointF(-140, 0), PointF(0, -70), PointF(140, 0), PointF(0, 70)};
    const PointFVector ellipse = boxCorners(-95, -48, 95, 48);
    const FitResourcesPtr fit = fitEllipseInDiamond(ellipse, diamond, DEFAULTS);
    ASSERT_TRUE(fit);
    const PointFVector moved = movedBy(fit, ellipse);
    // a and b are half the moved box's width and height; for example, with a = 99 tangency needs b
    // = 70·√(1 − 99²/140²) ≈ 49.5.
    const double a = distanceBetween(moved[0], moved[1]) / 2, b = distanceBetween(moved[0], moved[3]) / 2;
    // An ellipse touches the line x/p + y/q = 1 when a²/p² + b²/q² = 1.
    EXPECT_NEAR(a * a / (140.0 * 140) + b * b / (70.0 * 70), 1, 1e-4);
    // The ellipse is centred on the diamond's centre at the origin.
    EXPECT_THAT(Beautifier::midpoint(moved[0], moved[2]), PointNear(PointF(0, 0), 1e-3));
}

TEST(EllipseFitsTest, DiamondInsideAnEllipseHasItsCornersOnTheAxes)
{
    const PointFVector ellipse = boxCorners(-100, -50, 100, 50);
    PointFVector diamond{PointF(-95, 0), PointF(0, -48), PointF(95, 0), PointF(0, 48)};
    for (PointF& p : diamond)
        p += PointF(2, 1);
    const FitResourcesPtr fit = fitDiamondInEllipse(diamond, ellipse, DEFAULTS);
    ASSERT_TRUE(fit);
    EXPECT_THAT(movedBy(fit, diamond),
                PointsNear(PointFVector{PointF(-100, 0), PointF(0, -50), PointF(100, 0), PointF(0, 50)}, 1e-3));
}

TEST(EllipseFitsTest, EllipseInsideATrapeziumOrElongatedHexagon)
{
    struct Case {
        const char* name;
        ShapeType type;
        PointFVector quadrilateral, ellipse;
        float a;  // the fitted half-width; the half-height is 50
    } cases[] = {
        // Through T = (75, −12.5) on the leg: a = 75·50/√(50² − 12.5²).
        {"trapezium", Isosceles_Trapezium, {PointF(-100, 50), PointF(100, 50), PointF(60, -50), PointF(-60, -50)},
         boxCorners(-75, -48, 76, 47), float(75 * 50 / std::sqrt(2500 - 156.25))},
        // Taken as the trapezium (−60, −50), (60, −50), (140, 50), (−140, 50); T = (84, −20).
        {"elongated hexagon", Elongated_Hexagon,
         {PointF(-100, 0), PointF(-60, -50), PointF(60, -50), PointF(100, 0), PointF(60, 50), PointF(-60, 50)},
         boxCorners(-88, -48, 88, 48), float(84 * 50 / std::sqrt(2500 - 400))},
    };
    for (const Case& c : cases) {
        const FitResourcesPtr fit = fitEllipseInQuadrilateral(c.ellipse, c.type, c.quadrilateral, DEFAULTS);
        ASSERT_TRUE(fit) << c.name;
        // The trapezium expects a ≈ 77.46 and the hexagon a ≈ 91.65, each with half-height 50.
        EXPECT_THAT(movedBy(fit, c.ellipse), PointsNear(boxCorners(-c.a, -50, c.a, 50), 1e-3)) << c.name;
    }
}

TEST(EllipseFitsTest, LegPointBeyondTheHeightGivesNoEllipse)
{
    // A hand-made quadrilateral whose leg point T lies 51.6 across the base from the
    // centre, beyond the height 47.5: no ellipse of that height passes through it.
    const PointFVector q{PointF(-100, 0), PointF(100, 0), PointF(100, -10), PointF(-100, 200)};
    EXPECT_FALSE(fitEllipseInQuadrilateral(boxCorners(-90, 2.5f, 90, 92.5f), Isosceles_Trapezium, q, DEFAULTS));
}

TEST(EllipseFitsTest, RectangleCornersMoveOntoTheEllipse)
{
    const PointFVector ellipse = boxCorners(-100, -60, 100, 60);
    const PointFVector rectangle = boxCorners(-68, -40, 70, 42);
    const FitResourcesPtr fit = fitRectangleInEllipse(rectangle, ellipse, DEFAULTS);
    ASSERT_TRUE(fit);
    // Each moved corner must give ellipseValue 1 for half-axes 100 and 60, which places it on the
    // ellipse.
    for (const PointF& p : movedBy(fit, rectangle))
        EXPECT_NEAR(ellipseValue(p, PointF(0, 0), 100, 60), 1, 1e-4);
    // Turned 45° against the ellipse, the rectangle lies along neither box side.
    EXPECT_FALSE(fitRectangleInEllipse(turnedAbout(rectangle, 45, PointF()), ellipse, DEFAULTS));
    // An ellipse of no height has no proportions.
    EXPECT_FALSE(fitRectangleInEllipse(rectangle, boxCorners(-100, 0, 100, 0), DEFAULTS));
}

// In an ellipse box of 1000 × 400 a rectangle 700 long must be tall enough: its height
// at most 175 short of the box's (or the box at most 1.6 times it).
TEST(EllipseFitsTest, RectangleInAnEllipseMayNotBeTooFlat)
{
    const PointFVector ellipse = boxCorners(-500, -200, 500, 200);
    struct Case {
        float height;
        bool fits;
    } cases[] = {{230, true}, {226, true}, {224, false}, {220, false}};
    // 230 and 226 are 170 and 174 short of 400 and fit; 224 and 220 are 176 and 180 short and
    // fail; 400/226 ≈ 1.77 exceeds 1.6, so 226 is admitted by the difference rule alone.
    for (const Case& c : cases) {
        const PointFVector rectangle = boxCorners(-350, -c.height / 2, 350, c.height / 2);
        const FitResourcesPtr fit = fitRectangleInEllipse(rectangle, ellipse, DEFAULTS);
        ASSERT_EQ(fit != nullptr, c.fits) << c.height;
        if (!fit)
            continue;
        for (const PointF& p : movedBy(fit, rectangle))
            EXPECT_NEAR(ellipseValue(p, PointF(0, 0), 500, 200), 1, 1e-4) << c.height;
    }
}

TEST(EllipseFitsTest, ElongatedHexagonTipsGoToTheEndsOfTheLongAxis)
{
    // The tips are at (±90, 0) and the other corners at (±50, ±35), inside the ellipse with
    // half-axes 100 and 50.
    const PointFVector hexagon{PointF(-90, 0), PointF(-50, -35), PointF(50, -35),
                               PointF(90, 0),  PointF(50, 35),   PointF(-50, 35)};
    const FitResourcesPtr fit = fitElongatedHexagonInEllipse(hexagon, boxCorners(-100, -50, 100, 50), DEFAULTS);
    ASSERT_TRUE(fit);
    const PointFVector moved = movedBy(fit, hexagon);
    // Points 0 and 3 are the tips; they must reach (±100, 0), and all six points must lie on the
    // ellipse.
    EXPECT_THAT(moved[0], PointNear(PointF(-100, 0), 1e-3));
    EXPECT_THAT(moved[3], PointNear(PointF(100, 0), 1e-3));
    for (const PointF& p : moved)
        EXPECT_NEAR(ellipseValue(p, PointF(0, 0), 100, 50), 1, 1e-4);
}

TEST(EllipseFitsTest, CornerAtTheTipsLengthHasNoEllipseThroughIt)
{
    // H1 as far along as the tips: the ellipse through it would need a zero divisor.
    const PointFVector hexagon{PointF(-90, 0), PointF(-90, -35), PointF(90, -35),
                               PointF(90, 0),  PointF(90, 35),   PointF(-90, 35)};
    EXPECT_FALSE(fitElongatedHexagonInEllipse(hexagon, boxCorners(-100, -50, 100, 50), DEFAULTS));
}

TEST(EllipseFitsTest, TrianglesAndTrapeziumInsideAnEllipse)
{
    const PointFVector ellipse = boxCorners(-100, -50, 100, 50);
    struct Case {
        const char* name;
        ShapeType type;
        PointFVector shape;
    } cases[] = {
        {"isosceles, base along the long axis", Triangle_Isosceles, {PointF(-80, 20), PointF(80, 20), PointF(0, -40)}},
        // 0.95 of the triangle (60, −40), (60, 40), (−100, 0) on the ellipse, moved by (2, 1).
        {"isosceles, base across the long axis", Triangle_Isosceles, {PointF(59, -37), PointF(59, 39), PointF(-93, 1)}},
        {"equilateral", Triangle_Equilateral, {PointF(-75, 22), PointF(75, 22), PointF(0, -40)}},
        {"right, base P0P2", Triangle_RightAngled, {PointF(-80, 25), PointF(-80, -35), PointF(80, 25)}},
        {"trapezium", Isosceles_Trapezium, {PointF(-85, 25), PointF(85, 25), PointF(50, -40), PointF(-50, -40)}},
    };
    for (const Case& c : cases) {
        // Each case must put its first three moved points on the ellipse, within 1e-3.
        const FitResourcesPtr fit = fitTrapeziumOrTriangleInEllipse(c.type, c.shape, ellipse, DEFAULTS);
        ASSERT_TRUE(fit) << c.name;
        const PointFVector moved = movedBy(fit, c.shape);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(ellipseValue(moved[i], PointF(0, 0), 100, 50), 1, 1e-3) << c.name << " point " << i;
    }
    // Turned by 30°, the base lies along neither box side.
    EXPECT_FALSE(fitTrapeziumOrTriangleInEllipse(Triangle_Isosceles,
                                                 turnedAbout(cases[0].shape, 30, PointF(0, 0)), ellipse, DEFAULTS));
    // Three points on a line have no circumscribed ellipse.
    EXPECT_FALSE(fitTrapeziumOrTriangleInEllipse(Triangle_Isosceles, {PointF(-80, 0), PointF(80, 0), PointF(0, 0)},
                                                 ellipse, DEFAULTS));
    // An ellipse of no height: its proportion |A|/|B| would divide by zero.
    EXPECT_FALSE(fitTrapeziumOrTriangleInEllipse(Triangle_Isosceles, cases[0].shape, boxCorners(-100, 0, 100, 0),
                                                 DEFAULTS));
}

} // namespace
