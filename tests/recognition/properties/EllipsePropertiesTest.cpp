#include <gtest/gtest.h>

#include <cmath>

#include "recognition/properties/DonutProperties.h"
#include "recognition/properties/EllipsePropertiesBase.h"

#include "PropertiesTestSupport.h"

using Vek::LineF;
using Vek::LinesFVector;
using Vek::PointF;
using Vek::PointFVector;
using Vek::RectF;
using Vek::VectorPointFVectors;
using namespace Vek::Recognition;
using PropertiesTest::allFinite;
using PropertiesTest::pointsNear;
using PropertiesTest::rectNear;

namespace {

const PointFVector kWide = {PointF(0, 0), PointF(20, 0), PointF(20, 10), PointF(0, 10)};

} // namespace

TEST(EllipsePropertiesBase, PerimeterFromTheCorners)
{
    const EllipsePropertiesBase circle(Circle, {PointF(0, 0), PointF(10, 0), PointF(10, 10), PointF(0, 10)});
    EXPECT_NEAR(circle.getLength(), 10 * 3.14159265f, 1e-4f);
    EXPECT_TRUE(circle.isClosedShape());
    EXPECT_FALSE(circle.isComplexShape());
    // b = 10, a = 5: 4((b - a)² + π a b) / (a + b).
    EXPECT_NEAR(EllipsePropertiesBase(Ellipse, kWide).getLength(), 4 * (25 + 3.1415927f * 50) / 15, 1e-3f);
    // Flat to a segment: twice its length.
    EXPECT_NEAR(EllipsePropertiesBase(Ellipse, {PointF(0, 0), PointF(10, 0), PointF(10, 0), PointF(0, 0)}).getLength(),
                20.0f, 1e-4f);
    EXPECT_EQ(EllipsePropertiesBase(Ellipse, PointFVector(4, PointF(3, 3))).getLength(), 0.0f);
    EXPECT_EQ(EllipsePropertiesBase(Ellipse, {PointF(0, 0), PointF(1, 0), PointF(1, 1)}).getLength(), 0.0f);
}

TEST(EllipsePropertiesBase, DrawsTheClosedEllipse)
{
    const EllipsePropertiesBase ellipse(Ellipse, kWide);
    const VectorPointFVectors corners = ellipse.generatePoints(4);
    ASSERT_EQ(corners.size(), 1u);
    EXPECT_EQ(corners[0], kWide);  // unchanged and not closed

    // Local x runs along p1 -> p2 (downwards here), starting at the bottom middle.
    const VectorPointFVectors five = ellipse.generatePoints(5);
    ASSERT_EQ(five.size(), 1u);
    EXPECT_TRUE(pointsNear(five[0], {PointF(10, 10), PointF(0, 5), PointF(10, 0), PointF(20, 5), PointF(10, 10)}, 1e-4f));
    EXPECT_EQ(five[0].front(), five[0].back());
    EXPECT_TRUE(rectNear(ellipse.getBounds(), RectF(0, 0, 20, 10), 1e-3f));

    // A tilted rectangle: the samples fall on the side midpoints, starting on the
    // side that p1 -> p2 points to.
    const EllipsePropertiesBase tilted(Ellipse, {PointF(0, 0), PointF(10, 10), PointF(5, 15), PointF(-5, 5)});
    const VectorPointFVectors drawn = tilted.generatePoints(5);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_TRUE(pointsNear(drawn[0], {PointF(0, 10), PointF(-2.5f, 2.5f), PointF(5, 5), PointF(7.5f, 12.5f), PointF(0, 10)},
                           1e-4f));
}

TEST(EllipsePropertiesBase, OtherPointCounts)
{
    EXPECT_TRUE(EllipsePropertiesBase(Circle, {PointF(0, 0), PointF(1, 0), PointF(1, 1)}).generatePoints(10).empty());
    // More than four points: drawn as their polyline.
    const EllipsePropertiesBase outline(Ellipse, {PointF(0, 0), PointF(10, 0), PointF(10, 10), PointF(0, 10), PointF(0, 5)});
    EXPECT_FLOAT_EQ(outline.getLength(), 35.0f);
    const VectorPointFVectors drawn = outline.generatePoints(8);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].size(), 8u);
    // All corners equal: no crossing of the diagonals, the drawing collapses onto the point.
    const VectorPointFVectors dot = EllipsePropertiesBase(Circle, PointFVector(4, PointF(3, 4))).generatePoints(9);
    ASSERT_EQ(dot.size(), 1u);
    EXPECT_TRUE(pointsNear(dot[0], PointFVector(9, PointF(3, 4)), 1e-6f));
}

TEST(DonutProperties, OuterThenInnerEllipse)
{
    const PointFVector rings = {PointF(0, 0),  PointF(20, 0),  PointF(20, 20), PointF(0, 20),
                                PointF(5, 5), PointF(15, 5), PointF(15, 15), PointF(5, 15)};
    const DonutProperties donut(Donut, rings);
    EXPECT_TRUE(donut.isClosedShape());
    EXPECT_TRUE(donut.isComplexShape());
    EXPECT_EQ(donut.getLength(), 0.0f);
    EXPECT_TRUE(rectNear(donut.getBounds(), RectF(0, 0, 20, 20), 1e-3f));

    const VectorPointFVectors drawn = donut.generatePoints(9);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_TRUE(pointsNear(drawn[0], EllipsePropertiesBase(Circle, PointFVector(rings.begin(), rings.begin() + 4))
                                         .generatePoints(9)[0],
                           0));
    EXPECT_TRUE(rectNear(Vek::boundsOf(drawn[1]), RectF(5, 5, 15, 15), 1e-3f));
    EXPECT_EQ(drawn[1].front(), drawn[1].back());

    const VectorPointFVectors small = donut.generatePoints(8);
    ASSERT_EQ(small.size(), 1u);
    EXPECT_EQ(small[0], rings);
    // Without both rings nothing is drawn for a real count.
    EXPECT_TRUE(DonutProperties(Donut, PointFVector(rings.begin(), rings.begin() + 6)).generatePoints(20).empty());
    EXPECT_TRUE(allFinite(DonutProperties(Donut, PointFVector(8, PointF(1, 1))).generatePoints(20)[0]));
}
