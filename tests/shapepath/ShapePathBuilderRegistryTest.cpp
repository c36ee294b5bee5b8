#include "shapepath/ShapePathBuilderRegistry.h"

#include <cmath>

#include <gtest/gtest.h>

#include "shapepath/PathBuilderFixtures.h"
#include "shapepath/ShapePathType.h"
#include "support/FigureGenerator.h"

namespace Vek {
namespace Recognition {
namespace {

using Testing::quadCentre;
using Testing::segmentsNear;

// Turns beyond the axis snapping of 15° and in whole degrees (angles within 0.125° of
// one are rounded): 30° in general, 20° for figures whose symmetry leaves 30° ambiguous.
const float TURN = float(toRadians(30));
const float SMALL_TURN = float(toRadians(20));

// Canonical points of shape types; the properties' own layout where there is one.
PointFVector layoutOf(ShapeType type) { return ShapeInfo(type, RectF(100, 200, 260, 300)).getRecognizedPoints(); }

// A regular star's corners clockwise on screen from its top tip.
PointFVector starCorners(int tips, float outer, float inner, const PointF& centre)
{
    PointFVector p;
    for (int k = 0; k < 2 * tips; ++k) {
        const double a = -HALF_PI + PI * k / tips;
        const double r = k % 2 ? inner : outer;
        p.push_back(PointF(float(centre.x + r * std::cos(a)), float(centre.y + r * std::sin(a))));
    }
    return p;
}

struct RotationCase {
    const char* name;
    ShapeType type;
    PointFVector points;
    float turn;  // radians the copy is turned by
    float canonicalAngle = 0;  // degrees
};

std::ostream& operator<<(std::ostream& os, const RotationCase& c) { return os << c.name; }

class BuilderRotationTest : public ::testing::TestWithParam<RotationCase> {};

// A builder on its canonical points gives angle 0; on a copy turned about the quad's centre
// the same commands and the turn as its angle.
TEST_P(BuilderRotationTest, TurnedCopyGivesTheSameCommandsAndTheTurn)
{
    const RotationCase& c = GetParam();
    const ShapePathBuilderPtr builder = shapePathBuilderFor(c.type);
    ASSERT_TRUE(builder);
    const ShapePath canonical = builder->build(c.points, shapePathTypeFor(c.type));
    ASSERT_FALSE(canonical.getPathSegments().empty());
    EXPECT_EQ(canonical.getAngleOfShape(), c.canonicalAngle);
    const PointFVector turnedPoints = Testing::rotated(c.points, c.turn, quadCentre(*builder, c.points));
    const ShapePath turned = builder->build(turnedPoints, shapePathTypeFor(c.type));
    EXPECT_NEAR(turned.getAngleOfShape(), std::fmod(c.canonicalAngle + float(toDegrees(c.turn)), 360.0f), 0.01);
    EXPECT_TRUE(segmentsNear(turned.getPathSegments(), canonical.getPathSegments(), 0.02f));
}

const RotationCase ROTATION_CASES[] = {
    {"Rect", Rect, layoutOf(Rect), TURN},
    {"Square", Square, layoutOf(Square), TURN},
    {"Ellipse", Ellipse, layoutOf(Ellipse), TURN},
    {"Heart", Heart, layoutOf(Heart), TURN},
    {"Triangle_Equilateral", Triangle_Equilateral, layoutOf(Triangle_Equilateral), SMALL_TURN},
    {"Triangle_Isosceles", Triangle_Isosceles, layoutOf(Triangle_Isosceles), TURN},
    {"Triangle_RightAngled", Triangle_RightAngled, layoutOf(Triangle_RightAngled), TURN},
    {"Triangle", Triangle, layoutOf(Triangle_RightAngled), SMALL_TURN},
    {"Quadrilateral", Quadrilateral, layoutOf(Rect), TURN},
    {"Parallelogram", Parallelogram, layoutOf(Parallelogram), TURN},
    {"Isosceles_Trapezium", Isosceles_Trapezium, layoutOf(Isosceles_Trapezium), TURN},
    // The layout's long base lies along x; the builder's quad stands it upright.
    {"RightAngled_Trapezium", RightAngled_Trapezium, layoutOf(RightAngled_Trapezium), TURN, 90},
    {"Hexagon", Hexagon, layoutOf(Hexagon), 0},
    {"Elongated_Hexagon", Elongated_Hexagon, layoutOf(Elongated_Hexagon), TURN},
    {"LShape", LShape, layoutOf(LShape), TURN},
    {"Chevron", Chevron, layoutOf(Chevron), TURN},
    {"Cross", Cross, layoutOf(Cross), TURN},
    {"Star4", Star4, starCorners(4, 50, 15, PointF(200, 200)), TURN},
    {"Star5", Star5, starCorners(5, 50, 20, PointF(200, 200)), TURN},
    {"Star6", Star6, starCorners(6, 50, 28, PointF(200, 200)), SMALL_TURN},
};

// A regular hexagon's axis-parallel edges lie 30° apart, so a turn is told only up to its
// symmetry: turned by 60° it gives the same path at angle 0.
TEST(ShapePathBuilderRegistryTest, RegularHexagonTurnedByItsSymmetryGivesTheSamePath)
{
    const PointF centre(200, 200);
    const PointFVector flatTop = Testing::rotated(starCorners(3, 50, 50, centre), float(toRadians(30)), centre);
    const ShapePathBuilderPtr builder = shapePathBuilderFor(Hexagon);
    const ShapePath canonical = builder->build(flatTop, PATH_REGULAR_HEXAGON);
    const ShapePath turned = builder->build(Testing::rotated(flatTop, float(toRadians(60)), centre), PATH_REGULAR_HEXAGON);
    EXPECT_EQ(turned.getAngleOfShape(), 0.0f);
    EXPECT_TRUE(segmentsNear(turned.getPathSegments(), canonical.getPathSegments(), 0.02f));
}

INSTANTIATE_TEST_SUITE_P(Builders, BuilderRotationTest, ::testing::ValuesIn(ROTATION_CASES),
                         [](const ::testing::TestParamInfo<RotationCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Recognition
} // namespace Vek
