/*
 * Exercises LineF, a segment from a start point to an end point that also carries the line
 * coefficients A, B and C. The tests cover distances and half planes, zero-length and default
 * lines, crossings, the containment tolerance, extension modes, cyclic farthest-point search,
 * projection and reflection, and how a second segment lies against this one. Degenerate or
 * unmatched cases come back as an infinite point, NaN, infinity or a line whose isValid is false.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/Line.h"
#include "support/GeometryMatchers.h"

using Vek::LineF;
using Vek::PointF;
using Vek::PointFVector;
using Vek::Testing::FuzzyEquals;

TEST(Line, CoefficientsAndDistances)
{
    const LineF l(PointF(0, 0), PointF(2, 0));
    // For (0,0)–(2,0) the coefficients are A = 0, B = 2 and C = 0, so A·x + B·y + C equals 2·y.
    EXPECT_EQ(l.getA(), 0.0f);
    EXPECT_EQ(l.getB(), 2.0f);
    EXPECT_EQ(l.getC(), 0.0f);
    // The signed distance is that raw value, 2·3 = 6, not divided by the length, while the square
    // distance is the true 3² = 9.
    EXPECT_FLOAT_EQ(l.getSignedDistanceToPoint(PointF(1, 3)), 6.0f);
    EXPECT_FLOAT_EQ(l.squareDistanceToLine(PointF(1, 3)), 9.0f);
    EXPECT_FLOAT_EQ(l.getModuleAB(), 2.0f);
    EXPECT_FLOAT_EQ(l.getLength(), 2.0f);
    EXPECT_FLOAT_EQ(l.getSquareLength(), 4.0f);
    EXPECT_THAT(l.getMiddlePoint(), FuzzyEquals(PointF(1, 0)));
    // The half-plane index is the sign of the raw value: +1 on one side, −1 on the other, and 0 on
    // the line even past the end point.
    EXPECT_EQ(l.getHalfPlaneIndex(PointF(1, 1)), 1);
    EXPECT_EQ(l.getHalfPlaneIndex(PointF(1, -1)), -1);
    EXPECT_EQ(l.getHalfPlaneIndex(PointF(7, 0)), 0);
}

TEST(Line, DegenerateAndDefaultLines)
{
    const LineF dot(PointF(1, 1), PointF(1, 1));
    // A zero-length line gives NaN as its line distance and (0,0) as a projection, yet a finite
    // distance to the segment.
    EXPECT_TRUE(std::isnan(dot.squareDistanceToLine(PointF(3, 3))));
    EXPECT_THAT(dot.getPointProjection(PointF(3, 3)), FuzzyEquals(PointF(0, 0)));
    EXPECT_FALSE(dot.isValid());
    EXPECT_THAT(dot.getCrossPoint(LineF(PointF(0, 0), PointF(5, 3))), FuzzyEquals(PointF::infinitePoint()));
    // Mirror through the start point when the direction is null.
    EXPECT_THAT(dot.getPointRelfection(PointF(3, 2)), FuzzyEquals(PointF(-1, 0)));
    // The distance to a single point: 3² + 4² = 25.
    EXPECT_FLOAT_EQ(dot.getSquareDistanceToSegment(PointF(4, 5)), 25.0f);
    EXPECT_EQ(dot.cos(LineF(PointF(0, 0), PointF(1, 0))), 1.0f);
    const LineF none;
    EXPECT_FALSE(none.isValid());
    EXPECT_EQ(none.getA(), 0.0f);
    EXPECT_THAT(none.getStartPoint(), FuzzyEquals(PointF::infinitePoint()));
}

TEST(Line, ParallelAndCrossingLines)
{
    const LineF a(PointF(0, 0), PointF(4, 0));
    const LineF b(PointF(0, 1), PointF(4, 1));
    EXPECT_THAT(a.getCrossPoint(b), FuzzyEquals(PointF::infinitePoint()));
    EXPECT_FALSE(a.hasIntersection(b));
    const LineF c(PointF(2, -1), PointF(2, 1));
    EXPECT_THAT(a.getCrossPoint(c), FuzzyEquals(PointF(2, 0)));
    EXPECT_TRUE(a.hasIntersection(c));
    const LineF d(PointF(6, -1), PointF(6, 1));
    // The lines through a and d cross at (6,0), which is past a's end at 4, so the crossing must
    // lie on the segment.
    EXPECT_FALSE(a.hasIntersection(d));
    EXPECT_NEAR(a.cos(c), 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(a.cos(a.getRevertLine()), -1.0f);
}

TEST(Line, ContainsPointToleranceHasAFloor)
{
    const LineF longLine(PointF(0, 0), PointF(100, 0));
    // A·x + B·y + C = 100·y, tolerance 0.1.
    EXPECT_TRUE(longLine.containsPoint(PointF(50, 0.0009f)));
    // 100 · 0.0011 = 0.11, which exceeds the tolerance of 0.1 (0.001 times the length 100).
    EXPECT_FALSE(longLine.containsPoint(PointF(50, 0.0011f)));
    // Length about 0.00495: 0.001 times it would be 4.95e-6, the floor is 1e-5.
    const LineF shortLine(PointF(0, 0), PointF(0.0035f, 0.0035f));
    EXPECT_TRUE(shortLine.containsPoint(PointF(0.001f, 0.0033f)));   // |e| = 8.05e-6
    EXPECT_FALSE(shortLine.containsPoint(PointF(0.0f, 0.0035f)));    // |e| = 1.2e-5
    // The end ranges allow 0.001 beyond the segment.
    EXPECT_TRUE(longLine.containsPoint(PointF(100.0005f, 0)));
    // A point 0.01 past the end exceeds the 0.001 allowance.
    EXPECT_FALSE(longLine.containsPoint(PointF(100.01f, 0)));
}

TEST(Line, ExtendLineModes)
{
    const LineF l(PointF(0, 0), PointF(4, 0));
    // A mode of 7 gives an invalid line.
    EXPECT_FALSE(l.extendLine(1.5f, 7).isValid());
    const LineF same = l.extendLine(1.0f);
    EXPECT_THAT(same.getStartPoint(), FuzzyEquals(l.getStartPoint()));
    EXPECT_THAT(same.getEndPoint(), FuzzyEquals(l.getEndPoint()));
    // Factor 2 with the default mode doubles the length from 4 to 8 by moving each end out by 2.
    const LineF both = l.extendLine(2.0f);
    EXPECT_THAT(both.getStartPoint(), FuzzyEquals(PointF(-2, 0)));
    EXPECT_THAT(both.getEndPoint(), FuzzyEquals(PointF(6, 0)));
    // Mode 0 puts all of the extra 4 on the start side; mode 1 on the next line puts it on the end
    // side.
    EXPECT_THAT(l.extendLine(2.0f, 0).getStartPoint(), FuzzyEquals(PointF(-4, 0)));
    EXPECT_THAT(l.extendLine(2.0f, 1).getEndPoint(), FuzzyEquals(PointF(8, 0)));
}

TEST(Line, FarthestPointIndexIsCyclic)
{
    PointFVector pts;
    for (int i = 0; i < 8; ++i)
        pts.push_back(PointF(float(i), float(i == 3 ? 50 : i)));
    const LineF axis(PointF(0, 0), PointF(1, 0));
    // Visits 5, 6, 7, 0, 1: the largest |y| among them is at 7.
    EXPECT_EQ(axis.getFarthestPointIndex(pts, 5, 1), 7u);
    EXPECT_EQ(axis.getFarthestPointIndex(pts, 0, 7), 3u);
    // An empty list returns the start index unchanged.
    EXPECT_EQ(axis.getFarthestPointIndex(PointFVector(), 2, 1), 2u);
}

TEST(Line, ProjectionReflectionPerpendicular)
{
    const LineF l(PointF(0, 0), PointF(4, 0));
    EXPECT_THAT(l.getPointProjection(PointF(1, 5)), FuzzyEquals(PointF(1, 0)));
    EXPECT_THAT(l.getPointRelfection(PointF(1, 5)), FuzzyEquals(PointF(1, -5)));
    const PointFVector mirrored = l.getPointsRelfection({PointF(0, 1), PointF(2, -3)});
    ASSERT_EQ(mirrored.size(), 2u);
    EXPECT_THAT(mirrored[1], FuzzyEquals(PointF(2, 3)));
    const LineF perp = l.getPerpendicularLine(PointF(1, 1));
    // The perpendicular through (1,1) ends at (1,5), 4 units along the turned direction, which
    // matches the segment's length.
    EXPECT_THAT(perp.getEndPoint(), FuzzyEquals(PointF(1, 5)));
    EXPECT_FALSE(l.getPerpendicularLine(PointF::infinitePoint()).isValid());
    EXPECT_THAT(l.getParallelLine(PointF(0, 2)).getEndPoint(), FuzzyEquals(PointF(4, 2)));
    EXPECT_FALSE(l.getParallelLine(PointF::infinitePoint()).isValid());
    // The end nearer the given point becomes the start: (5,0) is 1 from (4,0) and 5 from (0,0).
    const LineF directed = l.directLineFromPoint(PointF(5, 0));
    EXPECT_THAT(directed.getStartPoint(), FuzzyEquals(PointF(4, 0)));
    // Both ends are 2 away, and on this tie the original start is kept.
    EXPECT_THAT(l.directLineFromPoint(PointF(2, 0)).getStartPoint(), FuzzyEquals(PointF(0, 0)));
    LineF r = l;
    r.revert();
    EXPECT_THAT(r.getStartPoint(), FuzzyEquals(PointF(4, 0)));
    // Reversing negates the coefficients, so B goes from 4 to −4.
    EXPECT_EQ(r.getB(), -4.0f);
    EXPECT_THAT(r, FuzzyEquals(l.getRevertLine()));
}

TEST(Line, SegmentDistancesAndLocality)
{
    const LineF l(PointF(0, 0), PointF(10, 0));
    EXPECT_FLOAT_EQ(l.getDistanceToSegment(PointF(5, 3)), 3.0f);
    // (13,4) lies past the end (10,0), so the distance is measured to that end: sqrt(3² + 4²) = 5.
    EXPECT_FLOAT_EQ(l.getDistanceToSegment(PointF(13, 4)), 5.0f);
    EXPECT_TRUE(l.isPointLocalToLine(PointF(50, 0.5f), 1.0f));
    EXPECT_FALSE(l.isPointLocalToLine(PointF(5, 1.0f), 1.0f));  // on the border: outside
    EXPECT_TRUE(l.isPointLocalToSegment(PointF(5, 0.5f), 1.0f));
    // isPointLocalToSegment also needs the point near the segment's span, which isPointLocalToLine
    // does not.
    EXPECT_FALSE(l.isPointLocalToSegment(PointF(50, 0.5f), 1.0f));
    EXPECT_TRUE(l.isPointLocalToSegment(PointF(10.5f, 0.5f), 1.0f));
    EXPECT_TRUE(l.isPointOnEnd(PointF(10, 1), 1.0f));
    EXPECT_TRUE(l.isLineContinueLine(LineF(PointF(10, 0.5f), PointF(20, 0)), 1.0f));
}

TEST(Line, DistanceFromSegmentOrdersByDistance)
{
    const LineF l(PointF(0, 0), PointF(10, 0));
    // first is the distance of the other segment's end point (5,3), which is 3; second is that of
    // its start point (2,1), which is 1.
    const Vek::FloatPair d = l.getDistanceFromSegment(LineF(PointF(2, 1), PointF(5, 3)));
    EXPECT_FLOAT_EQ(d.first, 3.0f);
    EXPECT_FLOAT_EQ(d.second, 1.0f);
    const Vek::FloatPair off = l.getDistanceFromSegment(LineF(PointF(20, 1), PointF(5, 2)));
    EXPECT_FLOAT_EQ(off.first, 2.0f);
    // The start point (20,1) projects past the end at 10, so its distance is infinity; the end
    // point (5,2) gives 2.
    EXPECT_TRUE(std::isinf(off.second));
}

TEST(Line, OverlappedSegment)
{
    const LineF l(PointF(0, 0), PointF(10, 0));
    const LineF inside = l.getOverlappedLineSegment(LineF(PointF(2, 1), PointF(6, 1)));
    EXPECT_THAT(inside.getStartPoint(), FuzzyEquals(PointF(2, 0)));
    EXPECT_THAT(inside.getEndPoint(), FuzzyEquals(PointF(6, 0)));
    const LineF partial = l.getOverlappedLineSegment(LineF(PointF(8, 1), PointF(14, 1)));
    EXPECT_THAT(partial.getStartPoint(), FuzzyEquals(PointF(8, 0)));
    EXPECT_THAT(partial.getEndPoint(), FuzzyEquals(PointF(10, 0)));
    // The other segment lies wholly past x = 10, so there is no overlap and the result is invalid.
    EXPECT_FALSE(l.getOverlappedLineSegment(LineF(PointF(12, 1), PointF(14, 1))).isValid());
    EXPECT_FALSE(l.getOverlappedLineSegment(LineF()).isValid());
    const Vek::RectF box = LineF(PointF(3, 1), PointF(0, 4)).getBoundingBox();
    // The box spans the minimum and maximum of the end points on each axis, whatever the direction
    // of the segment.
    EXPECT_THAT(box, FuzzyEquals(Vek::RectF(0, 1, 3, 4)));
}
