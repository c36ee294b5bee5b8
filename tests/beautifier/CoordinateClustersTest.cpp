/*
 * Pins down how CoordinateClusters groups tagged coordinates into cluster means and how snap moves
 * a value onto a cluster. Each coordinate is a value paired with the id of the object that owns
 * it. The table test shows the rules: a group needs values from at least two objects, its span is
 * measured from its first value in sorted order, an object counts once by its first value, and
 * non-finite values are dropped. Other tests cover snapping only within strictly less than the
 * snap distance, ties going to the lower cluster, and distances that are not positive numbers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "beautifier/CoordinateClusters.h"

using namespace Vek;
using namespace Vek::Beautifier;
using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::IsEmpty;

namespace {

// Snap distance used by the tests that do not pass their own.
const float SNAP = 50.0f;

TEST(CoordinateClustersTest, GroupsAndTheirValues)
{
    struct Case {
        const char* name;
        TaggedCoordinateVector values;
        std::vector<float> clusters;
    } cases[] = {
        {"two objects 40 apart: their mean", {{100, 1}, {140, 2}}, {120}},
        {"60 apart: two lone values", {{100, 1}, {160, 2}}, {}},
        {"exactly the snap distance: one group", {{100, 1}, {150, 2}}, {125}},
        {"just beyond it: none", {{100, 1}, {150.01f, 2}}, {}},
        {"two values of one object: none", {{100, 1}, {120, 1}}, {}},
        {"an object counts once, by its first value", {{0, 1}, {10, 1}, {30, 2}}, {15}},
        {"a group runs from its first value", {{0, 1}, {40, 2}, {80, 3}}, {20}},
        {"unsorted input", {{80, 3}, {0, 1}, {300, 4}, {40, 2}, {310, 5}}, {20, 305}},
        {"values that are not finite are dropped",
         {{std::numeric_limits<float>::quiet_NaN(), 1}, {10, 2}, {std::numeric_limits<float>::infinity(), 3}},
         {}},
        {"empty", {}, {}},
    };
    for (const Case& c : cases) {
        // Clusters come out in ascending order; the unsorted case gives 20 and then 305.
        const CoordinateClusters clusters(c.values, SNAP);
        ASSERT_EQ(clusters.values().size(), c.clusters.size()) << c.name;
        for (size_t i = 0; i < c.clusters.size(); ++i)
            EXPECT_FLOAT_EQ(clusters.values()[i], c.clusters[i]) << c.name;
    }
}

TEST(CoordinateClustersTest, SnapTakesTheNearestValueCloserThanTheSnapDistance)
{
    // Clusters at 20 and 305.
    const CoordinateClusters clusters({{0, 1}, {40, 2}, {300, 3}, {310, 4}}, SNAP);
    ASSERT_THAT(clusters.values(), ElementsAre(FloatEq(20), FloatEq(305)));
    struct Case {
        float v, expected;
    } cases[] = {{20, 20}, {-29.99f, 20}, {-30, -30}, {69.99f, 20}, {70, 70}, {255.01f, 305}, {400, 400}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(clusters.snap(c.v), c.expected) << c.v;
}

TEST(CoordinateClustersTest, TieBetweenTwoClustersGoesToTheLowerOne)
{
    const CoordinateClusters clusters({{0, 1}, {10, 2}, {100, 3}, {110, 4}}, 60);
    ASSERT_THAT(clusters.values(), ElementsAre(FloatEq(5), FloatEq(105)));
    // 55 is exactly 50 from both 5 and 105, inside the distance of 60, and the tie goes to 5.
    EXPECT_FLOAT_EQ(clusters.snap(55), 5);
}

TEST(CoordinateClustersTest, ASnapDistanceThatIsNoPositiveNumberGroupsNothing)
{
    // Settings come from the host: these once looped for ever.
    const float deltas[] = {std::numeric_limits<float>::quiet_NaN(), -1, -std::numeric_limits<float>::infinity()};
    for (float delta : deltas) {
        const CoordinateClusters clusters({{0, 1}, {0, 2}, {10, 3}}, delta);
        EXPECT_THAT(clusters.values(), IsEmpty()) << delta;
        EXPECT_FLOAT_EQ(clusters.snap(10), 10) << delta;
    }
    // Zero still groups equal values.
    EXPECT_THAT(CoordinateClusters({{5, 1}, {5, 2}, {6, 3}}, 0).values(), ElementsAre(FloatEq(5)));
}

TEST(CoordinateClustersTest, WithoutClustersNothingSnaps)
{
    // A single value from one object forms no cluster, so snap returns its input.
    const CoordinateClusters clusters({{7, 1}}, SNAP);
    EXPECT_THAT(clusters.values(), IsEmpty());
    EXPECT_FLOAT_EQ(clusters.snap(8), 8);
}

} // namespace
