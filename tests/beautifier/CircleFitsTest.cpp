/*
 * Tests the circle fits. fitShapeInCircle moves and scales a polygon onto a circle, while
 * fitCircleInShape and fitCircleInTriangle move and scale a circle into a hexagon or a triangle. A
 * circle is passed as the four corners of its box, as circleBox builds them. A fit that fails
 * returns a null pointer. A fit that succeeds is checked by running its transformer over the input
 * points with movedBy, then measuring the result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "CircumscribeFixtures.h"
#include "beautifier/CircleFits.h"
#include "beautifier/FitMeasures.h"
#include "beautifier/Midpoint.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::Beautifier;
using namespace Vek::Recognition;
using namespace Vek::Testing;

namespace {

// Default settings, shared by every fit below.
const SceneCircumscriberSettings DEFAULTS;

// The centre and radius of a Circle's points.
PointF centreOfBox(const PointFVector& p) { return Beautifier::midpoint(p[0], p[2]); }
// Corners 0→1 span the box's width and 0→3 its height, each twice the radius, so their sum over 4
// is the mean radius: a circleBox of radius 50 gives (100 + 100) / 4 = 50.
double radiusOfBox(const PointFVector& p)
{
    return (distanceBetween(p[0], p[1]) + distanceBetween(p[0], p[3])) / 4;
}

TEST(CircleFitsTest, SquareInsideACircleMovesAndGrowsOntoIt)
{
    // A square of half-diagonal 45 round the origin, a circle of radius 50 round (offset, 0):
    // the square may sit at most 0.22·45 = 9.9 off.
    struct Case {
        double offset;
        bool fits;
    } cases[] = {{5, true}, {9.8, true}, {10, false}, {30, false}};
    // Starting at 45°, the corners lie on the diagonals, so 45 is the half-diagonal.
    const PointFVector square = regularPolygon(PointF(0, 0), 45, 4, 45);
    for (const Case& c : cases) {
        const PointF centre(float(c.offset), 0);
        const FitResourcesPtr fit = fitShapeInCircle(Square, square, circleBox(centre, 50), DEFAULTS);
        // A null fit means the square was refused; the assert stops the loop on a mismatch before
        // movedBy would dereference it.
        ASSERT_EQ(fit != nullptr, c.fits) << c.offset;
        if (!c.fits)
            continue;
        // The moved square must lie on the circle's own square, so the fit both translates by the
        // offset and scales by 50/45.
        EXPECT_THAT(movedBy(fit, square), PointsNear(regularPolygon(centre, 50, 4, 45), 1e-3)) << c.offset;
        EXPECT_FLOAT_EQ(fit->transformer->getScaleX(), 50.0f / 45.0f);
        EXPECT_FLOAT_EQ(fit->score, fitScore(c.offset, 100, 50, 45));
    }
}

TEST(CircleFitsTest, TurnedSquareKeepsItsTurn)
{
    // The square is turned 17° beyond the diagonal and sits off the centre; its image must start
    // at the same 62°, so the fit only moves and scales it.
    const PointFVector square = regularPolygon(PointF(2, 1), 45, 4, 45 + 17);
    const FitResourcesPtr fit = fitShapeInCircle(Square, square, circleBox(PointF(0, 0), 50), DEFAULTS);
    ASSERT_TRUE(fit);
    EXPECT_THAT(movedBy(fit, square), PointsNear(regularPolygon(PointF(0, 0), 50, 4, 45 + 17), 1e-3));
}

TEST(CircleFitsTest, RadiusRatioMustLieStrictlyInsideTheWindow)
{
    // Shape radius 50; circle radii giving ratios just inside and just outside 0.8 and 1.2.
    const PointFVector square = regularPolygon(PointF(0, 0), 50, 4, 45);
    struct Case {
        float radius;
        bool fits;
    } cases[] = {{40.1f, true}, {39.9f, false}, {59.9f, true}, {60.1f, false}};
    for (const Case& c : cases)
        EXPECT_EQ(fitShapeInCircle(Square, square, circleBox(PointF(0, 0), c.radius), DEFAULTS) != nullptr, c.fits)
            << c.radius;
}

TEST(CircleFitsTest, TriangleInsideACircleGoesByItsCircumcentre)
{
    // An isosceles triangle with circumradius 55 round (3, 0), inside a circle of radius 60.
    const PointFVector triangle{onCircle(PointF(3, 0), 55, 150), onCircle(PointF(3, 0), 55, 30),
                                onCircle(PointF(3, 0), 55, 270)};
    const FitResourcesPtr fit = fitShapeInCircle(Triangle_Isosceles, triangle, circleBox(PointF(0, 0), 60), DEFAULTS);
    ASSERT_TRUE(fit);
    // Every corner ends 60 from the origin, so the circumcentre (3, 0) moved onto the circle's
    // centre and the triangle scaled by 60/55.
    for (const PointF& p : movedBy(fit, triangle))
        EXPECT_NEAR(distanceBetween(p, PointF(0, 0)), 60, 1e-3);
    // Three points on one line have no circumcentre.
    const PointFVector flat{PointF(-50, 0), PointF(0, 0), PointF(50, 0)};
    // Three collinear points have no circumcentre, so no fit can be made.
    EXPECT_FALSE(fitShapeInCircle(Triangle_Isosceles, flat, circleBox(PointF(0, 0), 50), DEFAULTS));
}

TEST(CircleFitsTest, CircleInsideAHexagonTouchesItsSides)
{
    // A regular hexagon of radius 60 has inradius 51.96.
    const PointFVector hexagon = regularPolygon(PointF(100, 100), 60, 6);
    const PointFVector circle = circleBox(PointF(103, 98), 50);
    const FitResourcesPtr fit = fitCircleInShape(circle, Hexagon, hexagon, DEFAULTS);
    ASSERT_TRUE(fit);
    const PointFVector moved = movedBy(fit, circle);
    EXPECT_THAT(centreOfBox(moved), PointNear(PointF(100, 100), 1e-3));
    // The drawn circle at (103, 98) must move onto the hexagon's centre and take the inradius
    // 60·cos 30° ≈ 51.96 as its radius.
    EXPECT_NEAR(radiusOfBox(moved), 60 * std::cos(toRadians(30)), 1e-3);
}

TEST(CircleFitsTest, CircleInsideTrianglesBecomesTheIncircle)
{
    struct Case {
        const char* name;
        ShapeType type;
        PointFVector triangle;
        PointF drawnCentre;
        float drawnRadius;
    } cases[] = {
        {"isosceles", Triangle_Isosceles, {PointF(-60, 40), PointF(60, 40), PointF(0, -80)}, PointF(2, 5), 35},
        {"right", Triangle_RightAngled, {PointF(100, 0), PointF(0, 100), PointF(0, 0)}, PointF(31, 28), 30},
        {"right isosceles", Triangle_RightAngled_Isosceles, {PointF(100, 0), PointF(0, 100), PointF(0, 0)},
         PointF(27, 30), 27},
    };
    for (const Case& c : cases) {
        const PointFVector circle = circleBox(c.drawnCentre, c.drawnRadius);
        const FitResourcesPtr fit = fitCircleInTriangle(circle, c.type, c.triangle, DEFAULTS);
        ASSERT_TRUE(fit) << c.name;
        const PointFVector moved = movedBy(fit, circle);
        const PointF centre = centreOfBox(moved);
        const double r = radiusOfBox(moved);
        // Corners k and (k + 1) % 3 walk all three sides; an incircle lies at its radius from each
        // side's line.
        for (size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(distanceToLine(centre, c.triangle[k], c.triangle[(k + 1) % 3]), r, 1e-3) << c.name << " side " << k;
    }
}

TEST(CircleFitsTest, DegenerateShapesGiveNoFit)
{
    const PointFVector circle = circleBox(PointF(0, 0), 30);
    struct Case {
        const char* name;
        // Each case wraps its call in a lambda, so one loop can run them all and name the case
        // that fails.
        std::function<FitResourcesPtr()> fit;
    } cases[] = {
        // The legs of this "isosceles" triangle are too short to meet over its base
        // (2l < b): its inradius would be the root of a negative number.
        {"legs shorter than half the base",
         [&] { return fitCircleInTriangle(circle, Triangle_Isosceles, {PointF(0, 0), PointF(100, 0), PointF(10, 5)}, DEFAULTS); }},
        {"right triangle of no size",
         [&] { return fitCircleInTriangle(circle, Triangle_RightAngled, PointFVector(3, PointF(1, 1)), DEFAULTS); }},
        {"circle of no size in a hexagon",
         [&] { return fitCircleInShape(PointFVector(4, PointF(0, 0)), Hexagon, regularPolygon(PointF(), 30, 6), DEFAULTS); }},
        {"square of no size in a circle",
         [&] { return fitShapeInCircle(Square, PointFVector(4, PointF(0, 0)), circle, DEFAULTS); }},
        {"circle of no size round a square",
         [&] { return fitShapeInCircle(Square, regularPolygon(PointF(), 30, 4), PointFVector(4, PointF(0, 0)), DEFAULTS); }},
        {"hexagon of no size round a circle",
         [&] { return fitCircleInShape(circle, Hexagon, PointFVector(6, PointF(0, 0)), DEFAULTS); }},
    };
    // Each degenerate input must give a null fit rather than one with non-finite or imaginary
    // sizes.
    for (const Case& c : cases)
        EXPECT_FALSE(c.fit()) << c.name;
}

} // namespace
