/*
 * Tests the preprocessing steps on small hand-built signatures: spreading of repeated timestamps,
 * the angle at a middle point, resampling of strokes to an even step that keeps corners, and
 * per-channel standardizing of a whole signature. It also checks that BasePreprocessor gives the
 * same result as the Preprocessor it wraps, and gives nothing without one. Expected points come
 * from the average step, which is a stroke's path length divided by its point count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "signature/Preprocessor.h"
#include "signature/TimestampConditioning.h"
#include "SignatureSamples.h"
#include "TouchPointPrinter.h"

using namespace SignatureSamples;
using Vek::Signature::angleAt;
using Vek::Signature::conditionTimestamps;
using Vek::Signature::Preprocessor;
using Vek::Testing::FuzzyEquals;
using Vek::Testing::PointNear;

namespace {

// Flattens all strokes in order, so runs can be checked across stroke boundaries.
std::vector<double> timesOf(const Sig& s)
{
    std::vector<double> t;
    for (const Stroke& stroke : s)
        for (const TouchPoint& p : stroke)
            t.push_back(p.getTimestamp());
    return t;
}

void expectPoints(const Stroke& stroke, const std::vector<PointF>& expected)
{
    // An ASSERT here only leaves this helper, so a size mismatch skips the point checks but the
    // calling test goes on.
    ASSERT_EQ(stroke.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_THAT(stroke[i].getPoint(), PointNear(expected[i], 1e-5)) << "point " << i;
    }
}

} // namespace

TEST(ConditionTimestamps, SpreadsRunsOverTheFollowingUnit)
{
    // Three points share time 10: they become 10, 10 1/3 and 10 2/3, evenly filling the unit after
    // their value.
    const Sig s = {strokeOf({{0, 0, 10}, {1, 0, 10}, {2, 0, 10}, {3, 0, 11}})};
    const std::vector<double> t = timesOf(conditionTimestamps(s));
    ASSERT_EQ(t.size(), 4u);
    EXPECT_DOUBLE_EQ(t[0], 10.0);
    EXPECT_DOUBLE_EQ(t[1], 10.0 + 1.0 / 3);
    EXPECT_DOUBLE_EQ(t[2], 10.0 + 2.0 / 3);
    EXPECT_DOUBLE_EQ(t[3], 11.0);
}

TEST(ConditionTimestamps, RunsCrossStrokesAndPositionsStay)
{
    // The run of three 5s spans both strokes and fills one unit after 5 (5, 5 1/3, 5 2/3) although
    // the next time is 9; the trailing pair of 9s becomes 9 and 9.5.
    const Sig s = {strokeOf({{0, 0, 5}, {1, 2, 5}}), strokeOf({{3, 4, 5}, {5, 6, 9}, {6, 6, 9}})};
    const Sig c = conditionTimestamps(s);
    const std::vector<double> t = timesOf(c);
    const std::vector<double> expected = {5, 5 + 1.0 / 3, 5 + 2.0 / 3, 9, 9.5};
    ASSERT_EQ(t.size(), expected.size());
    for (size_t i = 0; i < t.size(); ++i)
        EXPECT_DOUBLE_EQ(t[i], expected[i]) << i;
    EXPECT_EQ(c[1][0].getX(), 3.0f);
    EXPECT_EQ(c[1][0].getY(), 4.0f);
    EXPECT_EQ(c[1][0].getPressure(), 0.5f);
    // The input is a value: untouched.
    EXPECT_EQ(s[0][1].getTimestamp(), 5.0);
    EXPECT_TRUE(conditionTimestamps(Sig()).empty());
}

TEST(AngleAt, StraightReversalRightAndDegenerate)
{
    struct Case {
        PointF a, b, c;
        float degrees;
    };
    // The angle at b between the rays to a and to c, in degrees: a straight line gives 180, a
    // reversal gives 0, and for (0,0),(1,0),(2,1) the rays (-1,0) and (1,1) give 135. When b
    // coincides with a or with c, the result is 0.
    const Case cases[] = {
        {{0, 0}, {1, 0}, {2, 0}, 180.0f}, {{0, 0}, {1, 0}, {0, 0}, 0.0f}, {{0, 0}, {1, 0}, {1, 1}, 90.0f},
        {{1, 0}, {1, 0}, {2, 0}, 0.0f},   {{0, 0}, {1, 0}, {1, 0}, 0.0f}, {{0, 0}, {1, 0}, {2, 1}, 135.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(angleAt(c.a, c.b, c.c), c.degrees, 1e-3) << c.a.x << "," << c.b.x << "," << c.c.x << "," << c.c.y;
}

TEST(Resample, EvenLineTakesTheAverageStep)
{
    // Length 9 over 10 points gives step 0.9, so 11 points from 0 to 9, the end included.
    std::vector<Stroke> strokes = {lineStroke(PointF(0, 0), PointF(9, 0), 10)};
    Preprocessor().resample(strokes);
    std::vector<PointF> expected;
    for (int i = 0; i <= 10; ++i)
        expected.emplace_back(0.9f * static_cast<float>(i), 0.0f);
    expectPoints(strokes[0], expected);
}

TEST(Resample, KeepsCorners)
{
    std::vector<Stroke> strokes = {strokeOf({{0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {3, 0, 3}, {3, 1, 4}, {3, 2, 5}, {3, 3, 6}})};
    Preprocessor().resample(strokes);
    // Length 6 over 7 points; stepping restarts at the kept corner (3,0), so each leg gets 0, a,
    // 2a, 3a and then its end.
    const float a = 6.0f / 7.0f;
    expectPoints(strokes[0],
                 {{0, 0}, {a, 0}, {2 * a, 0}, {3 * a, 0}, {3, 0}, {3, a}, {3, 2 * a}, {3, 3 * a}, {3, 3}});
}

TEST(Resample, LongGapIsFilledAndItsEndKeptOnlyAtACorner)
{
    // Average step 2 in both: the gap of 5 is 2.5 steps.
    std::vector<Stroke> straight = {strokeOf({{0, 0, 0}, {5, 0, 1}, {6, 0, 2}})};
    Preprocessor().resample(straight);
    // (5,0) is no corner, so it is replaced by even steps 0, 2, 4, then the end 6.
    expectPoints(straight[0], {{0, 0}, {2, 0}, {4, 0}, {6, 0}});

    std::vector<Stroke> corner = {strokeOf({{0, 0, 0}, {5, 0, 1}, {5, 1, 2}})};
    Preprocessor().resample(corner);
    // Here (5,0) is a corner and is kept; the last leg of length 1 is shorter than one step, so
    // only its end follows.
    expectPoints(corner[0], {{0, 0}, {2, 0}, {4, 0}, {5, 0}, {5, 1}});
    // Interpolated points carry interpolated time and no history.
    EXPECT_NEAR(corner[0][1].getTimestamp(), 0.4, 1e-6);
    EXPECT_EQ(corner[0][1].getHistorySize(), 0u);
}

TEST(Resample, CoincidentPointsCollapseAndSinglePointsStay)
{
    std::vector<Stroke> strokes = {strokeOf({{2, 2, 0}, {2, 2, 1}, {2, 2, 2}}), strokeOf({{7, 7, 3}})};
    Preprocessor().resample(strokes);
    expectPoints(strokes[0], {{2, 2}});
    expectPoints(strokes[1], {{7, 7}});
}

TEST(Preprocess, StandardizesPositionsAndPenChannels)
{
    // Each channel is rescaled separately: in every channel here, the two distinct values map to
    // -1 and 1.
    Sig s = {strokeOf({{0, 0, 0}}), strokeOf({{4, 2, 1}})};
    s[0][0].setPressure(0.2f);
    s[1][0].setPressure(0.6f);
    const auto points = Preprocessor().preprocess(s);
    ASSERT_EQ(points->size(), 2u);
    EXPECT_FLOAT_EQ((*points)[0].getX(), -1.0f);
    EXPECT_FLOAT_EQ((*points)[0].getY(), -1.0f);
    EXPECT_FLOAT_EQ((*points)[1].getX(), 1.0f);
    EXPECT_FLOAT_EQ((*points)[1].getY(), 1.0f);
    EXPECT_FLOAT_EQ((*points)[0].getPressure(), -1.0f);
    EXPECT_FLOAT_EQ((*points)[1].getPressure(), 1.0f);
    // No tilt data stays no tilt data.
    EXPECT_EQ((*points)[0].getTilt(), 0.0f);
    EXPECT_EQ((*points)[1].getOrientation(), 0.0f);
    // The preprocessed points are separate from the input, whose coordinates stay unchanged.
    EXPECT_EQ(s[1][0].getX(), 4.0f);
}

TEST(Preprocess, ConstantChannelsStayZeroInsteadOfDividingByZero)
{
    // A vertical line: x and pressure are constant.
    const Sig s = {lineStroke(PointF(3, 0), PointF(3, 50), 20)};
    const auto points = Preprocessor().preprocess(s);
    ASSERT_FALSE(points->empty());
    for (const TouchPoint& p : *points) {
        EXPECT_EQ(p.getX(), 0.0f);
        EXPECT_EQ(p.getPressure(), 0.0f);
        EXPECT_TRUE(std::isfinite(p.getY()));
    }

    // With a single point every channel is constant, so the point ends up at the origin.
    const Sig single = {strokeOf({{5, 6, 0}})};
    const auto one = Preprocessor().preprocess(single);
    ASSERT_EQ(one->size(), 1u);
    EXPECT_EQ((*one)[0].getX(), 0.0f);
    EXPECT_EQ((*one)[0].getY(), 0.0f);

    EXPECT_TRUE(Preprocessor().preprocess(Sig())->empty());
    EXPECT_TRUE(Preprocessor().preprocess(Sig{Stroke(), Stroke()})->empty());
}

TEST(Preprocess, BaseForwardsToItsImplementation)
{
    const Sig s = cursive();
    // The wrapper must forward to the Preprocessor it wraps; a BasePreprocessor built without one
    // returns no points.
    const Vek::Signature::BasePreprocessor forwarding(new Preprocessor());
    const auto direct = Preprocessor().preprocess(s);
    const auto forwarded = forwarding.preprocess(s);
    ASSERT_EQ(direct->size(), forwarded->size());
    EXPECT_THAT((*direct)[3], FuzzyEquals((*forwarded)[3]));
    EXPECT_TRUE(Vek::Signature::BasePreprocessor().preprocess(s)->empty());
}
