#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "CircumscribeFixtures.h"
#include "SceneFixtures.h"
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

} // namespace
