#include "shapepath/ShapePathBuilderRegistry.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
    // The builders that search the most axis-parallel side need a side that stays the most
    // axis-parallel once turned: no two sides tied.
    {"Triangle", Triangle, {PointF(100, 200), PointF(200, 200), PointF(130, 130)}, SMALL_TURN},
    {"Quadrilateral", Quadrilateral, {PointF(0, 0), PointF(100, 0), PointF(79.3f, 77.3f), PointF(-15, 60)}, TURN},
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

namespace Vek {
namespace Recognition {
namespace {

TEST(ShapePathBuilderRegistryTest, AxisParallelRectangleRunsClockwiseFromTopLeft)
{
    const PointFVector corners = {PointF(10, 60), PointF(10, 20), PointF(90, 20), PointF(90, 60)};  // anticlockwise
    const ShapePath p = buildShapePath(ShapeInfo(Rect, corners));
    EXPECT_EQ(p.getType(), PATH_RECTANGLE);
    EXPECT_EQ(p.getAngleOfShape(), 0.0f);
    typedef PathSegment S;
    EXPECT_TRUE(segmentsNear(p.getPathSegments(),
                             {S(S::TYPE_MOVETO, 10, 20), S(S::TYPE_LINETO, 90, 20), S(S::TYPE_LINETO, 90, 60),
                              S(S::TYPE_LINETO, 10, 60), S(S::TYPE_CLOSE, 0, 0)},
                             0));
}

TEST(ShapePathBuilderRegistryTest, RectangleTurnedEitherWayGivesItsTurnAsAnAngle)
{
    const PointFVector corners = layoutOf(Rect);
    const PointF centre(180, 250);
    const ShapePath along = buildShapePath(ShapeInfo(Rect, Testing::rotated(corners, TURN, centre)));
    const ShapePath back = buildShapePath(ShapeInfo(Rect, Testing::rotated(corners, -TURN, centre)));
    EXPECT_NEAR(along.getAngleOfShape(), 30, 0.01);
    EXPECT_NEAR(back.getAngleOfShape(), 330, 0.01);
    EXPECT_TRUE(segmentsNear(along.getPathSegments(), back.getPathSegments(), 0.02f));
}

TEST(ShapePathBuilderRegistryTest, PentagramAndStar5AreBothStar5Paths)
{
    EXPECT_EQ(shapePathTypeFor(Pentagram), PATH_STAR_5);
    EXPECT_EQ(shapePathTypeFor(Star5), PATH_STAR_5);
    // The five tips in drawing order (every second one), tip up.
    const PointFVector corners = starCorners(5, 50, 20, PointF(200, 200));
    const PointFVector tips = {corners[0], corners[4], corners[8], corners[2], corners[6]};
    const ShapePath pentagram = shapePathBuilderFor(Pentagram)->build(tips, PATH_STAR_5);
    EXPECT_EQ(pentagram.getTypeString(), "Star_5");
    EXPECT_EQ(pentagram.getAngleOfShape(), 0.0f);
    EXPECT_EQ(pentagram.getPathSegments().size(), 11u);  // ten corners and CLOSE
    // Its outline is the star of the same tips.
    const PathSegmentVector star = shapePathBuilderFor(Star5)
                                       ->build(starCorners(5, 50, 50 * 0.381966f, PointF(200, 200)), PATH_STAR_5)
                                       .getPathSegments();
    EXPECT_TRUE(segmentsNear(pentagram.getPathSegments(), star, 0.05f));
    Testing::expectTurnedCopyAlike(*shapePathBuilderFor(Pentagram), tips, TURN, 0.05f);
}

TEST(ShapePathBuilderRegistryTest, TypesWithoutABuilderGiveADefaultPath)
{
    for (ShapeType type : {Tick, Arc, Angle, Elliptic_Arc, Polyline, Polygon, SmileHappy}) {
        EXPECT_FALSE(shapePathBuilderFor(type)) << type;
        EXPECT_EQ(shapePathTypeFor(type), 0) << type;
        const ShapePath p = buildShapePath(ShapeInfo(type, RectF(0, 0, 50, 30)));
        EXPECT_FALSE(p.getProperties()) << type;
    }
    for (int value : {-1, 106, 109, 5000})
        EXPECT_EQ(shapePathTypeFor(static_cast<ShapeType>(value)), 0) << value;
}

TEST(ShapePathBuilderRegistryTest, EveryBuilderGivenTooFewPointsGivesADefaultPath)
{
    for (int value = 0; value < SHAPE_TYPE_COUNT; ++value) {
        const ShapePathBuilderPtr builder = shapePathBuilderFor(static_cast<ShapeType>(value));
        if (!builder)
            continue;
        const PointFVector tooFew(builder->minimumPoints() - 1, PointF(3, 4));
        EXPECT_FALSE(builder->build(tooFew, 1).getProperties()) << ShapeInfo::nameByType(ShapeType(value));
    }
}

TEST(ShapePathBuilderRegistryTest, EveryBuilderSurvivesCoincidentAndNonFinitePoints)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int value = 0; value < SHAPE_TYPE_COUNT; ++value) {
        const ShapePathBuilderPtr builder = shapePathBuilderFor(static_cast<ShapeType>(value));
        if (!builder)
            continue;
        const size_t n = std::max<size_t>(builder->minimumPoints(), 12);
        for (const PointF& p : {PointF(5, 5), PointF(nan, 1), PointF(std::numeric_limits<float>::infinity(), 0)}) {
            const ShapePath path = builder->build(PointFVector(n, p), 1);
            for (const PathSegment& s : path.getPathSegments())
                EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y)) << ShapeInfo::nameByType(ShapeType(value));
        }
    }
}

} // namespace
} // namespace Recognition
} // namespace Vek
