/*
 * Checks RectF through gtest: constructors that order their corners, normalize, validity, overlap,
 * point containment, mergeBounds, extendBounds and boundsOf, with FuzzyEquals comparing whole
 * rectangles.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/Rect.h"
#include "support/GeometryMatchers.h"

using Vek::PointF;
using Vek::RectF;
using Vek::Testing::FuzzyEquals;

TEST(Rect, ConstructorsNormalize)
{
    const RectF r(5, 5, 1, 1);
    EXPECT_EQ(r.left, 1.0f);
    EXPECT_EQ(r.top, 1.0f);
    EXPECT_EQ(r.right, 5.0f);
    EXPECT_EQ(r.bottom, 5.0f);
    EXPECT_THAT(RectF(PointF(4, 0), PointF(0, 3)), FuzzyEquals(RectF(0, 0, 4, 3)));
    EXPECT_THAT(RectF::makeRect(3, 9, 1, 2), FuzzyEquals(RectF(1, 2, 3, 9)));
    EXPECT_FLOAT_EQ(r.getWidth(), 4.0f);
    EXPECT_FLOAT_EQ(r.getHeight(), 4.0f);
    // Only left is set to 3, so right stays below it; normalize swaps them to 0 and 3 and returns
    // false, and a second call on the now ordered rectangle returns true.
    RectF bad;
    bad.left = 3;
    EXPECT_FALSE(bad.normalize());
    EXPECT_EQ(bad.left, 0.0f);
    EXPECT_EQ(bad.right, 3.0f);
    EXPECT_TRUE(bad.normalize());
}

TEST(Rect, ValidityOverlapAndContainment)
{
    EXPECT_FALSE(RectF(0, 0, 0, 0).isValid());
    EXPECT_FALSE(RectF(0, 0, 5, 0).isValid());
    EXPECT_TRUE(RectF(0, 0, 1, 1).isValid());
    // Overlap needs shared area, so touching along x = 1 is not enough, while containsPoint counts
    // the right-bottom corner (1, 1) as inside.
    EXPECT_FALSE(RectF(0, 0, 1, 1).areOverlap(RectF(1, 0, 2, 1)));  // shared edge
    EXPECT_TRUE(RectF(0, 0, 1, 1).areOverlap(RectF(0.5f, 0.5f, 2, 2)));
    EXPECT_TRUE(RectF(0, 0, 1, 1).containsPoint(PointF(1, 1)));
    EXPECT_FALSE(RectF(0, 0, 1, 1).containsPoint(PointF(1.01f, 1)));
}

TEST(Rect, MergeAndExtend)
{
    EXPECT_THAT(RectF(0, 0, 1, 1).mergeBounds(RectF(3, -2, 4, 0)), FuzzyEquals(RectF(0, -2, 4, 1)));
    EXPECT_THAT(RectF(0, 0, 2, 2).extendBounds(1), FuzzyEquals(RectF(-1, -1, 3, 3)));
    EXPECT_THAT(RectF(0, 0, 2, 2).extendBounds(-1), FuzzyEquals(RectF()));  // collapses
    EXPECT_THAT(RectF(0, 0, 2, 4).extendBounds(-0.5f), FuzzyEquals(RectF(0.5f, 0.5f, 1.5f, 3.5f)));
}

TEST(Rect, BoundsOfSkipsNonFinitePoints)
{
    // A point with any NaN coordinate is dropped, so only (2, 3) and (−1, 5) set the bounds; no
    // usable points give the default rectangle.
    const float nan = std::nanf("");
    EXPECT_THAT(Vek::boundsOf(Vek::PointFVector{}), FuzzyEquals(RectF()));
    EXPECT_THAT(Vek::boundsOf(Vek::PointFVector{PointF(nan, 1), PointF(2, 3), PointF(-1, 5)}),
                FuzzyEquals(RectF(-1, 3, 2, 5)));
    EXPECT_THAT(Vek::boundsOf(Vek::PointFVector{PointF(nan, nan)}), FuzzyEquals(RectF()));
}
