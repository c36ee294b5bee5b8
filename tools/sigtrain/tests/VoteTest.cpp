/*
 * Checks the voting learner on synthetic probes in which feature 5 separates completely, feature 7
 * partly and every other feature not at all. It also checks the round trip of the method names and
 * how LearntTables picks a table for a writer class and template count. Learnt tables are checked
 * for their size, for equal weights and against the library limits. This is done at offsets 0 and
 * 1.5 and with one and three levels per feature.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Methods.h"
#include "LearnerChecks.h"
#include "Vote.h"
#include "signature/ComparisonVector.h"

using namespace Vek::SigTrain;
using Vek::SigTrain::Testing::pointers;
using Vek::Signature::ClassifierTable;

namespace {

// Genuine probes have small values in features 5 and 7 (7 overlapping a little), forged
// ones large; every other feature says nothing.
std::vector<LabelledProbe> separableProbes(float offset)
{
    std::vector<LabelledProbe> probes;
    for (int i = 0; i < 40; ++i) {
        for (bool genuine : {true, false}) {
            LabelledProbe p;
            p.comparison.assign(Vek::Signature::COMPARISON_VECTOR_SIZE, 1.0f);
            const float u = 0.01f * static_cast<float>(i);
            // Feature 5: genuine 0.50 ... 0.89, forged 1.50 ... 1.89, with no overlap. Feature 7:
            // genuine 0.60 ... 0.99, forged 0.90 ... 1.29, overlapping near 0.90 ... 0.99.
            p.comparison[5] = genuine ? 0.5f + u : 1.5f + u;
            p.comparison[7] = genuine ? 0.6f + u : 0.9f + u;
            p.genuine = genuine;
            p.offset = offset;
            probes.push_back(p);
        }
    }
    return probes;
}

void expectEqualWeightsWithinLimits(const ClassifierTable& table, size_t entries)
{
    ASSERT_EQ(table.size(), entries);
    for (const auto& e : table)
        EXPECT_EQ(e.weight, table.front().weight) << "every entry weighs the same";
    Vek::SigTrain::Testing::expectWithinLimits(table);
}

} // namespace

TEST(Vote, FeatureSeparationRanksTheFeaturesThatTellGenuineFromForged)
{
    const std::vector<LabelledProbe> probes = separableProbes(0);
    const std::vector<double> s = featureSeparation(pointers(probes));
    ASSERT_EQ(s.size(), LAST_USABLE_FEATURE + 1);
    EXPECT_DOUBLE_EQ(s[5], 1.0);
    EXPECT_GT(s[7], 0.5);
    EXPECT_LT(s[7], 1.0);
    // All values are 1.0, forming one tie group, so every pair counts half and the score is
    // exactly 0.5.
    EXPECT_DOUBLE_EQ(s[6], 0.5);  // equal values everywhere: no separation
    // Even with no probes, one neutral score is returned per usable feature.
    EXPECT_EQ(featureSeparation({}).size(), LAST_USABLE_FEATURE + 1);
}

TEST(Vote, TablesVoteWithTheBestFeaturesAtEqualWeight)
{
    for (float offset : {0.0f, 1.5f}) {
        const std::vector<LabelledProbe> probes = separableProbes(offset);
        for (size_t levels : {1u, 3u}) {
            SCOPED_TRACE("levels " + std::to_string(levels) + ", offset " + std::to_string(offset));
            // Thirteen entries at 3 levels give three tests of feature 5 and then feature 7 from
            // entry 3. At 1 level they give one test each, 5 then 7.
            const ClassifierTable table = voteTable(pointers(probes), 13, levels);
            expectEqualWeightsWithinLimits(table, 13);
            EXPECT_EQ(table.front().feature, 5u);
            if (levels == 3) {
                EXPECT_EQ(table[1].feature, 5u);
                EXPECT_EQ(table[3].feature, 7u);
            } else {
                EXPECT_EQ(table[1].feature, 7u);
            }
        }
    }
}

TEST(Vote, LargeTablesStayWithinTheWeightSum)
{
    const std::vector<LabelledProbe> probes = separableProbes(0);
    // A hundred equal weights must still fit under MAX_WEIGHT_SUM, which exercises equalWeight's
    // rounding.
    expectEqualWeightsWithinLimits(voteTable(pointers(probes), 100, 1), 100);
    expectEqualWeightsWithinLimits(voteTable(pointers(probes), 100, 3), 100);
    EXPECT_TRUE(voteTable({}, 10, 1).empty());
    EXPECT_TRUE(voteTable(pointers(probes), 0, 1).empty());
}

TEST(Vote, MethodNames)
{
    for (TableMethod m : ALL_TABLE_METHODS) {
        TableMethod parsed = TableMethod::Boost;
        EXPECT_TRUE(parseTableMethod(tableMethodName(m), parsed));
        EXPECT_EQ(parsed, m);
    }
    TableMethod unchanged = TableMethod::Vote;
    // An unknown name reports false and leaves the method untouched.
    EXPECT_FALSE(parseTableMethod("forest", unchanged));
    EXPECT_EQ(unchanged, TableMethod::Vote);
}

TEST(LearntTables, ServeTheirOwnCountThenTheSharedTable)
{
    TrainedTable own, shared;
    // Slot fields: writer class, first and last count, shared flag, entries. The own table serves
    // class 1 at 4 templates; the shared table is for class 1.
    own.slot = {1, 4, 4, false, 1};
    own.entries = {{5, 1.0f, 1.0f}};
    shared.slot = {1, 16, 20, true, 1};
    shared.entries = {{7, 2.0f, 1.0f}};
    const LearntTables tables({own, shared});
    ASSERT_EQ(tables.select(1, 4).size(), 1u);
    EXPECT_EQ(tables.select(1, 4)[0].feature, 5u);
    // Counts 17 and 2 both get the shared table, even though 2 is outside its 16 ... 20. Class 2
    // has no table, so it gets an empty one.
    EXPECT_EQ(tables.select(1, 17)[0].feature, 7u);
    EXPECT_EQ(tables.select(1, 2)[0].feature, 7u);
    EXPECT_TRUE(tables.select(2, 4).empty());
}
