#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "CircumscribeFixtures.h"
#include "SceneFixtures.h"
#include "beautifier/Midpoint.h"
#include "beautifier/ShapeFit.h"
#include "geometry/ShapeInfo.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::Beautifier;
using namespace Vek::Recognition;
using namespace Vek::Testing;

namespace {

const SceneCircumscriberSettings DEFAULTS;

// The scale along x the fit applies, or 0 without a fit.
float scaleOf(const FitResourcesPtr& fit) { return fit ? fit->transformer->getScaleX() : 0; }

TEST(ShapeFitTest, FittedTypeIsTriedBeforeTheReferenceType)
{
    // A circle of radius 40 and an ellipse box 90 × 84 round the same centre: the circle
    // fits inside the ellipse (its minor half-axis 42) and the ellipse inside the circle
    // (its major half-axis 45); each direction uses its own rule.
    const ShapeInfo circle(Circle, circleBox(PointF(0, 0), 40));
    const ShapeInfo ellipse(Ellipse, boxCorners(-45, -42, 45, 42));
    EXPECT_FLOAT_EQ(scaleOf(fitShapeTo(circle, ellipse, DEFAULTS)), 42.0f / 40);
    EXPECT_FLOAT_EQ(scaleOf(fitShapeTo(ellipse, circle, DEFAULTS)), 40.0f / 45);
}

TEST(ShapeFitTest, PairsOutsideTheTableNeverFit)
{
    const PointFVector box = boxCorners(-50, -50, 50, 50);
    struct Case {
        ShapeType fitted, reference;
    } cases[] = {{Circle, Circle}, {Recognition::Rect, Recognition::Rect}, {Square, Recognition::Rect},
                 {Heart, Circle},  {Circle, Heart},                       {Triangle, Circle}};
    for (const Case& c : cases)
        EXPECT_FALSE(fitShapeTo(ShapeInfo(c.fitted, box), ShapeInfo(c.reference, boxCorners(-48, -48, 52, 49)), DEFAULTS))
            << ShapeInfo::nameByType(c.fitted) << " in " << ShapeInfo::nameByType(c.reference);
}

TEST(ShapeFitTest, ShapesWithoutTheirLayoutsPointsNeverFit)
{
    const ShapeInfo circle(Circle, circleBox(PointF(0, 0), 50));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A Hexagram has no properties and so no points at all.
    const ShapeInfo hexagram(Hexagram, regularPolygon(PointF(), 45, 6));
    ASSERT_TRUE(hexagram.getRecognizedPoints().empty());
    struct Case {
        const char* name;
        ShapeInfo fitted, reference;
    } cases[] = {
        {"hexagram in a circle", hexagram, circle},
        {"circle in a hexagram", ShapeInfo(Circle, circleBox(PointF(0, 0), 40)), hexagram},
        {"hexagram in a hexagon", hexagram, ShapeInfo(Hexagon, regularPolygon(PointF(), 80, 6))},
        {"six-pointed star of six points", ShapeInfo(Star6, regularPolygon(PointF(), 45, 6)), ShapeInfo(Hexagon, regularPolygon(PointF(), 80, 6))},
        {"cross of four points", ShapeInfo(Cross, regularPolygon(PointF(), 45, 4)), circle},
        {"square with a NaN", ShapeInfo(Square, {PointF(nan, 0), PointF(45, 0), PointF(0, 45), PointF(-45, 0)}), circle},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(fitShapeTo(c.fitted, c.reference, DEFAULTS)) << c.name;
}

TEST(ShapeFitTest, OneFitPerRowOfTheTable)
{
    // Each pair is drawn close to its ideal, so each row's rule gives a fit.
    const ShapeInfo circle(Circle, circleBox(PointF(0, 0), 50));
    const ShapeInfo ellipse(Ellipse, boxCorners(-100, -50, 100, 50));
    struct Case {
        const char* name;
        ShapeInfo fitted, reference;
    } cases[] = {
        {"circle in a square", ShapeInfo(Circle, circleBox(PointF(1, 0), 48)), ShapeInfo(Square, regularPolygon(PointF(), 70.71, 4, 45))},
        {"circle in an isosceles triangle", ShapeInfo(Circle, circleBox(PointF(2, 5), 35)),
         ShapeInfo(Triangle_Isosceles, {PointF(-60, 40), PointF(60, 40), PointF(0, -80)})},
        {"circle in a right triangle", ShapeInfo(Circle, circleBox(PointF(31, 28), 30)),
         ShapeInfo(Triangle_RightAngled, {PointF(100, 0), PointF(0, 100), PointF(0, 0)})},
        {"ellipse in a rectangle", ShapeInfo(Ellipse, boxCorners(-95, -45, 97, 52)),
         ShapeInfo(Recognition::Rect, boxCorners(-100, -50, 100, 50))},
        {"ellipse in a diamond", ShapeInfo(Ellipse, boxCorners(-95, -48, 95, 48)),
         ShapeInfo(Diamond, {PointF(-140, 0), PointF(0, -70), PointF(140, 0), PointF(0, 70)})},
        {"ellipse in a trapezium", ShapeInfo(Ellipse, boxCorners(-75, -48, 76, 47)),
         ShapeInfo(Isosceles_Trapezium, {PointF(-100, 50), PointF(100, 50), PointF(60, -50), PointF(-60, -50)})},
        {"medial equilateral triangle",
         ShapeInfo(Triangle_Equilateral, {onCircle(PointF(), 52, 210), onCircle(PointF(), 52, 330), onCircle(PointF(), 52, 90)}),
         ShapeInfo(Triangle_Equilateral, {onCircle(PointF(), 115.47, 150), onCircle(PointF(), 115.47, 30), onCircle(PointF(), 115.47, 270)})},
        {"medial isosceles triangle", ShapeInfo(Triangle_Isosceles, {PointF(-46, -37), PointF(52, -37), PointF(3, 52)}),
         ShapeInfo(Triangle_Isosceles, {PointF(-100, 60), PointF(100, 60), PointF(0, -140)})},
        {"square in a circle", ShapeInfo(Square, regularPolygon(PointF(5, 0), 45, 4, 45)), circle},
        {"rectangle in an ellipse", ShapeInfo(Recognition::Rect, boxCorners(-68, -30, 70, 32)), ellipse},
        {"diamond in an ellipse", ShapeInfo(Diamond, {PointF(-95, 0), PointF(0, -48), PointF(95, 0), PointF(0, 48)}), ellipse},
        {"elongated hexagon in an ellipse",
         ShapeInfo(Elongated_Hexagon, {PointF(-90, 0), PointF(-50, -35), PointF(50, -35), PointF(90, 0), PointF(50, 35), PointF(-50, 35)}),
         ellipse},
        {"triangle in an ellipse", ShapeInfo(Triangle_Isosceles, {PointF(-80, 20), PointF(80, 20), PointF(0, -40)}), ellipse},
        {"five-pointed star in a pentagon", ShapeInfo(Star5, regularStar(PointF(), 58, 22, 5, -90)),
         ShapeInfo(Pentagon_Equilateral, regularPolygon(PointF(), 100, 5, -90))},
        {"six-pointed star in a hexagon", ShapeInfo(Star6, regularStar(PointF(), 55, 30, 6, 30)),
         ShapeInfo(Hexagon, regularPolygon(PointF(), 100, 6, 0))},
    };
    for (const Case& c : cases) {
        const FitResourcesPtr fit = fitShapeTo(c.fitted, c.reference, DEFAULTS);
        ASSERT_TRUE(fit) << c.name;
        EXPECT_GT(fit->score, 0) << c.name;
        EXPECT_LE(fit->score, 1) << c.name;
    }
}

// The circle drawn inside each of the eleven reference types becomes the circle centred
// on the reference's points' mean through its inner point: an ellipse's minor axis end,
// a star's inner corner, a cross's inner corner, otherwise the middle of the side P0P1.
TEST(ShapeFitTest, CircleInsideEachReferenceTypeTouchesItsInnerPoint)
{
    const PointF c(200, 100);
    struct Case {
        ShapeType type;
        PointFVector points;
        double innerRadius;  // 0: no fit
    } cases[] = {
        {Ellipse, boxCorners(150, 60, 250, 140), 40},
        {Star4, regularStar(c, 60, 30, 4), 30},
        {Star5, regularStar(c, 58, 22, 5), 22},
        {Star6, regularStar(c, 55, 30, 6), 30},
        {Cross, plusCross(c, 20, 60), 20 * std::sqrt(2.0)},
        {Hexagon, regularPolygon(c, 60, 6), 60 * std::cos(toRadians(30))},
        {Square, regularPolygon(c, 50, 4, 45), 50 * std::cos(toRadians(45))},
        {Pentagon_Equilateral, regularPolygon(c, 60, 5, -90), 60 * std::cos(toRadians(36))},
        {Triangle_Equilateral, regularPolygon(c, 80, 3, -90), 40},
        // The middle of the chord between two tips: the inner pentagon's inradius.
        {Pentagram, pentagramTips(c, 80), 80 * std::cos(toRadians(72))},
        // No properties, so no points to fit to.
        {Hexagram, regularPolygon(c, 60, 6), 0},
    };
    for (const Case& k : cases) {
        const std::string name = ShapeInfo::nameByType(k.type);
        const double drawn = (k.innerRadius > 0 ? k.innerRadius : 50) * 1.05;
        const PointFVector circle = circleBox(PointF(c.x + 1, c.y - 1), float(drawn));
        const FitResourcesPtr fit = fitShapeTo(ShapeInfo(Circle, circle), ShapeInfo(k.type, k.points), DEFAULTS);
        ASSERT_EQ(fit != nullptr, k.innerRadius > 0) << name;
        if (!fit)
            continue;
        const PointFVector moved = movedBy(fit, circle);
        EXPECT_THAT(Beautifier::midpoint(moved[0], moved[2]), PointNear(meanOfPoints(k.points), 1e-3)) << name;
        EXPECT_NEAR(distanceBetween(moved[0], moved[1]) / 2, k.innerRadius, 1e-3) << name;
    }
}

// Each type drawn inside a circle is moved and scaled onto it without turning: its
// outer points (an ellipse's major axis ends, a cross's outer corners, a star's tips,
// otherwise its corners) land on the circle.
TEST(ShapeFitTest, EachTypeInsideACircleReachesItWithItsOuterPoints)
{
    const PointF c(-40, 70);
    const auto all = [](const PointFVector& p) { return p; };
    const auto even = [](const PointFVector& p) {
        PointFVector tips;
        for (size_t i = 0; i < p.size(); i += 2)
            tips.push_back(p[i]);
        return tips;
    };
    const auto crossOuter = [](const PointFVector& p) {
        PointFVector outer;
        for (size_t i = 0; i < p.size(); ++i) {
            if (i % 3 != 0)
                outer.push_back(p[i]);
        }
        return outer;
    };
    const auto majorAxisEnds = [](const PointFVector& p) {
        return PointFVector{Beautifier::midpoint(p[0], p[3]), Beautifier::midpoint(p[1], p[2])};
    };
    struct Case {
        ShapeType type;
        PointFVector points;
        std::function<PointFVector(const PointFVector&)> outerPoints;
    } cases[] = {
        {Ellipse, boxCorners(c.x - 55, c.y - 40, c.x + 55, c.y + 40), majorAxisEnds},
        {Recognition::Rect, boxCorners(c.x - 50, c.y - 30, c.x + 50, c.y + 30), all},
        {Star4, regularStar(c, 55, 25, 4), even},
        {Star5, regularStar(c, 55, 22, 5), even},
        {Star6, regularStar(c, 55, 30, 6), even},
        {Cross, plusCross(c, 18, 52), crossOuter},
        {Hexagon, regularPolygon(c, 55, 6), all},
        {Square, regularPolygon(c, 55, 4, 45), all},
        // A trapezium, the isosceles and the right triangles go by the circle through P0, P1, P2.
        {Isosceles_Trapezium, {onCircle(c, 55, 150), onCircle(c, 55, 30), onCircle(c, 55, 300), onCircle(c, 55, 240)}, all},
        {Pentagon_Equilateral, regularPolygon(c, 55, 5, -90), all},
        {Triangle_Equilateral, regularPolygon(c, 55, 3, -90), all},
        {Triangle_Isosceles, {onCircle(c, 55, 160), onCircle(c, 55, 20), onCircle(c, 55, 270)}, all},
        {Triangle_RightAngled, {onCircle(c, 55, 200), onCircle(c, 55, 20), onCircle(c, 55, 100)}, all},
        {Triangle_RightAngled_Isosceles, {onCircle(c, 55, 180), onCircle(c, 55, 0), onCircle(c, 55, 90)}, all},
        {Pentagram, pentagramTips(c, 55), all},
    };
    const PointF circleCentre(c.x + 2, c.y - 1);
    const float radius = 60;
    for (const Case& k : cases) {
        const std::string name = ShapeInfo::nameByType(k.type);
        const FitResourcesPtr fit =
            fitShapeTo(ShapeInfo(k.type, k.points), ShapeInfo(Circle, circleBox(circleCentre, radius)), DEFAULTS);
        ASSERT_TRUE(fit) << name;
        EXPECT_FLOAT_EQ(fit->transformer->getFirstAngle(), 0) << name;
        EXPECT_FLOAT_EQ(fit->transformer->getSecondAngle(), 0) << name;
        for (const PointF& p : k.outerPoints(movedBy(fit, k.points)))
            EXPECT_NEAR(distanceBetween(p, circleCentre), radius, 1e-3) << name;
    }
}

// A triangle may sit 1.3 times as far off the circle's centre as other shapes (0.22 of
// its radius), and no shape more than 100 off: just inside and just outside each limit.
TEST(ShapeFitTest, TrianglesInACircleMaySitFurtherOff)
{
    struct Case {
        ShapeType type;
        PointFVector points;  // round the origin, inside a circle 1 larger
        float offset;
        bool fits;
    } cases[] = {
        {Triangle_Equilateral, regularPolygon(PointF(), 50, 3, -90), 14.2f, true},
        {Triangle_Equilateral, regularPolygon(PointF(), 50, 3, -90), 14.4f, false},
        {Square, regularPolygon(PointF(), 50, 4, 45), 10.9f, true},
        {Square, regularPolygon(PointF(), 50, 4, 45), 11.1f, false},
        // A large square (0.22·480 = 105.6) meets the centre limit of 100 first.
        {Square, regularPolygon(PointF(), 480, 4, 45), 99.9f, true},
        {Square, regularPolygon(PointF(), 480, 4, 45), 100.1f, false},
    };
    for (const Case& k : cases) {
        const float radius = float(distanceBetween(k.points[0], PointF()) + 1);
        const ShapeInfo circle(Circle, circleBox(PointF(k.offset, 0), radius));
        EXPECT_EQ(fitShapeTo(ShapeInfo(k.type, k.points), circle, DEFAULTS) != nullptr, k.fits)
            << ShapeInfo::nameByType(k.type) << " " << k.offset << " off";
    }
}

} // namespace
