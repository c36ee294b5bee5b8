/*
 * Tests PolylineProperties and ClosedPolygonProperties. For open polylines it covers arc-length
 * resampling and the limits on the sample count: a non-positive count gives nothing, and INT_MAX
 * is capped at MAX_SAMPLE_COUNT. It also covers how a NaN point affects length, bounds and
 * drawing. For closed polygons it covers perimeter, bounds and closed resampling, where the first
 * point comes back at the end; too few or all-equal points give zero length and no drawing.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "recognition/properties/ClosedPolygonProperties.h"
#include "recognition/properties/PolylineProperties.h"
#include "recognition/properties/PropertiesRegistry.h"
#include "recognition/properties/SampleCount.h"

#include "PropertiesTestSupport.h"

using Vek::LineF;
using Vek::LinesFVector;
using Vek::PointF;
using Vek::PointFVector;
using Vek::RectF;
using Vek::VectorPointFVectors;
using namespace Vek::Recognition;
using PropertiesTest::pointsNear;
using PropertiesTest::rectNear;

namespace {

const PointFVector kSquare = {PointF(0, 0), PointF(10, 0), PointF(10, 10), PointF(0, 10)};

} // namespace

TEST(PolylineProperties, ResamplesByArcLength)
{
    const PolylineProperties corner(Polyline, {PointF(0, 0), PointF(10, 0), PointF(10, 10)});
    const VectorPointFVectors five = corner.generatePoints(5);
    ASSERT_EQ(five.size(), 1u);
    // The length is 20, so five samples fall 5 units apart and the corner vertex (10, 0) is one of
    // them.
    EXPECT_TRUE(pointsNear(five[0], {PointF(0, 0), PointF(5, 0), PointF(10, 0), PointF(10, 5), PointF(10, 10)}, 1e-5f));

    // The short first segment gets no step, so its end vertex is dropped.
    const PolylineProperties skewed(Polyline, {PointF(0, 0), PointF(1, 0), PointF(100, 0)});
    const VectorPointFVectors four = skewed.generatePoints(4);
    ASSERT_EQ(four.size(), 1u);
    // The total length is 100; the expected points show where the samples fall once the length-1
    // first segment is stepped over.
    EXPECT_TRUE(pointsNear(four[0], {PointF(0, 0), PointF(34, 0), PointF(67, 0), PointF(100, 0)}, 1e-4f));

    // 10 along x plus 10 along y.
    EXPECT_FLOAT_EQ(corner.getLength(), 20.0f);
    EXPECT_TRUE(rectNear(corner.getBounds(), RectF(0, 0, 10, 10), 0));
    EXPECT_FALSE(corner.isClosedShape());
    EXPECT_FALSE(corner.isComplexShape());
}

TEST(PolylineProperties, CountsOutsideTheUsefulRange)
{
    const PolylineProperties line(Line, {PointF(0, 0), PointF(10, 0)});
    EXPECT_TRUE(line.generatePoints(0).empty());
    EXPECT_TRUE(line.generatePoints(-7).empty());
    // An absurd count is capped instead of exhausting memory.
    const VectorPointFVectors huge = line.generatePoints(INT_MAX);
    ASSERT_EQ(huge.size(), 1u);
    EXPECT_EQ(huge[0].size(), static_cast<size_t>(MAX_SAMPLE_COUNT));
    EXPECT_EQ(huge[0].back(), PointF(10, 0));
}

TEST(PolylineProperties, NonFinitePointsGiveNeutralLengthAndBounds)
{
    const float nan = std::nanf("");
    const PolylineProperties broken(Polyline, {PointF(nan, 0), PointF(3, 4), PointF(6, 8)});
    // One NaN point makes the length 0 rather than NaN, and the drawing comes back empty.
    EXPECT_EQ(broken.getLength(), 0.0f);
    // The box of the finite points; a NaN in front no longer spoils it.
    EXPECT_TRUE(rectNear(broken.getBounds(), RectF(3, 4, 6, 8), 0));
    EXPECT_TRUE(broken.generatePoints(10).empty());
    const PolylineProperties allNan(Polyline, {PointF(nan, nan)});
    // No finite point at all falls back to a default RectF.
    EXPECT_TRUE(rectNear(allNan.getBounds(), RectF(), 0));
}

TEST(ClosedPolygonProperties, PerimeterBoundsAndClosedResampling)
{
    const ClosedPolygonProperties square(Rect, kSquare);
    EXPECT_TRUE(square.isClosedShape());
    EXPECT_FALSE(square.isComplexShape());
    // Four sides of 10, the closing side (0, 10) -> (0, 0) included.
    EXPECT_FLOAT_EQ(square.getLength(), 40.0f);
    EXPECT_TRUE(rectNear(square.getBounds(), RectF(0, 0, 10, 10), 0));

    // Nine samples on a perimeter of 40 fall 5 units apart, the ninth closing back on (0, 0).
    const VectorPointFVectors nine = square.generatePoints(9);
    ASSERT_EQ(nine.size(), 1u);
    EXPECT_TRUE(pointsNear(nine[0],
                           {PointF(0, 0), PointF(5, 0), PointF(10, 0), PointF(10, 5), PointF(10, 10), PointF(5, 10),
                            PointF(0, 10), PointF(0, 5), PointF(0, 0)},
                           1e-5f));
    const VectorPointFVectors many = square.generatePoints(101);
    ASSERT_EQ(many.size(), 1u);
    // The count is met exactly, and the first point is repeated as the last.
    EXPECT_EQ(many[0].size(), 101u);
    EXPECT_EQ(many[0].front(), many[0].back());
}

TEST(ClosedPolygonProperties, SmallCountsAndShortLists)
{
    // Enough points already: the closed list itself.
    const ClosedPolygonProperties triangle(Triangle, {PointF(0, 0), PointF(4, 0), PointF(0, 3)});
    const VectorPointFVectors three = triangle.generatePoints(3);
    ASSERT_EQ(three.size(), 1u);
    // With a count no larger than the point count, the points come back unchanged with p0 appended
    // to close the outline; the perimeter is 4 + 5 + 3 = 12.
    EXPECT_TRUE(pointsNear(three[0], {PointF(0, 0), PointF(4, 0), PointF(0, 3), PointF(0, 0)}, 0));
    EXPECT_FLOAT_EQ(triangle.getLength(), 12.0f);

    // Two points enclose nothing: zero perimeter and no drawing.
    const ClosedPolygonProperties twoPoints(Rect, {PointF(0, 0), PointF(4, 0)});
    EXPECT_EQ(twoPoints.getLength(), 0.0f);
    EXPECT_TRUE(twoPoints.generatePoints(10).empty());
    // Four equal points have zero perimeter, so nothing is drawn either.
    const ClosedPolygonProperties collapsed(Rect, PointFVector(4, PointF(2, 2)));
    EXPECT_EQ(collapsed.getLength(), 0.0f);
    EXPECT_TRUE(collapsed.generatePoints(10).empty());
}
