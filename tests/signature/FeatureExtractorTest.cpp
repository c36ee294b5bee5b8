/*
 * Checks the record FeatureExtractor builds: eleven local sequences, thirty-three globals and one
 * profile of 100 samples. Conditioned cursive input fixes the sequence lengths relative to the
 * first one. Handmade strokes pin particular globals: G1, G12, the horizontal-line zeros, G32 and
 * G24. Straight lines pin the direction codes in the last local sequence and the profile's
 * sampling. The last tests check that BaseFeatureExtractor forwards to a wrapped extractor.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "signature/FeatureExtractor.h"
#include "signature/TimestampConditioning.h"
#include "SignatureSamples.h"

using namespace SignatureSamples;
using Vek::Signature::FeatureExtractor;
using Vek::Signature::SignatureFeatures;

namespace {

// A fresh extractor is used for every call, so no state carries over between cases.
SignatureFeatures extract(const Sig& s) { return FeatureExtractor().extract(s); }

} // namespace

TEST(FeatureExtractor, RecordShape)
{
    const SignatureFeatures f = extract(Vek::Signature::conditionTimestamps(cursive()));
    ASSERT_EQ(f.local.size(), 11u);
    ASSERT_EQ(f.global.size(), 33u);
    ASSERT_EQ(f.profiles.size(), 1u);
    const size_t n = f.local[0].size();
    ASSERT_GT(n, 10u);
    // The first five sequences keep all n points. The others are shorter by 2, 2, 2, 1, 9 and 4.
    const size_t lengths[] = {n, n, n, n, n, n - 2, n - 2, n - 2, n - 1, n - 9, n - 4};
    for (size_t i = 0; i < 11; ++i)
        EXPECT_EQ(f.local[i].size(), lengths[i]) << "L" << i;
    EXPECT_TRUE(Vek::Signature::hasUsableFeatures(f));
    // cursive has two strokes and G1 is 2 for it. Its first stroke alone gives 1, as the
    // single-stroke test shows.
    EXPECT_FLOAT_EQ(f.global[1], 2.0f);
    EXPECT_GT(f.global[0], 1000.0f);
}

TEST(FeatureExtractor, FourPointSequence)
{
    // Four single-point strokes are kept as four points.
    const Sig s = {strokeOf({{0, 0, 0}}), strokeOf({{3, 1, 10}}), strokeOf({{1, 4, 20}}), strokeOf({{5, 2, 30}})};
    const SignatureFeatures f = extract(s);
    ASSERT_EQ(f.local[0].size(), 4u);
    EXPECT_TRUE(f.local[10].empty());
    EXPECT_EQ(f.local[9].size(), 1u);
    for (size_t i = 5; i <= 7; ++i)
        EXPECT_EQ(f.local[i].size(), 2u) << "L" << i;
    EXPECT_EQ(f.local[8].size(), 3u);
    // The chord has lag 3: first to last point.
    const float dx = f.local[0][3] - f.local[0][0];
    const float dy = f.local[1][3] - f.local[1][0];
    // The single chord value must equal the distance between the first and last points of
    // sequences 0 and 1.
    EXPECT_NEAR(f.local[9][0], std::sqrt(dx * dx + dy * dy), 1e-5);
    // Four points fill the record but are too few to be usable.
    EXPECT_FALSE(Vek::Signature::hasUsableFeatures(f));
}

TEST(FeatureExtractor, SingleStrokeHasOneStrokeAndFullSecondStrokeRatio)
{
    const SignatureFeatures f = extract(Sig{cursive()[0]});
    EXPECT_EQ(f.global[1], 1.0f);
    EXPECT_FLOAT_EQ(f.global[12], 1.0f);
}

TEST(FeatureExtractor, HorizontalStrokeHasNoVerticalProportions)
{
    const SignatureFeatures f = extract(Sig{lineStroke(PointF(0, 5), PointF(300, 5), 60)});
    // The line never moves in y, so these proportions are 0, and every global stays finite.
    for (int g : {6, 17, 18, 23, 26})
        EXPECT_EQ(f.global[g], 0.0f) << "G" << g;
    for (float v : f.global)
        EXPECT_TRUE(std::isfinite(v));
    // Moving right all the time.
    EXPECT_FLOAT_EQ(f.global[16], 0.0f);
    // Steady motion to the right gives G16 = 0 and G27 = 1.
    EXPECT_FLOAT_EQ(f.global[27], 1.0f);
}

TEST(FeatureExtractor, NoTiltFlag)
{
    EXPECT_EQ(extract(cursive(0, false)).global[32], 1.0f);
    EXPECT_EQ(extract(cursive(0, true)).global[32], 0.0f);

    Sig oneTilt = cursive();
    oneTilt[1][7].setTilt(0.4f);
    // One non-zero tilt anywhere is enough to clear the flag.
    EXPECT_EQ(extract(oneTilt).global[32], 0.0f);
    Sig oneOrientation = cursive();
    oneOrientation[0][0].setOrientation(1.0f);
    EXPECT_EQ(extract(oneOrientation).global[32], 0.0f);

    // The flag reads the standardized sequence: a tilt that never changes is removed with
    // its mean and looks like no tilt data.
    Sig constantTilt = cursive();
    for (Stroke& stroke : constantTilt)
        for (TouchPoint& p : stroke) {
            p.setTilt(0.7f);
            p.setOrientation(2.0f);
        }
    EXPECT_EQ(extract(constantTilt).global[32], 1.0f);
}

TEST(FeatureExtractor, DirectionCodesInSectorsOfEightDegrees)
{
    // x and y are standardized separately, so an oblique line runs at 45 degrees.
    struct Case {
        PointF to;
        float code;
    };
    // Codes are the floor of the angle in degrees divided by 8, counted from +x toward +y. For
    // example, 90/8 gives 11, 180/8 gives 22, 270/8 gives 33, 45/8 gives 5 and 315/8 gives 39.
    const Case cases[] = {
        {{-100, 0}, 22.0f}, {{100, 0}, 0.0f}, {{0, 100}, 11.0f}, {{0, -100}, 33.0f}, {{100, -100}, 39.0f}, {{100, 100}, 5.0f},
    };
    for (const Case& c : cases) {
        const SignatureFeatures f = extract(Sig{lineStroke(PointF(0, 0), c.to, 30)});
        ASSERT_FALSE(f.local[10].empty());
        for (float code : f.local[10])
            EXPECT_EQ(code, c.code) << c.to.x << "," << c.to.y;
    }
}

TEST(FeatureExtractor, ProfileHasHundredSamplesInNormalizedTime)
{
    // The 7-point line still yields 100 samples, so short input is resampled up.
    for (const Sig& s : {cursive(), Sig{lineStroke(PointF(0, 0), PointF(10, 20), 7)}, cursive(0.5, true)}) {
        const SignatureFeatures f = extract(s);
        ASSERT_EQ(f.profiles.size(), 1u);
        const auto& profile = f.profiles[0];
        ASSERT_EQ(profile.size(), 100u);
        for (size_t k = 0; k < 100; ++k) {
            EXPECT_NEAR(profile[k].t, k / 100.0, 1e-9) << k;
            EXPECT_GE(profile[k].x, -1e-9);
            EXPECT_LE(profile[k].x, 1 + 1e-9);
            EXPECT_NEAR(profile[k].step, std::hypot(profile[k].dx, profile[k].dy), 1e-12);
        }
        // The first sample has no predecessor, so its dx and step are 0.
        EXPECT_EQ(profile[0].dx, 0.0);
        EXPECT_EQ(profile[0].step, 0.0);
    }
}

TEST(FeatureExtractor, ProfileFollowsTheTrajectory)
{
    // A diagonal at constant speed: x and y equal normalized time.
    const SignatureFeatures f = extract(Sig{lineStroke(PointF(0, 0), PointF(50, 50), 11)});
    const auto& profile = f.profiles[0];
    for (size_t k = 0; k < 100; ++k) {
        EXPECT_NEAR(profile[k].x, k / 100.0, 1e-6);
        EXPECT_NEAR(profile[k].y, k / 100.0, 1e-6);
        EXPECT_NEAR(profile[k].pressure, 0.5, 1e-6);
    }
    // x rises evenly from 0 to 1 over 100 samples, so each sample's dx is 1/100.
    EXPECT_NEAR(profile[50].dx, 0.01, 1e-6);
}

TEST(FeatureExtractor, BaseForwardsToItsImplementation)
{
    const Sig s = cursive();
    const Vek::Signature::BaseFeatureExtractor forwarding(new FeatureExtractor());
    // The wrapper's globals must equal the wrapped extractor's exactly.
    EXPECT_EQ(forwarding.extract(s).global, extract(s).global);
    // With nothing wrapped, the base extractor returns an empty local record.
    EXPECT_TRUE(Vek::Signature::BaseFeatureExtractor().extract(s).local.empty());
}

TEST(FeatureExtractor, DirectionBalanceWeighsTimeWithEqualAndOppositeSigns)
{
    // Twice as long moving with x and y growing together as with y falling: G24, the
    // time with equal signs over the time with opposite ones, is above 1; mirrored, below.
    auto down = lineStroke(PointF(0, 0), PointF(200, 200), 41);
    const auto up = lineStroke(PointF(205, 195), PointF(300, 100), 20, 410);
    down.insert(down.end(), up.begin(), up.end());
    auto mirrored = down;
    for (auto& p : mirrored)
        p = decltype(down)::value_type(p.getPoint().x, -p.getPoint().y, p.getTimestamp(), 0.5f);
    EXPECT_GT(extract(Sig{down}).global[24], 1.5f);
    // The two limits, about 1.5 and 1/1.5, leave room on either side of the ideal ratios of 2 and
    // 1/2.
    EXPECT_LT(extract(Sig{mirrored}).global[24], 0.67f);
}
