/*
 * Tests for Trainer: its defaults and limits, the order in which addSignature turns down
 * malformed, unmeasurable, oversized or too simple samples, the simplicity levels, the limit of 20
 * samples, the consistency check between samples, training a UserModel from three or more samples,
 * and choosing a writer class from the global features. zigzag, withGlobals and userAtCentroid
 * build inputs whose extrema, global features or nearest class are known exactly, while cursive
 * and the other sample builders come from SignatureSamples.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "signature/FeatureExtractor.h"
#include "signature/TrainerTables.h"
#include "ModelSamples.h"

using namespace SignatureSamples;
using Vek::Signature::SignatureFeatures;
using Vek::Signature::UserModelData;

namespace {

// x steps right, y zigzags: `extrema` interior extrema of y over the given pen-down time.
Stroke zigzag(size_t extrema, double penDown, double t0 = 0)
{
    Stroke stroke;
    // Two endpoints plus the extrema, with y alternating 0 and 10; timestamps spread evenly from
    // t0 to t0 + penDown, so one extremum gives 3 points at t0, t0 + penDown/2 and t0 + penDown.
    const size_t n = extrema + 2;
    for (size_t i = 0; i < n; ++i)
        stroke.emplace_back(static_cast<float>(10 * i), (i % 2) ? 10.0f : 0.0f,
                            t0 + penDown * static_cast<double>(i) / static_cast<double>(n - 1), 0.5f);
    return stroke;
}

SignatureFeatures withGlobals(float value, size_t feature = 0, float otherValue = 0)
{
    SignatureFeatures f;
    // All 33 global features take otherValue except the one at `feature`.
    f.global.assign(33, otherValue);
    f.global[feature] = value;
    return f;
}

// Global features of a user sitting exactly at a writer class's reference point.
UserModelData userAtCentroid(size_t k, float noTiltFlag)
{
    SignatureFeatures f;
    // Each feature maps the centroid's 0 to 1 value back into its bounds, lower + c * (upper -
    // lower): c = 0 gives the lower bound, 1 the upper; feature 32 then carries the tilt flag.
    for (size_t g = 0; g < 33; ++g)
        f.global.push_back(Vek::Signature::globalLowerBound[g] +
                           Vek::Signature::writerClassCentroid[k][g] *
                               (Vek::Signature::globalUpperBound[g] - Vek::Signature::globalLowerBound[g]));
    f.global[32] = noTiltFlag;
    UserModelData data;
    // Three equal templates, the fewest a model is trained from.
    data.templates.assign(3, f);
    return data;
}

} // namespace

TEST(Trainer, DefaultsAndConstants)
{
    Trainer t;
    EXPECT_EQ(Trainer::MIN_SIGNATURES_AMOUNT, 3u);
    EXPECT_EQ(Trainer::MAX_SIGNATURES_AMOUNT, 20u);
    EXPECT_EQ(Trainer::MIN_NUMBER_OF_POINTS_IN_SIGNATURE, 5u);
    // A fresh trainer validates the next sample, checks simplicity at level 1 and holds no
    // samples.
    EXPECT_TRUE(t.getValidateNextSignature());
    EXPECT_TRUE(t.isSimplicityChecking());
    EXPECT_EQ(t.getSimplicityLevel(), 1);
    EXPECT_EQ(t.getSignaturesNumber(), 0u);
    t.setSimplicityLevel(2);
    t.setSimplicityChecking(false);
    t.setValidateNextSignature(false);
    EXPECT_EQ(t.getSimplicityLevel(), 2);
    EXPECT_FALSE(t.isSimplicityChecking());
    EXPECT_FALSE(t.getValidateNextSignature());
}

TEST(Trainer, MalformedSamplesInTheOrderOfTheChecks)
{
    Sig sameStamps = cursive();
    // The second point takes the first one's timestamp: equal stamps, which are accepted below.
    sameStamps[0][1].setTimestamp(sameStamps[0][0].getTimestamp());
    Sig backInStroke = cursive();
    backInStroke[0][5].setTimestamp(backInStroke[0][4].getTimestamp() - 1);
    Sig secondStrokeEarly = cursive();
    // The second stroke starts 1 ms before the first one ends.
    secondStrokeEarly[1][0].setTimestamp(secondStrokeEarly[0].back().getTimestamp() - 1);
    Sig nanStamp = cursive();
    nanStamp[1][3].setTimestamp(std::nan(""));
    // Time drops from 10 to 9 in a five-point straight line that would also be too simple; its
    // TimeGoesBack shows the time check runs first.
    Sig backAndSimple = Sig{strokeOf({{0, 0, 0}, {1, 0, 10}, {2, 0, 9}, {3, 0, 20}, {4, 0, 30}})};
    Sig emptySecond = cursive();
    emptySecond.insert(emptySecond.begin() + 1, Stroke());

    struct Case {
        const char* name;
        Sig signature;
        int result;
    };
    // The cases run in the order of the checks: point count, empty strokes, time order,
    // simplicity. A single point after an empty stroke reports EmptyStroke, not TooFewPoints, so
    // empty strokes are looked for first.
    const Case cases[] = {
        {"no strokes", Sig(), Trainer::TooFewPoints},
        {"four points", Sig{lineStroke(PointF(0, 0), PointF(10, 5), 4)}, Trainer::TooFewPoints},
        {"empty stroke before the count", Sig{Stroke(), strokeOf({{0, 0, 0}})}, Trainer::EmptyStroke},
        {"empty second stroke", emptySecond, Trainer::EmptyStroke},
        {"equal stamps pass", sameStamps, Trainer::SignatureAccepted},
        {"time back in a stroke", backInStroke, Trainer::TimeGoesBack},
        {"second stroke before the first ended", secondStrokeEarly, Trainer::TimeGoesBack},
        {"stamp not a number", nanStamp, Trainer::TimeGoesBack},
        {"time before simplicity", backAndSimple, Trainer::TimeGoesBack},
        {"too simple", Sig{lineStroke(PointF(0, 0), PointF(100, 30), 80)}, Trainer::TooSimple},
    };
    for (const Case& c : cases) {
        Trainer t;
        EXPECT_EQ(t.addSignature(c.signature), c.result) << c.name;
        // Only an accepted sample is stored.
        EXPECT_EQ(t.getSignaturesNumber(), c.result == Trainer::SignatureAccepted ? 1u : 0u) << c.name;
    }
    // emptySecond has 150 points, far above the minimum of 5, so its EmptyStroke cannot come from
    // the count.
    EXPECT_EQ(pointsIn(emptySecond), 150u);
}

TEST(Trainer, SamplesThatCannotBeMeasuredHaveTooFewPoints)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Sig nanPoint = cursive();
    nanPoint[0][3].setPoint(PointF(nan, 1));
    Sig infPressure = cursive();
    infPressure[1][1].setPressure(std::numeric_limits<float>::infinity());
    Sig hugeTime = cursive();
    // Every timestamp is multiplied by 1e300.
    for (Stroke& s : hugeTime)
        for (TouchPoint& p : s)
            p.setTimestamp(p.getTimestamp() * 1e300);
    // Resampling keeps one point per stroke of coincident points: nothing to store.
    const Sig still = {lineStroke(PointF(5, 5), PointF(5, 5), 10), lineStroke(PointF(9, 9), PointF(9, 9), 10, 500)};
    for (const Sig& s : {nanPoint, infPressure, hugeTime, still}) {
        Trainer t;
        // With simplicity off, the result shows only whether the sample could be measured.
        t.setSimplicityChecking(false);
        EXPECT_EQ(t.addSignature(s), Trainer::TooFewPoints);
        EXPECT_EQ(t.getSignaturesNumber(), 0u);
    }
}

// Comparing samples is quadratic in their points: the largest sample is taken, a larger one
// is refused before anything is measured (30 000 points took seconds per sample).
TEST(Trainer, SamplesOverThePointLimitHaveTooFewPoints)
{
    const size_t limit = Trainer::MAX_NUMBER_OF_POINTS_IN_SIGNATURE;
    // The trainer's point limit is the signature module's MAX_SIGNATURE_POINTS.
    EXPECT_EQ(limit, Vek::Signature::MAX_SIGNATURE_POINTS);
    // The limit is on the total over all strokes: two halves pass, and one point more in the
    // second stroke already fails.
    const struct {
        const char* name;
        Sig signature;
        int result;
    } cases[] = {
        {"at the limit", Sig{wavyStroke(limit)}, Trainer::SignatureAccepted},
        {"at the limit in two strokes", Sig{wavyStroke(limit / 2), wavyStroke(limit / 2, 1e5)}, Trainer::SignatureAccepted},
        {"one point over", Sig{wavyStroke(limit + 1)}, Trainer::TooFewPoints},
        {"one point over in two strokes", Sig{wavyStroke(limit / 2), wavyStroke(limit / 2 + 1, 1e5)}, Trainer::TooFewPoints},
        {"30 000 points", Sig{wavyStroke(30000)}, Trainer::TooFewPoints},
    };
    for (const auto& c : cases) {
        Trainer t;
        t.setSimplicityChecking(false);
        EXPECT_EQ(t.addSignature(c.signature), c.result) << c.name;
    }
}

// The stored sequences are held to MAX_LOCAL_SEQUENCE_LENGTH: resampling a sample within the
// point limit never makes them longer, even when every point is a corner and the gaps vary.
TEST(Trainer, LargestSampleStaysStorable)
{
    Stroke corners;
    // Every seventh point jumps to x = 40 * i while the others sit at 3 * i, and y alternates 0
    // and 50, so the gaps between points vary widely; timestamps are 1 ms apart.
    for (size_t i = 0; i < Trainer::MAX_NUMBER_OF_POINTS_IN_SIGNATURE; ++i)
        corners.emplace_back(static_cast<float>(i % 7 == 0 ? 40 * i : 3 * i), (i % 2) ? 50.0f : 0.0f,
                             static_cast<double>(i), 0.5f);
    // Features are extracted directly, so their sequence lengths are seen before the trainer
    // stores them.
    const SignatureFeatures f = Vek::Signature::FeatureExtractor().extract(Sig{corners});
    for (const Vek::FloatVector& sequence : f.local)
        EXPECT_LE(sequence.size(), Vek::Signature::MAX_LOCAL_SEQUENCE_LENGTH);
    Trainer t;
    t.setSimplicityChecking(false);
    EXPECT_EQ(t.addSignature(Sig{corners}), Trainer::SignatureAccepted);
}

TEST(Trainer, SimplicityLevels)
{
    struct Case {
        size_t extrema;
        double penDown;
        int level;
        bool tooSimple;
    };
    // Level 0 needs 6 extrema, level 1 needs 9 and 500 ms of pen-down time, level 2 needs 16 and
    // 750 ms; one short on either count is too simple. Levels -1 and 3 flag nothing, not even a
    // two-point stroke without extrema.
    const Case cases[] = {
        {8, 1000, 1, true},  {9, 499, 1, true},   {9, 500, 1, false},  {5, 1000, 0, true},  {6, 300, 0, false},
        {15, 1000, 2, true}, {16, 749, 2, true},  {16, 750, 2, false}, {0, 0, -1, false},   {0, 0, 3, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Trainer::isTooSimple(Sig{zigzag(c.extrema, c.penDown)}, c.level), c.tooSimple)
            << c.extrema << " extrema, " << c.penDown << " ms, level " << c.level;

    // Extrema and pen-down time add up over strokes; x counts as well as y; runs count once.
    EXPECT_FALSE(Trainer::isTooSimple(Sig{zigzag(4, 250), zigzag(5, 250, 1000)}, 1));
    EXPECT_TRUE(Trainer::isTooSimple(Sig{zigzag(4, 250), zigzag(4, 250, 1000)}, 1));
    // y stays 0 here, so only x turns, and even over 500 ms it falls short of level 0's six
    // extrema.
    const Sig xOnly = {strokeOf({{0, 0, 0}, {5, 0, 100}, {5, 0, 200}, {0, 0, 300}, {5, 0, 400}, {0, 0, 500}})};
    EXPECT_TRUE(Trainer::isTooSimple(xOnly, 0));  // 3 extrema: the repeated 5 counts once
    EXPECT_FALSE(Trainer::isTooSimple(Sig{zigzag(6, 300)}, 0));
}

TEST(Trainer, TwentyFirstSampleIsRefusedUnseen)
{
    Trainer t;
    // Twenty variants of cursive, differing by their first argument, are all accepted.
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(t.addSignature(cursive(0.01 * i)), Trainer::SignatureAccepted) << i;
    // Once 20 are stored, even an empty signature gets ModelFull, so the limit is checked before
    // the sample is looked at.
    EXPECT_EQ(t.addSignature(Sig()), Trainer::ModelFull);
    EXPECT_EQ(t.addSignature(cursive()), Trainer::ModelFull);
    EXPECT_EQ(t.getSignaturesNumber(), 20u);
}

TEST(Trainer, ValidationChecksFromTheSecondSample)
{
    const Sig slow = cursive(0, false, 0, 30);
    Trainer t;
    EXPECT_EQ(t.addSignature(slow), Trainer::SignatureAccepted);
    // The first sample is stored unchecked; the second is compared with it, found inconsistent and
    // not stored.
    EXPECT_EQ(t.addSignature(cursive()), Trainer::InconsistentSignature);
    EXPECT_EQ(t.getSignaturesNumber(), 1u);

    Trainer unchecked;
    // With validation off, the same pair is accepted.
    unchecked.setValidateNextSignature(false);
    EXPECT_EQ(unchecked.addSignature(slow), Trainer::SignatureAccepted);
    EXPECT_EQ(unchecked.addSignature(cursive()), Trainer::SignatureAccepted);
}

TEST(Trainer, ConsistencyWithAndWithoutTiltData)
{
    Trainer mixed;
    EXPECT_EQ(mixed.addSignature(cursive(0, true)), Trainer::SignatureAccepted);
    // A no-tilt sample is inconsistent with a tilt one; being refused, it is not stored, and the
    // next tilt sample is accepted.
    EXPECT_EQ(mixed.addSignature(cursive(0.1, false)), Trainer::InconsistentSignature);
    EXPECT_EQ(mixed.addSignature(cursive(0.1, true)), Trainer::SignatureAccepted);

    Trainer noTilt;
    EXPECT_EQ(noTilt.addSignature(cursive(0, false)), Trainer::SignatureAccepted);
    EXPECT_EQ(noTilt.addSignature(cursive(0.1, false)), Trainer::SignatureAccepted);
}

TEST(Trainer, ConsistencyIgnoresExemptFeatures)
{
    struct Case {
        size_t feature;
        float a, b;
        bool consistent;
    };
    // With two values, each lies half their difference from the mean, so b = a + 2 * 0.8 *
    // 865.6967 ∓ 1 puts them 0.5 below or above 0.8 of feature 0's limit. Features 6, 26 and 27
    // are exempt even 100 apart, while feature 32, the tilt flag, and feature 3 at only 0.01 apart
    // are not.
    const Case cases[] = {
        {0, 1000, 1000 + 2 * 0.8f * 865.6967f - 1, true},  // spread just below 0.8 of the limit
        {0, 1000, 1000 + 2 * 0.8f * 865.6967f + 1, false},
        {6, 0, 100, true},
        {27, -50, 50, true},
        {26, 0, 100, true},
        {32, 0, 1, false},
        {3, 0, 0.01f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Trainer::isConsistent({withGlobals(c.a, c.feature), withGlobals(c.b, c.feature)}), c.consistent)
            << "G" << c.feature;
    // Three equal values have no spread and are consistent.
    EXPECT_TRUE(Trainer::isConsistent({withGlobals(0.3f, 5), withGlobals(0.3f, 5), withGlobals(0.3f, 5)}));
}

TEST(Trainer, TrainsFromThreeSamplesAndSharesItsData)
{
    Trainer t;
    ASSERT_EQ(t.addSignature(cursive(0)), Trainer::SignatureAccepted);
    ASSERT_EQ(t.addSignature(cursive(0.1)), Trainer::SignatureAccepted);
    // Two samples are not enough: the model stays invalid until a third.
    EXPECT_FALSE(t.trainModel().isValid());
    ASSERT_EQ(t.addSignature(cursive(0.2)), Trainer::SignatureAccepted);
    const UserModel model = t.trainModel();
    ASSERT_TRUE(model.isValid());
    EXPECT_EQ(model.getSignaturesNumber(), 3u);
    const auto data = model.getData();
    // 11 local and 33 global statistics, and a single writer class.
    ASSERT_EQ(data->localStatistics.size(), 11u);
    ASSERT_EQ(data->globalStatistics.size(), 33u);
    ASSERT_EQ(data->writerClasses.size(), 1u);
    // Without tilt data the tilt and orientation sequences are all zero: the nearest
    // distance is 0, the farthest keeps its starting value FLT_MIN.
    EXPECT_GT(data->localStatistics[0]->meanNearest, 0.0f);
    EXPECT_EQ(data->localStatistics[4]->meanNearest, 0.0f);
    EXPECT_EQ(data->localStatistics[4]->meanFarthest, FLT_MIN);
    for (const auto& s : data->localStatistics) {
        EXPECT_GE(s->meanNearest, 0.0f);
        EXPECT_GE(s->meanFarthest, s->meanNearest);
        // Each local statistic holds one distance per sample.
        EXPECT_EQ(s->distances.size(), 3u);
    }
    for (const auto& g : data->globalStatistics) {
        // Each global pair must have a finite first value and a non-negative second.
        EXPECT_TRUE(std::isfinite(g.first));
        EXPECT_GE(g.second, 0.0f);
    }
    // Samples added later are seen through the model.
    ASSERT_EQ(t.addSignature(cursive(0.3)), Trainer::SignatureAccepted);
    // The model was returned before the fourth sample yet counts it: model and trainer share their
    // data.
    EXPECT_EQ(model.getSignaturesNumber(), 4u);
}

TEST(Trainer, EqualSamplesHaveZeroSpreadNotNaN)
{
    Trainer t;
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(t.addSignature(cursive(0.3)), Trainer::SignatureAccepted);
    const UserModel model = t.trainModel();
    for (const auto& g : model.getData()->globalStatistics)
        EXPECT_EQ(g.second, 0.0f);
    for (const auto& s : model.getData()->localStatistics)
        EXPECT_EQ(s->meanNearest, 0.0f);
}

TEST(Trainer, StartsFromACopyOfAModel)
{
    const UserModel model = trainedModel(3, false);
    ASSERT_TRUE(model.isValid());
    // The trainer starts with the model's 3 samples; after one more it counts 4 while the model
    // still counts 3, so the trainer has its own copy of the data.
    Trainer t(model);
    EXPECT_EQ(t.getSignaturesNumber(), 3u);
    ASSERT_EQ(t.addSignature(cursive(0.25)), Trainer::SignatureAccepted);
    EXPECT_EQ(model.getSignaturesNumber(), 3u);
    EXPECT_EQ(t.trainModel().getSignaturesNumber(), 4u);

    // An invalid default model gives an empty trainer that still accepts samples.
    Trainer empty{UserModel()};
    EXPECT_EQ(empty.getSignaturesNumber(), 0u);
    EXPECT_EQ(empty.addSignature(cursive()), Trainer::SignatureAccepted);
}

TEST(Trainer, WriterClassFollowsTheTiltFlag)
{
    struct Case {
        size_t centroid;
        float noTilt;
        Vek::UInt32 index;
    };
    // With the no-tilt flag at 1, a user lands in class 0 or 1, even at centroid 2; with it at 0,
    // centroids 1 and 2 both land in class 2.
    const Case cases[] = {{0, 1, 0}, {1, 1, 1}, {2, 0, 2}, {1, 0, 2}, {2, 1, 1}};
    for (const Case& c : cases) {
        const auto match = Trainer::findWriterClass(userAtCentroid(c.centroid, c.noTilt));
        // findWriterClass returns a single match.
        ASSERT_EQ(match.size(), 1u);
        EXPECT_EQ(match[0].index, c.index) << c.centroid << " " << c.noTilt;
    }
    // At a centroid the distance is (nearly) 0; with the other tilt flag exactly 1 more.
    EXPECT_NEAR(Trainer::findWriterClass(userAtCentroid(1, 1))[0].distance, 0.0f, 1e-6);
    EXPECT_NEAR(Trainer::findWriterClass(userAtCentroid(0, 0))[0].distance, 1.0f, 1e-5);

    const UserModel noTilt = trainedModel(3, false);
    const UserModel tilt = trainedModel(3, true);
    // The trained sample models follow the same split: the no-tilt model is not in class 2, the
    // tilt model not in class 1.
    EXPECT_NE(noTilt.getData()->writerClasses[0].index, 2u);
    EXPECT_NE(tilt.getData()->writerClasses[0].index, 1u);
}
