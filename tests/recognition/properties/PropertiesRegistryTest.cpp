/*
 * Checks that the properties registry maps every shape type to the right properties class,
 * orientation edge and rectangle layout. A table pairs each properties class with the shape types
 * it should serve, and the union of that table serves as the expected registry content. The tests
 * then walk each enum value from 0 to 108. For each value they check that the three makers and the
 * ShapeInfo constructors agree with the table. Types outside the table must have no properties and
 * answer every query neutrally.
 */
#include <gtest/gtest.h>

#include <set>
#include <typeindex>
#include <typeinfo>

#include "geometry/ShapeInfo.h"
#include "recognition/properties/ArcProperties.h"
#include "recognition/properties/ArrowProperties.h"
#include "recognition/properties/BraceProperties.h"
#include "recognition/properties/ClosedPolygonProperties.h"
#include "recognition/properties/CubicBezierCurveProperties.h"
#include "recognition/properties/DonutProperties.h"
#include "recognition/properties/DoubleArrowProperties.h"
#include "recognition/properties/EllipsePropertiesBase.h"
#include "recognition/properties/HeartProperties.h"
#include "recognition/properties/MoonProperties.h"
#include "recognition/properties/OvalCalloutProperties.h"
#include "recognition/properties/PolylineProperties.h"
#include "recognition/properties/PropertiesRegistry.h"

#include "PropertiesTestSupport.h"
#include "support/GeometryMatchers.h"

using Vek::LineF;
using Vek::LinesFVector;
using Vek::PointF;
using Vek::PointFVector;
using Vek::RectF;
using Vek::VectorPointFVectors;
using namespace Vek::Recognition;
using PropertiesTest::pointsNear;
using PropertiesTest::rectNear;
using Vek::Testing::FuzzyEquals;
using ::testing::Not;

namespace {

// Pairs a properties class, identified by its runtime type, with the shape types the registry is
// expected to build with that class.
struct ClassOfTypes {
    std::type_index cls;
    std::vector<ShapeType> types;
};

// The table is a function-local static, built once on first use; the union of its type lists is
// what the registry must hold, which the tests count at 61 types.
const std::vector<ClassOfTypes>& classTable()
{
    static const std::vector<ClassOfTypes> kTable = {
        {typeid(PolylineProperties), {Unknown, Line, Angle, Radical, Sigma, LeftSquareBracket, Tick, Polyline}},
        {typeid(ClosedPolygonProperties),
         {Rect, Square, Star4, Star5, Star6, Cross, LShape, Chevron, Hexagon, Elongated_Hexagon, Triangle,
          Parallelogram, LeftArrow, LeftRightArrow, ConcaveArrow, Diamond, Trapezium, Isosceles_Trapezium,
          RightAngled_Trapezium, Pentagon, ConcaveFlag, Heptagon, SandGlass, Pentagon_Equilateral,
          Triangle_Equilateral, Triangle_Isosceles, Triangle_RightAngled, Triangle_RightAngled_Isosceles, Pentagram,
          RectCallout, ArrowCallout, RectCallout_Fusion, QuadArrow, LeftRightTopArrow, SnipCornerRectangle, Polygon,
          Quadrilateral, NotchArrow, LeftArrow_Fusion, LeftRightArrow_Fusion}},
        {typeid(EllipsePropertiesBase), {Circle, Ellipse}},
        {typeid(ArcProperties), {Arc}},
        {typeid(CubicBezierCurveProperties), {Cubic_Bezier_curve}},
        {typeid(ArrowProperties), {Arrow}},
        {typeid(DoubleArrowProperties), {DoubleArrow}},
        {typeid(MoonProperties), {Moon}},
        {typeid(HeartProperties), {Heart}},
        {typeid(BraceProperties), {LeftBrace, RightBrace}},
        {typeid(DonutProperties), {Donut}},
        {typeid(OvalCalloutProperties), {OvalCallout, OvalCallout_Fusion}},
    };
    return kTable;
}

// Precondition: p is non-null, since it is dereferenced; callers assert the pointer first.
std::type_index classOf(const ShapePropertiesPtr& p)
{
    // Binding to a reference makes typeid report the dynamic, most-derived class of the object;
    // typeid on the smart pointer itself would only name the pointer type.
    const ShapePropertiesBase& object = *p;
    return typeid(object);
}

// Twelve distinct points in general position, enough for every layout.
PointFVector generalPoints()
{
    PointFVector p;
    // x = 3i + i%3 rises strictly with i, so no two points coincide; for example i = 4 gives (13,
    // 6) and i = 5 gives (17, 2).
    for (int i = 0; i < 12; ++i)
        p.push_back(PointF(float(i * 3 + (i % 3)), float((i * 7) % 11)));
    return p;
}

} // namespace

// Checks the count in both places and then membership for every value, so the registry has no
// missing entry and no extra one.
TEST(PropertiesRegistry, HoldsExactlyTheSixtyOneFamiliesTypes)
{
    std::set<ShapeType> expected;
    for (const ClassOfTypes& c : classTable())
        expected.insert(c.types.begin(), c.types.end());
    // Guards the table itself: a type listed under two classes would collapse in the set and drop
    // this count below 61.
    EXPECT_EQ(expected.size(), 61u);
    EXPECT_EQ(PropertiesRegistry::instance().size(), 61u);
    for (int v = 0; v <= 108; ++v) {
        const ShapeType t = static_cast<ShapeType>(v);
        // The streamed value labels any failure with the raw enum number.
        EXPECT_EQ(PropertiesRegistry::instance().find(t) != nullptr, expected.count(t) == 1) << v;
    }
}

// For every table type, both makers must build the expected class and keep the type and its name.
// The angle-taking maker must also store the given angle verbatim with both edge indices left at
// 0.
TEST(PropertiesRegistry, EachTypeGetsItsClassFromBothMakers)
{
    const PointFVector points = generalPoints();
    for (const ClassOfTypes& c : classTable()) {
        for (ShapeType t : c.types) {
            SCOPED_TRACE(ShapeInfo::nameByType(t));
            const ShapePropertiesPtr made = makeProperties(t, points);
            // ASSERT stops the iteration before classOf dereferences a null pointer.
            ASSERT_TRUE(made);
            EXPECT_EQ(classOf(made), c.cls);
            EXPECT_EQ(made->getShapeType(), t);
            EXPECT_EQ(made->shapeTypeToString(), ShapeInfo::nameByType(t));
            const ShapePropertiesPtr withAngle = makePropertiesWithAngle(t, points, 0.25f);
            ASSERT_TRUE(withAngle);
            EXPECT_EQ(classOf(withAngle), c.cls);
            EXPECT_EQ(withAngle->getShapeType(), t);
            // Exact float equality holds only because the maker stores 0.25 as passed rather than
            // measuring an angle from the points.
            EXPECT_EQ(withAngle->getAngle(), 0.25f);
            EXPECT_EQ(withAngle->getAngleIndex0(), 0u);
            EXPECT_EQ(withAngle->getAngleIndex1(), 0u);
        }
    }
}

// Each type measures its angle from a fixed pair of point indices, and the stored angle must equal
// angleOfEdge over that same pair.
TEST(PropertiesRegistry, FixedOrientationEdges)
{
    struct EdgeCase {
        std::vector<ShapeType> types;
        // Indices into the points handed to makeProperties; a pair of 0, 0 is listed as it stands
        // for the types that use it.
        size_t first, second;
    };
    const EdgeCase cases[] = {
        {{Line, Sigma, Polyline, Rect, Square, Cross, LShape, Isosceles_Trapezium, Pentagon, ConcaveFlag, Heptagon,
          SandGlass, QuadArrow, LeftRightTopArrow, SnipCornerRectangle, Polygon, Circle, Ellipse, Heart, OvalCallout,
          OvalCallout_Fusion},
         0, 1},
        {{Radical, LeftSquareBracket, LeftArrow, LeftRightArrow, NotchArrow, LeftArrow_Fusion, LeftRightArrow_Fusion}, 2,
         3},
        {{Star4}, 0, 4},
        {{Chevron, Elongated_Hexagon, Trapezium, RightAngled_Trapezium, RectCallout, ArrowCallout, RectCallout_Fusion},
         1, 2},
        {{ConcaveArrow, Diamond, Arc, Moon}, 0, 2},
        {{Cubic_Bezier_curve, Arrow, DoubleArrow}, 0, 3},
        {{Unknown, Tick, LeftBrace, RightBrace, Donut}, 0, 0},
    };
    const PointFVector points = generalPoints();
    for (const EdgeCase& c : cases) {
        for (ShapeType t : c.types) {
            SCOPED_TRACE(ShapeInfo::nameByType(t));
            const ShapePropertiesPtr made = makeProperties(t, points);
            ASSERT_TRUE(made);
            EXPECT_EQ(made->getAngleIndex0(), c.first);
            EXPECT_EQ(made->getAngleIndex1(), c.second);
            // Exact equality requires the properties to compute the angle with angleOfEdge itself
            // on the unchanged points.
            EXPECT_EQ(made->getAngle(), ShapePropertiesBase::angleOfEdge(points, c.first, c.second));
        }
    }
}

// makePropertiesFromRect and the ShapeInfo rectangle constructor must lay out identical points for
// each listed type. Each expected list gives the points in order, so a rotated start or reversed
// winding fails.
TEST(PropertiesRegistry, RectangleLayouts)
{
    // l = 2, t = 1, r = 14, b = 9: w = 12, h = 8, mx = 8, my = 5.
    const RectF r(2, 1, 14, 9);
    struct LayoutCase {
        std::vector<ShapeType> types;
        // Expected points in the exact order the layout produces them, derived from the edges and
        // offsets noted beside each case.
        PointFVector points;
    };
    const LayoutCase cases[] = {
        {{Rect, Square, Circle, Ellipse, Heart, LeftBrace, RightBrace},
         {PointF(2, 1), PointF(14, 1), PointF(14, 9), PointF(2, 9)}},
        {{LeftSquareBracket}, {PointF(14, 1), PointF(2, 1), PointF(2, 9), PointF(14, 9)}},
        {{Line}, {PointF(2, 1), PointF(14, 9)}},
        {{Angle}, {PointF(14, 1), PointF(2, 9), PointF(14, 9)}},
        {{Tick}, {PointF(2, 1), PointF(8, 9), PointF(14, 1)}},
        {{Triangle, Triangle_Equilateral, Triangle_Isosceles}, {PointF(2, 9), PointF(14, 9), PointF(8, 1)}},
        {{Triangle_RightAngled, Triangle_RightAngled_Isosceles}, {PointF(2, 9), PointF(14, 9), PointF(2, 1)}},
        {{Diamond}, {PointF(2, 5), PointF(8, 1), PointF(14, 5), PointF(8, 9)}},
        // s = min(h/4, w/4) = 2
        {{Parallelogram}, {PointF(4, 1), PointF(14, 1), PointF(12, 9), PointF(2, 9)}},
        {{Trapezium}, {PointF(2, 9), PointF(4, 1), PointF(12, 1), PointF(14, 9)}},
        {{Isosceles_Trapezium}, {PointF(2, 9), PointF(14, 9), PointF(12, 1), PointF(4, 1)}},
        {{RightAngled_Trapezium}, {PointF(2, 9), PointF(2, 1), PointF(12, 1), PointF(14, 9)}},
        // s = min(h/2, w/2) = 4
        {{LShape}, {PointF(2, 1), PointF(6, 1), PointF(6, 5), PointF(14, 5), PointF(14, 9), PointF(2, 9)}},
        {{Chevron}, {PointF(6, 5), PointF(2, 1), PointF(10, 1), PointF(14, 5), PointF(10, 9), PointF(2, 9)}},
        // s = min(h/2, w/4) = 3
        {{Hexagon, Elongated_Hexagon},
         {PointF(2, 5), PointF(5, 1), PointF(11, 1), PointF(14, 5), PointF(11, 9), PointF(5, 9)}},
        // dx = 1, dy = 2/3
        {{Star4},
         {PointF(2, 5), PointF(7, 5 - 2.f / 3), PointF(8, 1), PointF(9, 5 - 2.f / 3), PointF(14, 5),
          PointF(9, 5 + 2.f / 3), PointF(8, 9), PointF(7, 5 + 2.f / 3)}},
        // xa = 5, xb = 11, ya = 3, yb = 7
        {{Cross},
         {PointF(5, 1), PointF(11, 1), PointF(11, 3), PointF(14, 3), PointF(14, 7), PointF(11, 7), PointF(11, 9),
          PointF(5, 9), PointF(5, 7), PointF(2, 7), PointF(2, 3), PointF(5, 3)}},
    };
    // Collects every type given a layout so the second loop can require every other enum value to
    // have none.
    std::set<ShapeType> withLayout;
    for (const LayoutCase& c : cases) {
        for (ShapeType t : c.types) {
            SCOPED_TRACE(ShapeInfo::nameByType(t));
            withLayout.insert(t);
            const ShapePropertiesPtr made = makePropertiesFromRect(t, r);
            ASSERT_TRUE(made);
            EXPECT_EQ(made->getShapeType(), t);
            // The 1e-5 tolerance absorbs float rounding in fractional positions such as 5 - 2/3 in
            // the Star4 layout.
            EXPECT_TRUE(pointsNear(made->getPointsByRef(), c.points, 1e-5f));
            // The ShapeInfo constructor places the same points.
            EXPECT_TRUE(pointsNear(ShapeInfo(t, r).getRecognizedPoints(), c.points, 1e-5f));
        }
    }
    // Every other registered type has no layout.
    for (int v = 0; v <= 108; ++v) {
        const ShapeType t = static_cast<ShapeType>(v);
        if (withLayout.count(t) == 0) {
            // Covers registered types without a layout, such as Pentagon, and unregistered values
            // alike: both paths must yield no properties.
            EXPECT_FALSE(makePropertiesFromRect(t, r)) << v;
            EXPECT_FALSE(ShapeInfo(t, r).getProperties()) << v;
        }
    }
}

// Spot checks on single cases. A Rect fills its rectangle exactly with angle 0. Pentagon has no
// rectangle layout, and Table has no maker at all. A fusion callout keeps its type through the
// angle-taking maker.
TEST(PropertiesRegistry, RectangleOfARect)
{
    const ShapeInfo rect(Rect, RectF(0, 0, 10, 5));
    // Tolerance 0: the corners must be the rectangle's corners bit for bit, clockwise from
    // top-left.
    EXPECT_TRUE(pointsNear(rect.getRecognizedPoints(), {PointF(0, 0), PointF(10, 0), PointF(10, 5), PointF(0, 5)}, 0));
    EXPECT_EQ(rect.angle(), 0.0f);
    EXPECT_TRUE(rectNear(rect.getBounds(), RectF(0, 0, 10, 5), 0));
    EXPECT_FALSE(makePropertiesFromRect(Pentagon, RectF(0, 0, 10, 5)));
    EXPECT_FALSE(makeProperties(Table, generalPoints()));
    EXPECT_EQ(makePropertiesWithAngle(RectCallout_Fusion, generalPoints(), 1.0f)->getShapeType(), RectCallout_Fusion);
    // A Circle placed in a rectangle draws the inscribed ellipse.
    EXPECT_TRUE(rectNear(ShapeInfo(Circle, RectF(0, 0, 10, 5)).getBounds(), RectF(0, 0, 10, 5), 1e-3f));
}

// Every enum value the registry has no entry for, built through each of the three ShapeInfo
// constructors, must carry no properties and answer each query neutrally.
TEST(PropertiesRegistry, UnregisteredTypesAreNeutral)
{
    const PointFVector points = generalPoints();
    for (int v = 0; v <= 108; ++v) {
        const ShapeType t = static_cast<ShapeType>(v);
        if (PropertiesRegistry::instance().find(t))
            continue;
        SCOPED_TRACE(v);
        // Points plus relevance; byAngle takes angle then relevance, and byRect takes a rectangle
        // plus relevance.
        ShapeInfo byPoints(t, points, 0.7f);
        const ShapeInfo byAngle(t, points, 0.3f, 0.6f);
        const ShapeInfo byRect(t, RectF(0, 0, 10, 10), 0.5f);
        // The cast gives the initializer list one element type, since &byPoints is a non-const
        // pointer and the other two are const.
        for (const ShapeInfo* info : {static_cast<const ShapeInfo*>(&byPoints), &byAngle, &byRect}) {
            EXPECT_FALSE(info->getProperties());
            EXPECT_EQ(info->getShapeType(), t);
            // isValid still holds for these shapes even though they have no points.
            EXPECT_TRUE(info->isValid());
            EXPECT_TRUE(info->getRecognizedPoints().empty());
            EXPECT_TRUE(rectNear(info->getBounds(), RectF(), 0));
            EXPECT_TRUE(info->generatePoints(50).empty());
            EXPECT_EQ(info->angle(), 0.0f);
            EXPECT_FALSE(info->isClosedShape());
            EXPECT_FALSE(info->isComplexShape());
            EXPECT_EQ(info->shapeTypeToString(), "");
            // Without properties the matcher rejects even a comparison of a shape with itself.
            EXPECT_THAT(*info, Not(FuzzyEquals(*info)));
        }
        // Relevance lives in ShapeInfo itself, so it survives where everything held by the
        // properties reads as empty or zero.
        EXPECT_EQ(byPoints.getRelevance(), 0.7f);
        EXPECT_EQ(byRect.getRelevance(), 0.5f);
        EXPECT_FALSE(byPoints.adjustToAxis());
        // setAngle and setRecognizedPoints have nothing to act on, which the unchanged zero angle
        // then confirms.
        byPoints.setAngle(1.0f, PointF());
        byPoints.setRecognizedPoints(points);
        EXPECT_EQ(byPoints.angle(), 0.0f);
        EXPECT_FALSE(byPoints.clone().getProperties());
    }
}
