#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ArrowFigures.h"
#include "geometry/Constants.h"
#include "recognition/analysis/arrows/SegmentGathering.h"
#include "recognition/analysis/arrows/SegmentMerging.h"
#include "support/GeometryMatchers.h"

using Vek::LineF;
using Vek::LinesFVector;
using Vek::PointF;
using Vek::toDegrees;
using Vek::toRadians;
using Vek::Recognition::Testing::polar;
using Vek::Testing::LineNear;
using namespace Vek::Recognition::SmartLines;

namespace {

const CompositeArrowsParameters PARAMETERS;

double directionDegrees(const LineF& s)
{
    return toDegrees(std::atan2(double(s.getEndPoint().y) - s.getStartPoint().y,
                                double(s.getEndPoint().x) - s.getStartPoint().x));
}

TEST(SegmentMerging, WeightedJoinLeansOnTheLongerSegment)
{
    // Weight w = exp(−(2 − 1)² / 32) / (4 × 2.5066283) = 0.0966656 for lengths 100 and 50;
    // the line passes through m1 + (1 − w)(m2 − m1) in the longer one's direction and
    // spans the projections of the common bounding box.
    const LineF longer(PointF(0, 0), PointF(100, 0));
    const LineF shorter(PointF(0, 10), PointF(50, 10));
    const LineF expected(PointF(0, 9.033344f), PointF(100, 9.033344f));
    EXPECT_THAT(joinSegments(longer, shorter, false), LineNear(expected, 1e-4));
    EXPECT_THAT(joinSegments(shorter, longer, false), LineNear(expected, 1e-4));
    // On equal lengths the second one leads: w = 1 / (4 × 2.5066283) = 0.0997356.
    EXPECT_THAT(joinSegments(longer, LineF(PointF(0, 10), PointF(100, 10)), false),
                LineNear(LineF(PointF(0, 0.997356f), PointF(100, 0.997356f)), 1e-4));
}

TEST(SegmentMerging, WeightedJoinAcrossTheVertical)
{
    // Directions 80° and −80° (atan of the slopes) are brought together as 80° and 100°.
    const LineF longer(PointF(0, 0), polar(PointF(0, 0), 80, 100));
    const LineF shorter(PointF(20, 0), polar(PointF(20, 0), -80, 50));
    const double w = 0.0966656;
    EXPECT_NEAR(directionDegrees(joinSegments(longer, shorter, false)), (1 - w) * 80 + w * 100, 1e-3);
    // Vertical segments (a run below 0.0001) stay vertical.
    const LineF joined = joinSegments(LineF(PointF(5, 0), PointF(5, 100)), LineF(PointF(5, 120), PointF(5, 160)), false);
    EXPECT_NEAR(joined.getStartPoint().x, 5.0f, 1e-4);
    EXPECT_NEAR(joined.getLength(), 160.0f, 1e-3);
}

TEST(SegmentMerging, JointTouchedJoinRunsBetweenTheFarEnds)
{
    const LineF a(PointF(0, 0), PointF(100, 0));
    const LineF b(polar(PointF(103, 0), 3, 100), PointF(103, 0));
    EXPECT_THAT(joinSegments(a, b, true), LineNear(LineF(PointF(0, 0), b.getStartPoint()), 1e-5));
    // Parallel lines have no crossing: no join.
    EXPECT_FALSE(joinSegments(a, LineF(PointF(0, 5), PointF(100, 5)), true).isValid());
}

TEST(SegmentMerging, ContinuationAcrossASmallGap)
{
    // Two segments of `length` along +x, the second starting `gap` after the first and
    // turned by `turn`: they continue each other when the gap is at most
    // max(0.03 × the mean length, 5) and the angle between them exceeds 130°.
    const struct {
        float length;
        float gap;
        double turn;
        size_t left;
    } cases[] = {
        {100, 4.9f, 2, 1},  {100, 5.1f, 2, 2},    // 0.03 × 100 = 3 < 5
        {300, 8.9f, 2, 1},  {300, 9.1f, 2, 2},    // 0.03 × 300 = 9
        {100, 2, 49, 1},    {100, 2, 51, 2},      // 131° and 129° between them
    };
    for (const auto& c : cases) {
        const PointF start(c.length + c.gap, 0);
        LinesFVector segments{LineF(PointF(0, 0), PointF(c.length, 0)), LineF(start, polar(start, c.turn, c.length))};
        mergeSegments(segments, PARAMETERS);
        EXPECT_EQ(segments.size(), c.left) << c.length << " " << c.gap << " " << c.turn;
    }
}

TEST(SegmentMerging, ThirdSegmentAtTheJointKeepsTheCorner)
{
    const LineF a(PointF(0, 0), PointF(100, 0));
    const PointF start(103, 0);
    const LineF b(start, polar(start, 3, 100));
    LinesFVector plain{a, b};
    mergeSegments(plain, PARAMETERS);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_THAT(plain[0], LineNear(joinSegments(a, b, false), 1e-4));

    // A barb ending within 20 of the joint: the joined segment runs from far end to far end.
    const struct {
        float distance;
        bool corner;
    } cases[] = {{15, true}, {19.9f, true}, {20.1f, false}};
    for (const auto& c : cases) {
        LinesFVector touched{a, b, LineF(PointF(80, 60), PointF(100, c.distance))};
        mergeSegments(touched, PARAMETERS);
        ASSERT_EQ(touched.size(), 2u);
        const LineF expected = c.corner ? LineF(PointF(0, 0), b.getEndPoint()) : joinSegments(a, b, false);
        EXPECT_THAT(touched[0], LineNear(expected, 1e-4)) << c.distance;
    }
}

TEST(SegmentMerging, OverlapJoinsOnlySegmentsLyingOnEachOther)
{
    // The distance limit t × 0.3 × |cos| × 2 / (t + u) stays below 0.3: only segments
    // lying on one line merge.
    LinesFVector doubled{LineF(PointF(0, 0), PointF(100, 0)), LineF(PointF(10, 0), PointF(90, 0))};
    mergeSegments(doubled, PARAMETERS);
    ASSERT_EQ(doubled.size(), 1u);
    EXPECT_THAT(doubled[0], LineNear(LineF(PointF(0, 0), PointF(100, 0)), 1e-3));

    LinesFVector reversed{LineF(PointF(0, 0), PointF(100, 0)), LineF(PointF(100, 0), PointF(40, 0))};
    mergeSegments(reversed, PARAMETERS);
    EXPECT_EQ(reversed.size(), 1u);

    // Two segments of 100 side by side: the distance sum 2 × offset against 0.3.
    const struct {
        float offset;
        size_t left;
    } cases[] = {{0.14f, 1}, {0.16f, 2}, {1, 2}};
    for (const auto& c : cases) {
        LinesFVector offset{LineF(PointF(0, 0), PointF(100, 0)), LineF(PointF(0, c.offset), PointF(100, c.offset))};
        mergeSegments(offset, PARAMETERS);
        EXPECT_EQ(offset.size(), c.left) << c.offset;
    }
}

TEST(SegmentMerging, ZeroLengthAndNonFiniteSegmentsAreDropped)
{
    // A zero length would divide the join weight (ℓ1 / ℓ2) and the overlap tolerance
    // (ln(u / t)) by zero.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    LinesFVector segments{LineF(PointF(10, 0), PointF(10, 0)), LineF(PointF(0, 0), PointF(100, 0)),
                          LineF(PointF(nan, 0), PointF(5, 5)), LineF(PointF(0, inf), PointF(5, 5)), LineF(),
                          LineF(PointF(40, 0), PointF(40, 0))};
    mergeSegments(segments, PARAMETERS);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_THAT(segments[0], LineNear(LineF(PointF(0, 0), PointF(100, 0)), 0));
    for (const LineF& s : segments)
        EXPECT_TRUE(isUsableSegment(s));
}

TEST(SegmentMerging, ManySegmentsEndWithUsableSegmentsOnly)
{
    // A fan of short collinear and crossing pieces: every merge removes a segment.
    LinesFVector segments;
    for (int i = 0; i < 36; ++i)
        segments.push_back(LineF(PointF(float(i * 7 % 50), float(i % 3)), PointF(float(i * 7 % 50 + 9), float(i % 3))));
    mergeSegments(segments, PARAMETERS);
    for (const LineF& s : segments)
        EXPECT_TRUE(isUsableSegment(s));
}

} // namespace
