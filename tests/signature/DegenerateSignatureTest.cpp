/*
 * Feeds FeatureExtractor malformed signatures and checks that its record keeps its shape. The
 * inputs include empty, single-point, still, time-reversed, zigzag-timed, tiny, huge, NaN and
 * infinite ones. degenerateCases builds the named inputs, partly from cursive() with edited
 * timestamps. Each is extracted, and its sizes and allFinite are checked. Two further tests pin
 * the profile for zero spans. The last requires non-finite input to give a full profile that
 * hasUsableFeatures rejects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "signature/FeatureExtractor.h"
#include "signature/TimestampConditioning.h"
#include "SignatureSamples.h"

using namespace SignatureSamples;
using Vek::Signature::FeatureExtractor;
using Vek::Signature::SignatureFeatures;

namespace {

struct DegenerateCase {
    std::string name;
    // The name is streamed into every failing expectation, so a failure shows which case broke.
    Sig signature;
};

// Builds one stroke of count copies of p whose times step by dt from t0, each with the constant
// 0.5 last argument. For example, 50 points with t0 0 and dt 10 run from 0 to 490.
Sig repeated(PointF p, size_t count, double t0, double dt)
{
    Stroke stroke;
    for (size_t i = 0; i < count; ++i)
        stroke.emplace_back(p, t0 + dt * static_cast<double>(i), 0.5f);
    return Sig{stroke};
}

std::vector<DegenerateCase> degenerateCases()
{
    Sig sameTime = cursive();
    for (Stroke& stroke : sameTime)
        for (TouchPoint& p : stroke)
            p.setTimestamp(42);
    Sig backwards = cursive();
    for (Stroke& stroke : backwards)
        for (TouchPoint& p : stroke)
            p.setTimestamp(-p.getTimestamp());
    Sig zigzagTime = cursive();
    for (size_t i = 0; i < zigzagTime[0].size(); ++i)
        zigzagTime[0][i].setTimestamp(i % 2 ? 5.0 : 0.0);
    // The equal-timestamps input appears twice, raw and after conditionTimestamps, so both paths
    // into the extractor are covered.
    return {
        {"empty", Sig()},
        {"empty strokes", Sig{Stroke(), Stroke()}},
        {"one point", repeated(PointF(3, 4), 1, 0, 0)},
        {"all points equal", repeated(PointF(3, 4), 50, 0, 10)},
        {"all points equal at one time", repeated(PointF(3, 4), 50, 7, 0)},
        {"one point per stroke", Sig{strokeOf({{1, 1, 0}}), strokeOf({{1, 1, 0}})}},
        {"point at the profile's start marker", repeated(PointF(-1, -1), 10, 0, 10)},
        {"two points", Sig{strokeOf({{0, 0, 0}, {10, 10, 10}})}},
        {"horizontal line", Sig{lineStroke(PointF(0, 0), PointF(100, 0), 30)}},
        {"vertical line", Sig{lineStroke(PointF(0, 0), PointF(0, 100), 30)}},
        {"line at one time", Sig{lineStroke(PointF(0, 0), PointF(100, 40), 30, 5, 0)}},
        {"equal time stamps", sameTime},
        {"equal time stamps conditioned", Vek::Signature::conditionTimestamps(sameTime)},
        {"time going back", backwards},
        {"time back and forth", zigzagTime},
        {"tiny movements", Sig{lineStroke(PointF(1, 1), PointF(1 + 1e-6f, 1), 30)}},
        {"negative coordinates", Sig{lineStroke(PointF(-500, -300), PointF(-400, -350), 30)}},
        {"huge coordinates", Sig{lineStroke(PointF(1e30f, 1e30f), PointF(2e30f, 1.5e30f), 30)}},
    };
}

// Walks every local value, every global value and all seven fields of every profile sample. It
// stops at the first NaN or infinity.
bool allFinite(const SignatureFeatures& f)
{
    for (const auto& sequence : f.local)
        for (float v : sequence)
            if (!std::isfinite(v))
                return false;
    for (float v : f.global)
        if (!std::isfinite(v))
            return false;
    for (const auto& profile : f.profiles)
        for (const auto& s : profile)
            if (!std::isfinite(s.x) || !std::isfinite(s.y) || !std::isfinite(s.dx) || !std::isfinite(s.dy) ||
                !std::isfinite(s.pressure) || !std::isfinite(s.step) || !std::isfinite(s.t))
                return false;
    return true;
}

} // namespace

TEST(DegenerateSignature, FeaturesStayFinite)
{
    for (const DegenerateCase& c : degenerateCases()) {
        const SignatureFeatures f = FeatureExtractor().extract(c.signature);
        // The counts stay fixed whatever the input, including a signature with no points.
        EXPECT_EQ(f.local.size(), 11u) << c.name;
        EXPECT_EQ(f.global.size(), 33u) << c.name;
        ASSERT_EQ(f.profiles.size(), 1u) << c.name;
        EXPECT_EQ(f.profiles[0].size(), 100u) << c.name;
        EXPECT_TRUE(allFinite(f)) << c.name;
    }
}

TEST(DegenerateSignature, ZeroSpansKeepTheProfileInTheUnitBox)
{
    // The line has zero height, so every sample's y must be 0 and not a value from dividing by a
    // zero span.
    const SignatureFeatures f = FeatureExtractor().extract(Sig{lineStroke(PointF(0, 7), PointF(100, 7), 30)});
    for (const auto& s : f.profiles[0]) {
        EXPECT_EQ(s.y, 0.0);
        EXPECT_GE(s.x, 0.0);
        EXPECT_LE(s.x, 1.0);
    }
    // One kept point: every sample copies it, in time as well.
    const SignatureFeatures still = FeatureExtractor().extract(repeated(PointF(3, 4), 20, 0, 10));
    for (const auto& s : still.profiles[0]) {
        EXPECT_EQ(s.t, 0.0);
        EXPECT_EQ(s.step, 0.0);
    }
}

TEST(DegenerateSignature, NonFiniteInputDoesNotCrashAndIsNotUsable)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    Sig nanPoint = cursive();
    nanPoint[0][5].setPoint(PointF(nan, 3));
    Sig infPressure = cursive();
    infPressure[1][2].setPressure(inf);
    Sig nanTime = cursive();
    nanTime[0][9].setTimestamp(std::nan(""));
    Sig infTilt = cursive();
    infTilt[0][0].setTilt(-inf);
    // Both ends fit in a float, but their difference of 6e38 is larger than FLT_MAX, so the steps
    // overflow.
    const Sig hugeSteps = Sig{lineStroke(PointF(-3e38f, -3e38f), PointF(3e38f, 3e38f), 30)};
    for (const Sig& s : {nanPoint, infPressure, nanTime, infTilt, hugeSteps}) {
        // Each input passes through conditionTimestamps before extraction, as a caller's data
        // would.
        const SignatureFeatures f = FeatureExtractor().extract(Vek::Signature::conditionTimestamps(s));
        EXPECT_EQ(f.profiles[0].size(), 100u);
        EXPECT_FALSE(Vek::Signature::hasUsableFeatures(f));
    }
}
