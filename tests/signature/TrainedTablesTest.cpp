/*
 * Checks the built-in classifier tables that BuiltInClassifierTables::select returns for each
 * writer class and template count: their sizes, feature indices, weight and threshold ranges,
 * which counts fall to a shared table, and that the generated list of trained tables agrees with
 * select. everyTable lists one slot for each distinct table, and isGiven marks the published class
 * 1, three-template table, which keeps its own thresholds and so skips the grid and range checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "signature/BuiltInClassifierTables.h"
#include "signature/ComparisonVector.h"
#include "signature/TrainedClassifierTables.h"

using Vek::UInt32;
using Vek::Signature::BuiltInClassifierTables;
using Vek::Signature::ClassifierEntry;
using Vek::Signature::ClassifierTable;

namespace {

// A writer class and one template count; the table under test is the one select returns for them.
struct Slot {
    UInt32 writerClass;
    size_t templates;  // a count the table serves
};

// One template count per table: each class's own counts, then one served by the shared table.
std::vector<Slot> everyTable()
{
    std::vector<Slot> slots;
    // Class 0 has its own tables for 3 to 19 templates, classes 1 and 2 for 3 to 15, and 20 then
    // stands for each class's shared table: 17 + 13 + 13 own slots plus 3 shared make the 46
    // asserted below.
    const size_t lastOwn[] = {19, 15, 15};
    for (UInt32 c = 0; c < 3; ++c) {
        for (size_t n = 3; n <= lastOwn[c]; ++n)
            slots.push_back({c, n});
        slots.push_back({c, 20});
    }
    return slots;
}

// Writer class 1 with three templates is the published table, kept apart from the trained ones.
bool isGiven(const Slot& s) { return s.writerClass == 1 && s.templates == 3; }

// Thresholds are written as multiples of 0.05 with at most two decimals.
bool onGrid(float threshold)
{
    char text[32];
    // Printing with two decimals and parsing back gives the same float only for the float nearest
    // a two-decimal number; the hundredths must then divide by 5, so 1.35 (135) passes and 1.33
    // (133) fails.
    std::snprintf(text, sizeof text, "%.2f", threshold);
    return std::strtof(text, nullptr) == threshold && std::lround(threshold * 100) % 5 == 0;
}

} // namespace

TEST(TrainedClassifierTables, EveryTableHasItsShapeAndRanges)
{
    const BuiltInClassifierTables& tables = BuiltInClassifierTables::instance();
    const std::vector<Slot> slots = everyTable();
    ASSERT_EQ(slots.size(), 46u);
    std::set<UInt32> features;
    for (const Slot& s : slots) {
        const ClassifierTable table = tables.select(s.writerClass, s.templates);
        const std::string name = std::to_string(s.writerClass) + "/" + std::to_string(s.templates);
        // Each table must have as many entries as trainedEntryCount reports for its slot.
        ASSERT_EQ(table.size(), tables.trainedEntryCount(s.writerClass, s.templates)) << name;
        float sum = 0;
        for (const ClassifierEntry& e : table) {
            features.insert(e.feature);
            sum += e.weight;
            EXPECT_LE(e.feature, 285u) << name;
            EXPECT_GE(e.weight, 0.1f) << name;
            EXPECT_LE(e.weight, 1.55f) << name;
            if (isGiven(s))
                continue;  // it stands as published, its 9.50002 included
            EXPECT_TRUE(onGrid(e.threshold)) << name << ": " << e.threshold;
            // The profile comparison is tested first, so it keeps its 1.35 to 9.95 range whatever
            // its index; indices from COMPARISON_GLOBAL_FIRST on take 0.05 to 9.5, and all lower
            // ones 0.25 to 2.6.
            if (e.feature == Vek::Signature::COMPARISON_PROFILE) {
                EXPECT_GE(e.threshold, 1.35f) << name;
                EXPECT_LE(e.threshold, 9.95f) << name;
            } else if (e.feature >= Vek::Signature::COMPARISON_GLOBAL_FIRST) {
                EXPECT_GE(e.threshold, 0.05f) << name;
                EXPECT_LE(e.threshold, 9.5f) << name;
            } else {
                EXPECT_GE(e.threshold, 0.25f) << name;
                EXPECT_LE(e.threshold, 2.6f) << name;
            }
        }
        // A table's weights must sum to between 2.85 and 35; the 1e-4 allows for float rounding in
        // the running sum.
        EXPECT_GE(sum, 2.85f - 1e-4f) << name;
        EXPECT_LE(sum, 35.0f) << name;
    }
    // A vote over the profile, local, pair and global comparisons alike.
    EXPECT_GT(features.size(), 100u);
}

TEST(TrainedClassifierTables, SharedTablesServeEveryOtherCount)
{
    const BuiltInClassifierTables& tables = BuiltInClassifierTables::instance();
    struct Case {
        UInt32 writerClass;
        size_t first, last;
    };
    // Class 0's shared table serves 20 templates, classes 1 and 2 serve 16 to 20; counts outside
    // the own ranges, down to 0 and 2 and up to 1000, must give the same table, entry for entry.
    for (const Case& c : {Case{0, 20, 20}, Case{1, 16, 20}, Case{2, 16, 20}}) {
        const ClassifierTable shared = tables.select(c.writerClass, c.first);
        ASSERT_FALSE(shared.empty());
        for (size_t n : {c.last, size_t(2), size_t(0), size_t(1000)}) {
            const ClassifierTable other = tables.select(c.writerClass, n);
            ASSERT_EQ(other.size(), shared.size()) << c.writerClass << "/" << n;
            for (size_t i = 0; i < other.size(); ++i)
                EXPECT_EQ(other[i].threshold, shared[i].threshold);
        }
    }
}

TEST(TrainedClassifierTables, TheGeneratedListLeavesThePublishedTableAlone)
{
    const BuiltInClassifierTables& tables = BuiltInClassifierTables::instance();
    const std::vector<Vek::Signature::TrainedClassifierTable>& trained = Vek::Signature::trainedClassifierTables();
    // 45 entries: the 46 slots less the published table.
    EXPECT_EQ(trained.size(), 45u);
    std::set<std::pair<UInt32, size_t>> seen;
    for (const Vek::Signature::TrainedClassifierTable& t : trained) {
        EXPECT_FALSE(t.writerClass == 1 && !t.shared && t.templateCount == 3);
        // Shared tables are keyed with count 0, so a class's shared table and its own tables never
        // collide, and each key may appear only once.
        EXPECT_TRUE(seen.insert({t.writerClass, t.shared ? 0 : t.templateCount}).second) << "listed twice";
        // Each learnt table is the one the library selects for its slot.
        const ClassifierTable selected = tables.select(t.writerClass, t.templateCount);
        // Features and weights must match what select returns for the listed count; thresholds are
        // not compared here.
        ASSERT_EQ(selected.size(), t.entries.size());
        for (size_t i = 0; i < selected.size(); ++i) {
            EXPECT_EQ(selected[i].feature, t.entries[i].feature);
            EXPECT_EQ(selected[i].weight, t.entries[i].weight);
        }
    }
    // The published table has 11 entries and its eighth threshold, 9.50002, lies off the 0.05
    // grid, which is why isGiven exempts it.
    EXPECT_EQ(tables.select(1, 3).size(), 11u);
    EXPECT_EQ(tables.select(1, 3)[7].threshold, 9.50002f);
}
