#include <gtest/gtest.h>

#include <cmath>

#include "recognition/algorithms/ClosingLoopTrim.h"
#include "recognition/algorithms/Resampling.h"
#include "support/FigureGenerator.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::RecognitionAlgorithms;
using Vek::Testing::DrawStyle;
using Vek::Testing::FigureGenerator;
using Vek::Testing::FuzzyEquals;
using Vek::Testing::PointNear;
using Vek::Testing::PointsNear;

namespace {

const float kPi = 3.14159265f;

TEST(ClosingLoopTrimTest, CircleWithOvershootIsTrimmed)
{
    // Starts outside the circle, cuts inwards across it, goes round once and runs
    // on past the start, crossing the lead-in.
    PointFVector stroke;
    for (int i = 0; i <= 400; ++i) {
        const float a = (2 * kPi + 0.3f) * i / 400;
        const float r = a < 0.3f ? 106 - 40 * a : (a < 0.6f ? 94 + 20 * (a - 0.3f) : 100);
        stroke.push_back(PointF(300 + r * std::cos(a), 300 + r * std::sin(a)));
    }
    const PointFVector trimmed = trimClosingLoop(stroke, 0.9f);
    ASSERT_LT(trimmed.size(), stroke.size());
    EXPECT_THAT(trimmed.front(), FuzzyEquals(trimmed.back()));
    const float total = polylineLength(stroke);
    EXPECT_GT(polylineLength(trimmed), 0.9f * total);
    EXPECT_LT(polylineLength(trimmed), total);
    // The crossing lies on the circle, where the tail meets the lead-in.
    EXPECT_NEAR(std::hypot(trimmed.front().x - 300, trimmed.front().y - 300), 100, 0.5f);
    // With a ratio above the loop's share the stroke stays as it is.
    EXPECT_EQ(trimClosingLoop(stroke, 0.99f).size(), stroke.size());
}

// A figure eight with loops of sizes a (drawn first) and b, starting a little before
// the centre so that the second pass through the centre crosses the first.
PointFVector figureEight(float a, float b)
{
    PointFVector p;
    for (int i = 0; i <= 600; ++i) {
        const float t = -0.3f + (2 * kPi - 0.1f) * i / 600;
        const float s = std::sin(t) >= 0 ? a : b;
        p.push_back(PointF(300 + s * std::sin(t), 300 + s * std::sin(t) * std::cos(t)));
    }
    return p;
}

TEST(ClosingLoopTrimTest, FigureEightOnlyPastTheRatio)
{
    // Equal loops: the loop is about half the stroke, so nothing changes.
    const PointFVector equal = figureEight(100, 100);
    EXPECT_EQ(trimClosingLoop(equal, 0.9f).size(), equal.size());
    // A tiny second loop: the first one is more than 90% of the stroke and is kept alone.
    const PointFVector lopsided = figureEight(100, 4);
    const PointFVector trimmed = trimClosingLoop(lopsided, 0.9f);
    ASSERT_LT(trimmed.size(), lopsided.size());
    EXPECT_THAT(trimmed.front(), PointNear(PointF(300, 300), 0.5f));
    for (const PointF& q : trimmed)
        EXPECT_GE(q.x, 299.5f);
}

TEST(ClosingLoopTrimTest, ShortAndDegenerateStrokes)
{
    const PointFVector two = {PointF(0, 0), PointF(1, 1)};
    EXPECT_EQ(trimClosingLoop(two, 0.9f).size(), 2u);
    const PointFVector same(10, PointF(3, 3));
    EXPECT_EQ(trimClosingLoop(same, 0.9f).size(), 10u);
    PointFVector bad = figureEight(100, 4);
    bad[50].x = NAN;
    EXPECT_EQ(trimClosingLoop(bad, 0.9f).size(), bad.size());
    // An open line never crosses itself.
    FigureGenerator gen;
    const PointFVector l = gen.lShape(100, 80);
    EXPECT_EQ(trimClosingLoop(l, 0.9f).size(), l.size());
    // A square whose last side stops 5 short of the first: drawn on, it would cross it
    // a twentieth of its length further, but it does not.
    const PointFVector shortOfIt = {PointF(-10, 0), PointF(100, 0), PointF(100, 100), PointF(0, 100), PointF(0, 5)};
    EXPECT_THAT(trimClosingLoop(shortOfIt, 0.9f), PointsNear(shortOfIt, 0));
}

TEST(ClosingLoopTrimTest, LongScribbleFinishes)
{
    // 100 000 samples going back and forth over the same strip, every pass crossing the others.
    PointFVector scribble;
    for (int i = 0; i < 100000; ++i) {
        const float t = float(i) / 100;
        scribble.push_back(PointF(100 * std::sin(t), 0.5f * t + 10 * std::sin(3.1f * t)));
    }
    // Its loops are all short beside the whole stroke: nothing is cut.
    const PointFVector out = trimClosingLoop(scribble, 0.9f);
    ASSERT_EQ(out.size(), scribble.size());
    EXPECT_THAT(out.front(), PointNear(scribble.front(), 0));
    EXPECT_THAT(out.back(), PointNear(scribble.back(), 0));
    // A closed loop drawn around a little over once, the end crossing the start: the
    // run before the crossing and after it is cut, and the loop starts and ends at it.
    PointFVector ring;
    for (int i = 0; i < 100000; ++i) {
        const float a = 2 * kPi * float(i) / 99000.0f;
        ring.push_back(PointF(300 + 100 * std::cos(a), 300 + 100 * std::sin(a) + float(i) * 1e-4f));
    }
    const PointFVector loop = trimClosingLoop(ring, 0.9f);
    EXPECT_LT(loop.size(), ring.size());
    EXPECT_GT(loop.size(), ring.size() * 9 / 10);
    ASSERT_FALSE(loop.empty());
    EXPECT_THAT(loop.front(), PointNear(loop.back(), 1e-3f));
    EXPECT_THAT(loop.front(), PointNear(PointF(400, 305), 6));
}

} // namespace
