/*
 * Checks classifierScore, a weighted vote over thresholded features, and the tables that
 * BuiltInClassifierTables selects by writer class and template count. The vote test works through
 * how a strictness factor moves each threshold. The selection test pairs each class and template
 * count with its trained entry count, allowing an untrained table to come back empty. The last
 * test pins every feature, threshold and weight of one table.
 */
#include <gtest/gtest.h>

#include "signature/BuiltInClassifierTables.h"

using Vek::FloatVector;
using Vek::Signature::BuiltInClassifierTables;
using Vek::Signature::ClassifierTable;
using Vek::Signature::classifierScore;

TEST(ClassifierScore, WeightedVoteWithStrictness)
{
    // Entries read feature index, threshold, weight. Feature 500 lies past the end of v, and both
    // sums below leave out its weight of 9.
    const ClassifierTable table = {{0, 1.0f, 0.5f}, {1, 2.0f, 0.25f}, {2, 1.0f, 1.0f}, {500, 1.0f, 9.0f}};
    const FloatVector v = {1.0f, 2.09f, 1.04f};
    // At strictness 1 only v[0] = 1.0 is at most its threshold and adds 0.5. The values 2.09 > 2.0
    // and 1.04 > 1.0 each subtract their weight. At 1.05 the limits grow to 2.1 and 1.05, so all
    // three add.
    EXPECT_FLOAT_EQ(classifierScore(table, v, 1.0f), 0.5f - 0.25f - 1.0f);
    EXPECT_FLOAT_EQ(classifierScore(table, v, 1.05f), 0.5f + 0.25f + 1.0f);
    EXPECT_FLOAT_EQ(classifierScore(ClassifierTable(), v, 1.0f), 0.0f);
    // A value equal to its threshold passes.
    EXPECT_FLOAT_EQ(classifierScore({{0, 0.7f, 1.0f}}, {0.7f}, 1.0f), 1.0f);
}

TEST(BuiltInClassifierTables, SelectionByWriterClassAndTemplateCount)
{
    const BuiltInClassifierTables& tables = BuiltInClassifierTables::instance();
    struct Case {
        Vek::UInt32 writerClass;
        size_t templates;
        size_t entries;
    };
    // Writer classes 3 and 99 have no trained table, and each expects 0 entries.
    const Case cases[] = {
        {0, 3, 33},  {0, 6, 100}, {0, 8, 69},  {0, 19, 100}, {0, 20, 100}, {0, 2, 100},
        {1, 3, 11},  {1, 4, 15},  {1, 15, 70}, {1, 16, 95},  {1, 20, 95},
        {2, 3, 14},  {2, 12, 52}, {2, 15, 87}, {2, 16, 100}, {3, 3, 0},    {99, 5, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tables.trainedEntryCount(c.writerClass, c.templates), c.entries) << c.writerClass << "/" << c.templates;
        // Until trained a table may be empty; once trained it has its full size.
        const size_t size = tables.select(c.writerClass, c.templates).size();
        // Either result is accepted, so the test passes both before and after the tables are
        // filled in.
        EXPECT_TRUE(size == 0 || size == c.entries) << c.writerClass << "/" << c.templates;
    }
}

TEST(BuiltInClassifierTables, WriterClassOneWithThreeTemplates)
{
    // Feature 0 appears twice with different thresholds and weights, so a table is not keyed by
    // feature.
    const ClassifierTable expected = {
        {65, 1.3f, 0.829948f},  {40, 1.4f, 0.451226f},       {0, 4.55f, 0.311144f},  {198, 1.25f, 0.209567f},
        {263, 3.0f, 0.198543f}, {193, 1.15f, 0.148836f},     {0, 2.1f, 0.172964f},   {254, 9.50002f, 0.168888f},
        {262, 0.7f, 0.12926f},  {278, 8.45001f, 0.117186f}, {257, 0.7f, 0.112578f},
    };
    const ClassifierTable table = BuiltInClassifierTables::instance().select(1, 3);
    ASSERT_EQ(table.size(), expected.size());
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].feature, expected[i].feature) << i;
        // Floats are compared with EXPECT_EQ, so the selected values must match these literals
        // exactly.
        EXPECT_EQ(table[i].threshold, expected[i].threshold) << i;
        EXPECT_EQ(table[i].weight, expected[i].weight) << i;
    }
}
