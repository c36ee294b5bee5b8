/*
 * Exercises ShapeInfo as built through the properties registry. The tests cover construction
 * before main, defaults and validity, and neutral answers for a type with no maker. They also
 * cover copies that share properties versus clones that do not, exact comparison, and rotation
 * through setAngle. The remaining tests cover axis snapping and translation. Shapes are mostly
 * built on a 10 by 10 square whose centre (5, 5) is the pivot for axis snapping.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/Constants.h"
#include "geometry/ShapeInfo.h"

// A program that links the properties layer makes every ShapeInfo through the
// properties registry, without calling anything first, even before main.

using namespace Vek;
using namespace Vek::Recognition;

namespace {

const float kPi = PI_F;

// Clockwise on screen from the origin; centroid (5, 5).
PointFVector square()
{
    return {PointF(0, 0), PointF(10, 0), PointF(10, 10), PointF(0, 10)};
}

// Made during static initialization, in whatever order the units are initialized.
const ShapeInfo kMadeBeforeMain(Line, RectF(2, 3, 6, 9));

} // namespace

TEST(RegistryPropertiesFactory, ShapesMadeBeforeMainHaveTheirProperties)
{
    // Two points show the Line rectangle layout ran during static initialization.
    EXPECT_EQ(kMadeBeforeMain.getRecognizedPoints().size(), 2u);
}

TEST(ShapeInfo, ValidityAndDefaults)
{
    // A default ShapeInfo is invalid, typed Unknown with relevance 0, and still names itself
    // "Unknown".
    const ShapeInfo none;
    EXPECT_FALSE(none.isValid());
    EXPECT_EQ(none.getShapeType(), Unknown);
    EXPECT_EQ(none.getRelevance(), 0.0f);
    EXPECT_EQ(none.shapeTypeToString(), "Unknown");
    // One point is enough to make a shape valid; relevance falls back to
    // ShapeInfo::DefaultRelevance when omitted.
    const ShapeInfo one(Unknown, PointFVector{PointF(1, 2)});
    EXPECT_TRUE(one.isValid());
    EXPECT_EQ(one.getRelevance(), ShapeInfo::DefaultRelevance);
    const ShapeInfo line(Line, PointFVector{PointF(0, 0), PointF(0, 5)}, 0.5f);
    // The edge from (0, 0) to (0, 5) runs straight along +y, giving atan2(5, 0) = pi/2.
    EXPECT_NEAR(line.angle(), kPi / 2, 1e-6);
    EXPECT_TRUE(line.getBounds().compare(RectF(0, 0, 0, 5)));
    const ShapeInfo fromRect(Line, RectF(2, 3, 6, 9));
    ASSERT_EQ(fromRect.getRecognizedPoints().size(), 2u);
    // The rectangle layout for Line joins top-left to bottom-right, so the second point is (6, 9).
    EXPECT_TRUE(fromRect.getRecognizedPoints()[1].compare(PointF(6, 9)));
    // The four-argument constructor takes angle then relevance, and the given angle is stored, not
    // measured from the square.
    const ShapeInfo withAngle(Polyline, square(), 0.3f, 0.7f);
    EXPECT_FLOAT_EQ(withAngle.angle(), 0.3f);
    EXPECT_FLOAT_EQ(withAngle.getRelevance(), 0.7f);
}

// Types the registry has no maker for (Table) leave the
// properties empty: every member answers neutrally.
TEST(ShapeInfo, WithoutPropertiesEverythingIsNeutral)
{
    const ShapeType noMaker = Table;
    ShapeInfo s(noMaker, square(), 0.4f);
    EXPECT_EQ(s.getShapeType(), noMaker);
    EXPECT_TRUE(s.isValid());
    EXPECT_TRUE(s.getRecognizedPoints().empty());
    EXPECT_TRUE(s.getRecognizedPointsByRef().empty());
    s.getRecognizedPointsByRef().push_back(PointF(1, 1));  // writes go nowhere
    EXPECT_TRUE(s.getRecognizedPointsByRef().empty());
    s.setRecognizedPoints(square());
    EXPECT_TRUE(s.getRecognizedPoints().empty());
    // Relevance is kept by ShapeInfo outside the properties, so it still updates.
    s.setRelevance(0.9f);
    EXPECT_FLOAT_EQ(s.getRelevance(), 0.9f);
    // setAngle has no properties to rotate, so the angle stays 0.
    s.setAngle(1.0f, PointF());
    EXPECT_EQ(s.angle(), 0.0f);
    EXPECT_FALSE(s.adjustToAxis());
    EXPECT_FALSE(s.isClosedShape());
    EXPECT_FALSE(s.isComplexShape());
    EXPECT_EQ(s.shapeTypeToString(), "");
    EXPECT_TRUE(s.generatePoints(10).empty());
    EXPECT_TRUE(s.getBounds().compare(RectF()));
    // compare fails even against the same object when there are no properties.
    EXPECT_FALSE(s.compare(s));
    const ShapeInfo c = s.clone();
    EXPECT_EQ(c.getShapeType(), noMaker);
    // The rectangle constructor also yields no points for a type without a maker.
    EXPECT_TRUE(ShapeInfo(noMaker, RectF(0, 0, 1, 1)).getRecognizedPoints().empty());
}

// A copy shares the original's properties, so geometry changed through the copy shows in the
// original. A clone owns its own properties and drops the trace. Assignment shares like the copy
// constructor, but relevance stays per object.
TEST(ShapeInfo, CopiesShareClonesCopy)
{
    ShapeInfo original(Polyline, square(), 0.5f);
    original.setTrace("drawn by hand");
    ShapeInfo copy(original);
    EXPECT_EQ(copy.getTrace(), "drawn by hand");
    // Turning by pi about (5, 5) sends each point (x, y) to (10 - x, 10 - y); point 0 moves from
    // (0, 0) to (10, 10) in both objects.
    copy.setAngle(copy.angle() + kPi, PointF(5, 5));
    EXPECT_NEAR(original.getRecognizedPoints()[0].x, 10.0f, 1e-4);  // moved through the copy

    ShapeInfo cloned = original.clone();
    // The trace string is copied by the copy constructor but not by clone.
    EXPECT_EQ(cloned.getTrace(), "");
    EXPECT_TRUE(cloned.compare(original));
    cloned.setAngle(cloned.angle() + 1.0f, PointF(0, 0));
    // After the clone turns, the two differ, so the clone's points are its own.
    EXPECT_FALSE(cloned.compare(original));

    ShapeInfo assigned;
    assigned = original;
    EXPECT_TRUE(assigned.compare(original));
    assigned.setRelevance(0.25f);
    EXPECT_FLOAT_EQ(original.getRelevance(), 0.5f);  // the record itself is not shared
}

// compare needs relevance to match exactly and the shape type to match; points are compared with a
// tolerance.
TEST(ShapeInfo, CompareIsExactOnRelevance)
{
    const ShapeInfo a(Polyline, square(), 0.5f);
    // 0.5000001f is a different float from 0.5f, two steps of float precision above it, so exact
    // comparison tells them apart.
    const ShapeInfo b(Polyline, square(), 0.5000001f);
    EXPECT_FALSE(a.compare(b));
    const ShapeInfo c(Polyline, square(), 0.5f);
    EXPECT_TRUE(a.compare(c));
    PointFVector moved = square();
    moved[2].x += 1e-7f;  // within the point tolerance
    EXPECT_TRUE(a.compare(ShapeInfo(Polyline, moved, 0.5f)));
    EXPECT_FALSE(a.compare(ShapeInfo(Line, square(), 0.5f)));
}

TEST(ShapeInfo, SetAngle)
{
    // Built with angle 0 and relevance 1.
    ShapeInfo s(Unknown, square(), 0.0f, 1.0f);
    const PointFVector before = s.getRecognizedPoints();
    s.setAngle(s.angle(), PointF(3, 3));
    // Setting the current angle again must leave the points bit-identical.
    EXPECT_EQ(s.getRecognizedPoints()[1].x, before[1].x);
    s.setAngle(s.angle() + kPi, PointF(3, 3));
    for (size_t i = 0; i < before.size(); ++i) {
        // A half turn about (3, 3) maps (x, y) to (6 - x, 6 - y); for example (10, 0) goes to (-4,
        // 6).
        EXPECT_NEAR(s.getRecognizedPoints()[i].x, 6 - before[i].x, 1e-4);
        EXPECT_NEAR(s.getRecognizedPoints()[i].y, 6 - before[i].y, 1e-4);
    }
    EXPECT_FLOAT_EQ(s.angle(), kPi);
}

// One axis-snapping case. angle is set at construction, and adjusted is the expected result of
// adjustToAxis.
struct AxisCase {
    float angle;
    bool adjusted;
    float rotation;  // applied about the centroid when adjusted
};

class AdjustToAxis : public ::testing::TestWithParam<AxisCase> {};

// When snapped, the angle must read 0 and the points must match the square turned by rotation
// about (5, 5). Otherwise both the angle and the points stay untouched.
TEST_P(AdjustToAxis, SnapsToTheFirstAxisWithinTolerance)
{
    const AxisCase c = GetParam();
    ShapeInfo s(Unknown, square(), c.angle, 1.0f);
    const bool result = s.adjustToAxis();
    EXPECT_EQ(result, c.adjusted);
    if (!c.adjusted) {
        EXPECT_FLOAT_EQ(s.angle(), c.angle);
        EXPECT_EQ(s.getRecognizedPoints()[1].x, 10.0f);
        return;
    }
    EXPECT_EQ(s.angle(), 0.0f);
    PointFVector expected = square();
    ShapePropertiesBase::rotatePoints(expected, PointF(5, 5), c.rotation);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(s.getRecognizedPoints()[i].x, expected[i].x, 1e-4);
        EXPECT_NEAR(s.getRecognizedPoints()[i].y, expected[i].y, 1e-4);
    }
}

// 0.2 snaps back by -0.2, while 0.3 lies outside the snapping range. 0 is already on an axis, so
// it reports no adjustment. 6.2 snaps forward to 2*pi, about +0.083, and 1.6 snaps to pi/2, about
// -0.029.
INSTANTIATE_TEST_SUITE_P(Cases, AdjustToAxis,
                         ::testing::Values(AxisCase{0.2f, true, -0.2f}, AxisCase{0.3f, false, 0},
                                           AxisCase{0.0f, false, 0},
                                           AxisCase{6.2f, true, float(TWO_PI - 6.2f)},
                                           AxisCase{1.6f, true, float(HALF_PI - 1.6f)}));

TEST(ShapeInfo, TranslateIgnoresTinyMoves)
{
    ShapeInfo s(Polyline, square());
    // A 1e-8 shift must leave the coordinate exactly 10.
    s.getProperties()->translate(0, 1e-8f);
    EXPECT_EQ(s.getRecognizedPoints()[2].y, 10.0f);
    s.getProperties()->translate(1, 0);
    // A whole unit shift moves point 2 from x = 10 to x = 11.
    EXPECT_EQ(s.getRecognizedPoints()[2].x, 11.0f);
}
