/*
 * Checks behaviour that the properties classes share, using the ordinary shapes from samples(). It
 * checks that clone is deep while copying a ShapeInfo shares its properties. It checks that
 * adjustToAxis snaps a slightly tilted shape back to its upright points and bounds, but leaves a
 * steeper one alone. It also checks that setAngle turns the drawing exactly as rotatePoints turns
 * the upright drawing, with the length unchanged. centroidOf supplies the pivot for tilting, and
 * rotated wraps the in-place rotation so the tests can compare copies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <typeindex>
#include <typeinfo>

#include "geometry/ShapeInfo.h"
#include "recognition/properties/PropertiesRegistry.h"

#include "PropertiesTestSupport.h"

using Vek::PointF;
using Vek::PointFVector;
using Vek::RectF;
using Vek::VectorPointFVectors;
using namespace Vek::Recognition;
using PropertiesTest::pointsNear;
using PropertiesTest::rectNear;

namespace {

// A type together with its points as given at angle 0.
struct FamilySample {
    ShapeType type;
    PointFVector points;
};

// One ordinary shape of every properties class, drawn at angle 0.
const std::vector<FamilySample>& samples()
{
    // Function-local static built on the first call; the returned reference stays valid for the
    // rest of the run.
    static const std::vector<FamilySample> kSamples = {
        {Polyline, {PointF(0, 0), PointF(10, 0), PointF(10, 10)}},
        {Rect, {PointF(0, 0), PointF(20, 0), PointF(20, 10), PointF(0, 10)}},
        {Arrow, {PointF(20, 5), PointF(15, 0), PointF(15, 10), PointF(0, 5)}},
        {DoubleArrow, {PointF(20, 5), PointF(15, 0), PointF(15, 10), PointF(0, 5), PointF(5, 0), PointF(5, 10)}},
        {Arc, {PointF(10, 0), PointF(0, 10), PointF(-10, 0), PointF(0, 0)}},
        {LeftBrace, {PointF(0, 0), PointF(10, 0), PointF(10, 20), PointF(0, 20)}},
        {Ellipse, {PointF(0, 0), PointF(20, 0), PointF(20, 10), PointF(0, 10)}},
        {Moon, {PointF(0, -10), PointF(10, 0), PointF(0, 10), PointF(5, 0), PointF(0, 0), PointF(-7.5f, 0)}},
        {Heart, {PointF(0, 0), PointF(32, 0), PointF(32, 22), PointF(0, 22)}},
        {Donut, {PointF(0, 0), PointF(20, 0), PointF(20, 20), PointF(0, 20), PointF(5, 5), PointF(15, 5), PointF(15, 15),
                 PointF(5, 15)}},
        {OvalCallout, {PointF(0, 0), PointF(20, 0), PointF(20, 10), PointF(0, 10), PointF(15, 9.33f), PointF(5, 9.33f),
                       PointF(10, 20)}},
        {Cubic_Bezier_curve, {PointF(0, 0), PointF(0, 10), PointF(10, 10), PointF(10, 0)}},
    };
    return kSamples;
}

std::type_index classOf(const ShapePropertiesPtr& p)
{
    // Binding the pointee to a reference makes typeid report the dynamic, most derived class
    // rather than the smart pointer's type.
    const ShapePropertiesBase& object = *p;
    return typeid(object);
}

PointF centroidOf(const PointFVector& points)
{
    PointF c;
    for (const PointF& p : points)
        c += p;
    // Plain mean of the points; the samples are never empty, so the division is by at least 3.
    return c / float(points.size());
}

PointFVector rotated(PointFVector points, const PointF& centre, double angle)
{
    // rotatePoints works in place, so the by-value copy is turned and returned while the caller's
    // list stays as it was.
    ShapePropertiesBase::rotatePoints(points, centre, angle);
    return points;
}

} // namespace

TEST(PropertiesFamilies, CloneIsDeepAndACopyShares)
{
    for (const FamilySample& s : samples()) {
        SCOPED_TRACE(ShapeInfo::nameByType(s.type));
        const ShapePropertiesPtr original = makeProperties(s.type, s.points);
        ASSERT_TRUE(original);
        const ShapePropertiesPtr copy = original->clone();
        ASSERT_TRUE(copy);
        EXPECT_NE(copy.get(), original.get());
        EXPECT_EQ(classOf(copy), classOf(original));
        EXPECT_TRUE(copy->isEqual(*original));
        EXPECT_EQ(copy->getAngle(), original->getAngle());
        EXPECT_EQ(copy->getAngleIndex0(), original->getAngleIndex0());
        EXPECT_EQ(copy->getAngleIndex1(), original->getAngleIndex1());
        EXPECT_EQ(copy->isClosedShape(), original->isClosedShape());
        EXPECT_EQ(copy->isComplexShape(), original->isComplexShape());
        // Moving the clone must leave the original's points exactly as given, which is what makes
        // the clone deep.
        copy->translate(5, 5);
        EXPECT_EQ(original->getPointsByRef(), s.points);

        ShapeInfo info(s.type, s.points);
        const float angle = info.angle();
        // A plain copy shares properties: setAngle on shared changes info's angle and points,
        // while the clone keeps the original points and angle.
        ShapeInfo shared(info);
        const ShapeInfo deep = info.clone();
        shared.setAngle(1.0f, PointF());
        EXPECT_FLOAT_EQ(info.angle(), 1.0f);
        EXPECT_TRUE(pointsNear(info.getRecognizedPoints(), shared.getRecognizedPoints(), 0));
        EXPECT_TRUE(pointsNear(deep.getRecognizedPoints(), s.points, 0));
        EXPECT_EQ(deep.angle(), angle);
    }
}

TEST(PropertiesFamilies, AdjustToAxisRestoresTheUprightShape)
{
    for (const FamilySample& s : samples()) {
        SCOPED_TRACE(ShapeInfo::nameByType(s.type));
        // The reference shape is built upright; its bounds are what the snapped shape must
        // reproduce.
        const ShapeInfo upright(s.type, s.points, 0.0f, 1.0f);
        // The points are tilted by 0.2 radians about their own centroid and passed with that
        // angle, so undoing the tilt restores s.points.
        const PointFVector tilted = rotated(s.points, centroidOf(s.points), 0.2);
        ShapeInfo info(s.type, tilted, 0.2f, 1.0f);
        EXPECT_TRUE(info.adjustToAxis());
        EXPECT_EQ(info.angle(), 0.0f);
        EXPECT_TRUE(pointsNear(info.getRecognizedPoints(), s.points, 1e-4f));
        EXPECT_TRUE(rectNear(info.getBounds(), upright.getBounds(), 1e-3f));

        // Beyond the tolerance nothing moves.
        ShapeInfo steep(s.type, tilted, 0.3f, 1.0f);
        EXPECT_FALSE(steep.adjustToAxis());
        // Zero tolerance: a refused snap must not touch a single coordinate.
        EXPECT_TRUE(pointsNear(steep.getRecognizedPoints(), tilted, 0));
    }
}

TEST(PropertiesFamilies, TurningTheShapeTurnsItsDrawing)
{
    const double turn = 0.7;
    for (const FamilySample& s : samples()) {
        SCOPED_TRACE(ShapeInfo::nameByType(s.type));
        const ShapeInfo upright(s.type, s.points, 0.0f, 1.0f);
        ShapeInfo turned(s.type, s.points, 0.0f, 1.0f);
        // The pivot (3, 4) is not the shape's centre, so an error in the pivot would show up as an
        // offset of the whole drawing.
        turned.setAngle(float(turn), PointF(3, 4));
        const VectorPointFVectors expected = upright.generatePoints(25);
        const VectorPointFVectors drawn = turned.generatePoints(25);
        ASSERT_FALSE(expected.empty());
        ASSERT_EQ(drawn.size(), expected.size());
        for (size_t i = 0; i < drawn.size(); ++i)
            EXPECT_TRUE(pointsNear(drawn[i], rotated(expected[i], PointF(3, 4), turn), 2e-3f)) << i;
        // A rigid turn must not change the length.
        EXPECT_NEAR(turned.getProperties()->getLength(), upright.getProperties()->getLength(), 1e-3f);
    }
}
