/*
 * Checks that fuzzyEqual uses an absolute tolerance for both float and double. Also covers PointF
 * validity and its infinite point, distance and closeness, and getFarthestPointIndex over an
 * inclusive index range that does not wrap and keeps the first of equal distances.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/Point.h"
#include "support/GeometryMatchers.h"

using Vek::PointF;
using Vek::PointFVector;
using Vek::Testing::FuzzyEquals;

TEST(FuzzyEqual, ToleranceIsAbsolute)
{
    EXPECT_TRUE(Vek::fuzzyEqual(1.0f, 1.0000001f));
    // A difference of 0.0625 at 1000 fails, so the tolerance does not grow with the size of the
    // values.
    EXPECT_FALSE(Vek::fuzzyEqual(1000.0f, 1000.0625f));
    // For floats the bound lies between 5e-7 and 6e-7; for doubles it lies between 5e-16 and
    // 2e-15.
    EXPECT_TRUE(Vek::fuzzyEqual(0.0f, 5.0e-7f));
    EXPECT_FALSE(Vek::fuzzyEqual(0.0f, 6.0e-7f));
    EXPECT_TRUE(Vek::fuzzyEqual(1.0, 1.0 + 5e-16));
    EXPECT_FALSE(Vek::fuzzyEqual(1.0, 1.0 + 2e-15));
    const float inf = std::numeric_limits<float>::infinity();
    // Equal infinities compare equal, while NaN never does.
    EXPECT_TRUE(Vek::fuzzyEqual(inf, inf));
    EXPECT_FALSE(Vek::fuzzyEqual(std::nanf(""), std::nanf("")));
}

TEST(Point, ValidityAndInfinitePoint)
{
    EXPECT_FALSE(PointF::infinitePoint().isValid());
    // The infinite point's x is FLT_MAX, a finite number, yet isValid still rejects the point.
    EXPECT_FLOAT_EQ(PointF::infinitePoint().x, 3.4028235e38f);
    EXPECT_FALSE(PointF(std::nanf(""), 0).isValid());
    EXPECT_FALSE(PointF(0, std::numeric_limits<float>::infinity()).isValid());
    EXPECT_TRUE(PointF(1, 2).isValid());
    EXPECT_TRUE(PointF().isValid());
    EXPECT_EQ(PointF().x, 0.0f);
}

TEST(Point, DistanceAndCloseness)
{
    EXPECT_FLOAT_EQ(PointF(0, 0).distanceTo(PointF(3, 4)), 5.0f);
    // Closeness is inclusive: a distance of exactly 5 counts as close within 5.
    EXPECT_TRUE(PointF(0, 0).isPointClose(PointF(3, 4), 5.0f));
    EXPECT_FALSE(PointF(0, 0).isPointClose(PointF(3, 4), 4.99f));
    EXPECT_THAT(PointF(1, 1), FuzzyEquals(PointF(1.0000001f, 1)));
}

TEST(Point, FarthestPointIndexDoesNotWrapAndKeepsFirstOnTies)
{
    const PointFVector pts = {{0, 0}, {5, 0}, {1, 0}, {5, 0}, {9, 0}};
    const PointF origin(0, 0);
    // Indices 1 and 3 both lie 5 away, and the first of them wins.
    EXPECT_EQ(origin.getFarthestPointIndex(pts, 0, 3), 1u);
    EXPECT_EQ(origin.getFarthestPointIndex(pts, 2, 4), 4u);
    EXPECT_EQ(origin.getFarthestPointIndex(pts, 0, 0), 0u);
    // All at zero distance: the start index stays.
    const PointFVector same = {{0, 0}, {0, 0}};
    EXPECT_EQ(origin.getFarthestPointIndex(same, 1, 1), 1u);
}
