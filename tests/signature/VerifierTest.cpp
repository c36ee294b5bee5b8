#include <gtest/gtest.h>

#include "signature/BuiltInClassifierTables.h"
#include "signature/ComparisonVector.h"
#include "signature/FeatureExtractor.h"
#include "signature/TimestampConditioning.h"
#include "signature/Verifier.h"
#include "ModelSamples.h"

using namespace SignatureSamples;
using Vek::FloatVector;
using Vek::Signature::buildComparisonVector;
using Vek::Signature::ClassifierTable;
using Vek::Signature::Verifier;

namespace {

FloatVector comparisonOf(const Sig& probe, const UserModel& model)
{
    const auto features = Vek::Signature::FeatureExtractor().extract(Vek::Signature::conditionTimestamps(probe));
    return buildComparisonVector(features, *model.getData());
}

const UserModel& tiltModel()
{
    static const UserModel model = trainedModel(3, true);
    return model;
}

// Probes against tiltModel(): a copy of its first template, the same shape without tilt
// data, a close variant, and another writer's signature.
const Sig genuine = cursive(0, true);
const Sig genuineNoTilt = cursive(0, false);
const Sig variant = cursive(0.035, true);
const Sig forgery = cursive(0, true, 3.0);

// Passes exactly the probes whose profile lies within `limit` of a template.
ClassifierTable profileTest(float weight, float limit = 0.5f) { return {{0, limit, weight}}; }

} // namespace

TEST(ComparisonVector, LayoutAndValues)
{
    const FloatVector v = comparisonOf(genuine, tiltModel());
    ASSERT_EQ(v.size(), 287u);
    EXPECT_EQ(v[0], 0.0f);
    EXPECT_EQ(v[1], 0.0f);  // nearest template is the probe itself
    for (float x : v)
        EXPECT_TRUE(std::isfinite(x));
    // The pairs are geometric means of the 22 local values.
    size_t index = 23;
    for (size_t i = 0; i < 22; ++i)
        for (size_t j = i + 1; j < 22; ++j, ++index)
            EXPECT_FLOAT_EQ(v[index], std::sqrt(v[1 + i] * v[1 + j]));
    EXPECT_EQ(index, 254u);

    const FloatVector f = comparisonOf(forgery, tiltModel());
    EXPECT_GT(f[0], 0.5f);
    EXPECT_LE(f[0], 100.0f);
    EXPECT_GT(f[1], 1.0f);
    const FloatVector close = comparisonOf(variant, tiltModel());
    EXPECT_GT(close[0], 0.0f);
    EXPECT_LT(close[0], 0.5f);
}

TEST(Verifier, InvalidModelRejectsEverything)
{
    Verifier verifier{UserModel()};
    for (const Sig& s : {genuine, forgery, Sig()})
        EXPECT_FALSE(verifier.isAuthentic(s));
    EXPECT_FALSE(verifier.isModelChanged());
    EXPECT_FALSE(verifier.getModel().isValid());
}

TEST(Verifier, DefaultsAndStrictnessLevels)
{
    Verifier verifier(tiltModel());
    EXPECT_EQ(verifier.getStrictnessLevel(), 0);
    EXPECT_TRUE(verifier.isAddExtraSignatures());
    EXPECT_FALSE(verifier.isAddExtraSignaturesToFullModel());
    EXPECT_FALSE(verifier.isModelChanged());
    EXPECT_EQ(verifier.getModel().getData(), tiltModel().getData());

    // A threshold 1/1.04 of the probe's value: fails at level 0, passes at 1 and 2; an
    // unknown level keeps the factor it had.
    const FloatVector v = comparisonOf(variant, tiltModel());
    ASSERT_GT(v[1], 0.0f);
    const FixedTables tables({{1, v[1] / 1.04f, 1.0f}});
    struct Case {
        std::vector<int> levels;
        bool authentic;
    };
    const Case cases[] = {{{0}, false}, {{1}, true}, {{2}, true}, {{1, 7}, true}, {{0, -1}, false}, {{2, 0}, false}};
    for (const Case& c : cases) {
        Verifier v2(tiltModel(), tables);
        v2.setAddExtraSignatures(false);
        for (int level : c.levels)
            v2.setStrictnessLevel(level);
        EXPECT_EQ(v2.getStrictnessLevel(), c.levels.back());
        EXPECT_EQ(v2.isAuthentic(variant), c.authentic) << c.levels.back();
    }
}

TEST(Verifier, MalformedProbesAreRejectedWithoutEffect)
{
    Verifier verifier(tiltModel(), FixedTables(profileTest(0.2f)));
    verifier.setAddExtraSignatures(false);
    const Sig malformed[] = {Sig(), Sig{Stroke()}, Sig{genuine[0], Stroke()},
                             Sig{lineStroke(PointF(0, 0), PointF(5, 5), 4)},
                             Sig{lineStroke(PointF(3, 3), PointF(3, 3), 30)},
                             // Over the point limit (100 000 points took seconds).
                             Sig{wavyStroke(Vek::Signature::Trainer::MAX_NUMBER_OF_POINTS_IN_SIGNATURE + 1)},
                             Sig{wavyStroke(100000)}};
    for (int round = 0; round < 3; ++round)
        for (const Sig& s : malformed)
            EXPECT_FALSE(verifier.isAuthentic(s));
    // Had they counted as rejections, the threshold would now exceed the score.
    EXPECT_TRUE(verifier.isAuthentic(genuine));
    // Five points are the fewest a probe may have: they are measured and scored, and
    // as strong rejections they raise the threshold over the genuine probe's score.
    Verifier fresh(tiltModel(), FixedTables(profileTest(0.2f)));
    fresh.setAddExtraSignatures(false);
    for (int round = 0; round < 3; ++round)
        EXPECT_FALSE(fresh.isAuthentic(Sig{lineStroke(PointF(0, 0), PointF(50, 50), 5)}));
    EXPECT_FALSE(fresh.isAuthentic(genuine));
}

TEST(Verifier, BuiltInTableDecidesByItsScore)
{
    const UserModel model = trainedModel(3, false);
    ASSERT_EQ(model.getData()->writerClasses[0].index, 1u);
    const ClassifierTable table = Vek::Signature::BuiltInClassifierTables::instance().select(1, 3);
    for (const Sig& probe : {genuineNoTilt, cursive(0.05), cursive(0, false, 3.0)}) {
        Verifier verifier(model);
        verifier.setAddExtraSignatures(false);
        const float score = Vek::Signature::classifierScore(table, comparisonOf(probe, model), 1.0f);
        EXPECT_EQ(verifier.isAuthentic(probe), score > 1.5f) << score;
    }
}

TEST(Verifier, WriterClassWithoutTableNeverAccepts)
{
    Verifier verifier(tiltModel(), FixedTables(ClassifierTable()));
    EXPECT_FALSE(verifier.isAuthentic(genuine));
}

TEST(Verifier, ProbesWithoutTiltNeedAHigherScore)
{
    struct Case {
        float weight;
        const Sig* probe;
        bool authentic;
    };
    const Case cases[] = {{1.4f, &genuineNoTilt, false}, {1.6f, &genuineNoTilt, true}, {1.4f, &genuine, true},
                          {1.6f, &forgery, false}};
    for (const Case& c : cases) {
        Verifier verifier(tiltModel(), FixedTables(profileTest(c.weight)));
        verifier.setAddExtraSignatures(false);
        EXPECT_EQ(verifier.isAuthentic(*c.probe), c.authentic) << c.weight;
    }
}

TEST(Verifier, StrongRejectionsRaiseTheThresholdAndAcceptancesLowerIt)
{
    // Genuine probes score 2.2: with tilt they pass up to 6 rejections (2.1), without tilt
    // (1.5 more) only up to 1.
    Verifier verifier(tiltModel(), FixedTables(profileTest(2.2f)));
    verifier.setAddExtraSignatures(false);
    struct Step {
        const Sig* probe;
        int repeat;
        bool authentic;
    };
    const Step steps[] = {
        {&forgery, 3, false},       // 3 strong rejections: threshold 1.05
        {&genuineNoTilt, 1, false}, // 2.55: a weak rejection leaves the count
        {&genuine, 1, true},        // below 4: back to 0
        {&genuineNoTilt, 1, true},
        {&forgery, 8, false},       // capped at 6: threshold 2.1
        {&genuine, 1, true},        // 6 -> 5
        {&genuineNoTilt, 1, false},
        {&genuine, 2, true},        // 5 -> 4 -> 3
        {&genuineNoTilt, 1, false},
        {&genuine, 1, true},        // 3 -> 0
        {&genuineNoTilt, 1, true},
    };
    int index = 0;
    for (const Step& s : steps) {
        for (int i = 0; i < s.repeat; ++i)
            EXPECT_EQ(verifier.isAuthentic(*s.probe), s.authentic) << "step " << index;
        ++index;
    }
    EXPECT_FALSE(verifier.isModelChanged());
    EXPECT_EQ(verifier.getModel().getSignaturesNumber(), 3u);
}

TEST(Verifier, AcceptedProbesJoinTheModel)
{
    const UserModel model = trainedModel(3, true);
    Verifier verifier(model, FixedTables(profileTest(0.9f)));
    EXPECT_TRUE(verifier.isAuthentic(variant));
    EXPECT_TRUE(verifier.isModelChanged());
    EXPECT_EQ(verifier.getModel().getSignaturesNumber(), 4u);
    EXPECT_EQ(model.getSignaturesNumber(), 3u);  // the caller's model is left alone
    EXPECT_FALSE(verifier.isAuthentic(forgery));
    EXPECT_FALSE(verifier.isModelChanged());
    EXPECT_EQ(verifier.getModel().getSignaturesNumber(), 4u);

    // An accepted probe the trainer refuses (inconsistent tilt data) changes nothing.
    Verifier picky(model, FixedTables(profileTest(1.6f)));
    EXPECT_TRUE(picky.isAuthentic(genuineNoTilt));
    EXPECT_FALSE(picky.isModelChanged());
}

TEST(Verifier, WeakRejectionsRaiseTheScoreNeededToJoin)
{
    Verifier verifier(trainedModel(3, true), FixedTables(profileTest(0.9f)));
    // Score 0.9 without tilt data stays below 1.5: six weak rejections.
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(verifier.isAuthentic(genuineNoTilt));
    EXPECT_TRUE(verifier.isAuthentic(variant));
    EXPECT_FALSE(verifier.isModelChanged()) << "0.9 is below the raised threshold of 1.0";
    bool joined = false;
    for (int i = 0; i < 2 && !joined; ++i) {
        EXPECT_TRUE(verifier.isAuthentic(variant));
        joined = verifier.isModelChanged();
    }
    EXPECT_TRUE(joined);
    EXPECT_EQ(verifier.getModel().getSignaturesNumber(), 4u);
}

TEST(Verifier, FullModelOfEnrolmentTemplatesNeverChanges)
{
    const UserModel model = trainedModel(20, true, 0.01);
    ASSERT_EQ(model.getSignaturesNumber(), 20u);
    for (bool toFull : {false, true}) {
        Verifier verifier(model, FixedTables(profileTest(0.9f)));
        verifier.setAddExtraSignaturesToFullModel(toFull);
        EXPECT_TRUE(verifier.isAddExtraSignaturesToFullModel() == toFull);
        EXPECT_TRUE(verifier.isAuthentic(variant));
        EXPECT_FALSE(verifier.isModelChanged());
        EXPECT_EQ(verifier.getModel().getSignaturesNumber(), 20u);
    }
}

TEST(Verifier, FullModelReplacesItsWeakestAddedTemplate)
{
    const UserModel model = trainedModel(19, true, 0.07);
    ASSERT_EQ(model.getSignaturesNumber(), 19u);
    const float variantValue = comparisonOf(variant, model)[0];
    ASSERT_GT(variantValue, 1e-6f);
    // The genuine copy passes both tests (1.5), the variant only the loose one (0.5).
    const FixedTables tables({{0, 0.5f, 1.0f}, {0, variantValue / 2, 0.5f}});
    Verifier verifier(model, tables);
    verifier.setAddExtraSignaturesToFullModel(true);

    ASSERT_TRUE(verifier.isAuthentic(variant));
    ASSERT_TRUE(verifier.isModelChanged());
    const UserModel full = verifier.getModel();
    ASSERT_EQ(full.getSignaturesNumber(), 20u);

    ASSERT_TRUE(verifier.isAuthentic(genuine));
    EXPECT_TRUE(verifier.isModelChanged());
    EXPECT_EQ(verifier.getModel().getSignaturesNumber(), 20u);
    // The variant was removed from the shared data itself.
    EXPECT_EQ(full.getSignaturesNumber(), 19u);

    // An equal score does not replace it again.
    EXPECT_TRUE(verifier.isAuthentic(genuine));
    EXPECT_FALSE(verifier.isModelChanged());

    Verifier closed(model, tables);
    ASSERT_TRUE(closed.isAuthentic(variant));
    ASSERT_TRUE(closed.isModelChanged());
    EXPECT_TRUE(closed.isAuthentic(genuine));
    EXPECT_FALSE(closed.isModelChanged()) << "full models stay closed by default";
}
