/*
 * Checks the boosting learner, the threshold grid, equal error rates, the parsing of sample names
 * and writer lists, and the conversion of ink drawings into signatures. The probe helper fills a
 * comparison vector with 50 and sets one chosen feature, so only that feature differs between
 * probes. The boosting cases check table size, the chosen feature, the library limits, and that
 * each probe's score compared with its offset matches its label.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "Boosting.h"
#include "LearnerChecks.h"
#include "Commands.h"
#include "Corpus.h"
#include "ErrorRates.h"
#include "signature/ComparisonVector.h"

using namespace Vek::SigTrain;
using Vek::SigTrain::Testing::pointers;
using Vek::Signature::ClassifierTable;

namespace {

// Every other entry is the same 50 for all probes, so it cannot separate them. Feature 5 is the
// default carrier.
LabelledProbe probe(bool genuine, float value, float offset = 0, size_t feature = 5)
{
    LabelledProbe p;
    p.comparison.assign(Vek::Signature::COMPARISON_VECTOR_SIZE, 50.0f);
    p.comparison[feature] = value;
    p.genuine = genuine;
    p.offset = offset;
    return p;
}

} // namespace

TEST(Boosting, FindsTheSeparatingTestWithinTheLimits)
{
    std::vector<LabelledProbe> probes;
    for (int i = 0; i < 20; ++i) {
        // Genuine values run 0.40 ... 0.59 and forged ones 1.90 ... 2.09. Any threshold in [0.59,
        // 1.9) separates them, which the next assertions require.
        probes.push_back(probe(true, 0.4f + 0.01f * static_cast<float>(i), 1.5f));
        probes.push_back(probe(false, 1.9f + 0.01f * static_cast<float>(i), 1.5f));
    }
    const ClassifierTable table = boostTable(pointers(probes), 11);
    ASSERT_EQ(table.size(), 11u);
    EXPECT_EQ(table[0].feature, 5u);
    EXPECT_GE(table[0].threshold, 0.59f);
    EXPECT_LT(table[0].threshold, 1.9f);
    Testing::expectWithinLimits(table);
    // Probes without tilt data must clear the verifier's margin of 1.5.
    for (const LabelledProbe& p : probes) {
        const float score = Vek::Signature::classifierScore(table, p.comparison, 1.0f);
        // With an offset of 1.5, genuine probes must score above 1.5 and forged ones must not.
        EXPECT_EQ(score > p.offset, p.genuine) << score;
    }
}

TEST(Boosting, SmallTablesReachTheLeastWeightSumAndValuesOutsideTheGridNeverPass)
{
    // The values pass no threshold of the grid (above its top, or not a number), so the
    // best test cannot separate and the table is scaled up to the least sum.
    std::vector<LabelledProbe> probes = {probe(true, 10.0f), probe(false, NAN), probe(true, 3.0f, 0, 0),
                                         probe(false, 2.0f, 0, 0)};
    const ClassifierTable table = boostTable(pointers(probes), 2);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_GE(table[0].weight + table[1].weight, MIN_WEIGHT_SUM);
    // An empty probe list and a request for zero entries both give an empty table.
    EXPECT_TRUE(boostTable({}, 5).empty());
    EXPECT_TRUE(boostTable(pointers(probes), 0).empty());
}

TEST(Boosting, ThresholdGrid)
{
    // On these steps a grid step reads as step × 0.05: 27 gives 1.35, 60 gives 3.0 and 26 gives
    // 1.3.
    EXPECT_EQ(gridText(27), "1.35");
    EXPECT_EQ(gridText(60), "3.0");
    EXPECT_EQ(gridText(190), "9.5");
    EXPECT_EQ(gridThreshold(26), 1.3f);
    // Each feature has its own range of steps, for example 27 ... 199 for feature 0 and from 1 for
    // feature 254.
    EXPECT_EQ(thresholdGrid(0).firstStep, 27);
    EXPECT_EQ(thresholdGrid(0).lastStep, 199);
    EXPECT_EQ(thresholdGrid(1).firstStep, 5);
    EXPECT_EQ(thresholdGrid(253).lastStep, 52);
    EXPECT_EQ(thresholdGrid(254).firstStep, 1);
    EXPECT_EQ(thresholdGrid(285).lastStep, 190);
}

TEST(ErrorRates, EqualErrorRate)
{
    struct Case {
        std::vector<double> genuine, forged;
        double eer;
    };
    // The cases cover full separation, complete overlap, partial overlap, an infinite genuine
    // score and an empty genuine list.
    const Case cases[] = {
        {{1, 2, 3}, {-1, 0}, 0.0},
        {{1, 1}, {1, 1}, 0.5},
        {{1, 2, 3}, {0, 0, 2.5}, 1.0 / 3},
        {{-HUGE_VAL, 5}, {0}, 0.5},
        {{}, {1}, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(equalErrorRate(c.genuine, c.forged), c.eer, 1e-12);
}

TEST(Corpus, SampleNamesAndWriterLists)
{
    struct Case {
        const char* name;
        bool ok;
        int writer, sample;
    };
    // Names are accepted in either letter case, with a directory and an extension. They are
    // rejected when the sample number is missing, the leading letter is wrong, text follows the
    // sample number, or the writer number is too large.
    const Case cases[] = {
        {"U1S1.TXT", true, 1, 1},    {"dir/u12s40.json", true, 12, 40}, {"U3S", false, 0, 0},
        {"X1S1.TXT", false, 0, 0},   {"U1S1x.TXT", false, 0, 0},        {"U99999999S1", false, 0, 0},
    };
    for (const Case& c : cases) {
        int w = 0, s = 0;
        EXPECT_EQ(parseSampleName(c.name, w, s), c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(w, c.writer);
            EXPECT_EQ(s, c.sample);
        }
    }
    // Ranges are inclusive and comma-separated. A reversed range or non-numeric text throws
    // invalid_argument.
    EXPECT_EQ(parseWriters("1-3,7"), (std::vector<int>{1, 2, 3, 7}));
    EXPECT_THROW(parseWriters("5-2"), std::invalid_argument);
    EXPECT_THROW(parseWriters("a"), std::invalid_argument);
}

TEST(Corpus, ZeroedTiltLooksLikeADeviceWithoutIt)
{
    Vek::Tools::InkDrawing d;
    Vek::Tools::InkPoint p;
    p.x = 1;
    p.y = 2;
    p.t = 30;
    p.pressure = 0.5;
    p.tilt = 0.7;
    p.orientation = -1;
    // One stroke of two equal points and one empty stroke, to check that the empty stroke is
    // dropped.
    d.strokes = {{p, p}, {}};
    const Vek::Signature::Signature s = toSignature(d);
    ASSERT_EQ(s.size(), 1u);  // empty strokes are dropped
    EXPECT_FLOAT_EQ(s[0][0].getTilt(), 0.7f);
    EXPECT_FLOAT_EQ(s[0][0].getPressure(), 0.5f);
    EXPECT_DOUBLE_EQ(s[0][1].getTimestamp(), 30);
    // Zeroing tilt and orientation while keeping pressure makes the signature look like one from a
    // device without tilt data.
    const Vek::Signature::Signature z = withoutTilt(s);
    EXPECT_EQ(z[0][1].getTilt(), 0.0f);
    EXPECT_EQ(z[0][1].getOrientation(), 0.0f);
    EXPECT_FLOAT_EQ(z[0][1].getPressure(), 0.5f);
}
