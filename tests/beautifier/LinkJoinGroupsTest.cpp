#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "beautifier/LinkJoinGroups.h"

using namespace Vek::Beautifier;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

// Listings from a table of (from, to, squared distance).
struct Listing {
    size_t from, to;
    float d2;
};

std::vector<JoinListingVector> listingsOf(size_t ends, const std::vector<Listing>& table)
{
    std::vector<JoinListingVector> listings(ends);
    for (const Listing& l : table)
        listings[l.from].push_back({l.to, l.d2});
    return listings;
}

TEST(LinkJoinGroupsTest, TwoEndsListingEachOtherMeet)
{
    const auto groups = formJoinGroups(listingsOf(4, {{1, 2, 400}, {2, 1, 400}}), {false, true, true, false});
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_THAT(groups[0], UnorderedElementsAre(1u, 2u));
}

TEST(LinkJoinGroupsTest, OneListingIsEnoughForAPair)
{
    const auto groups = formJoinGroups(listingsOf(2, {{0, 1, 100}}), {true, true});
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_THAT(groups[0], UnorderedElementsAre(0u, 1u));
}

TEST(LinkJoinGroupsTest, EndsThatTakeNoPartAreNotPulledIn)
{
    // End 0 lists end 1, but end 1 chose something else: end 0 joins nobody.
    EXPECT_THAT(formJoinGroups(listingsOf(2, {{0, 1, 100}, {1, 0, 100}}), {true, false}), IsEmpty());
}

TEST(LinkJoinGroupsTest, ThreeEndsThatAllListEachOtherStayTogether)
{
    const auto groups = formJoinGroups(
        listingsOf(3, {{0, 1, 100}, {0, 2, 300}, {1, 0, 100}, {1, 2, 200}, {2, 0, 300}, {2, 1, 200}}),
        {true, true, true});
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_THAT(groups[0], ElementsAre(0u, 1u, 2u));
}

TEST(LinkJoinGroupsTest, NarrowingSplitsOffEndsThatDoNotListEveryMember)
{
    // 0 and 1 are the nearest pair; 2 lists both and joins them; 3 lists only 0 and forms
    // a group with 4, which lists it.
    const auto groups = formJoinGroups(listingsOf(5, {{0, 1, 10},
                                                      {1, 0, 10},
                                                      {0, 2, 50},
                                                      {2, 0, 50},
                                                      {2, 1, 60},
                                                      {0, 3, 70},
                                                      {3, 0, 70},
                                                      {3, 4, 90},
                                                      {4, 3, 90}}),
                                       {true, true, true, true, true});
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_THAT(groups[0], ElementsAre(0u, 1u, 2u));
    EXPECT_THAT(groups[1], UnorderedElementsAre(3u, 4u));
}

TEST(LinkJoinGroupsTest, LeftoverGroupWithoutListingsIsDissolved)
{
    // 0 lists 1, 2 and 3, which list only 0 and 1 in turn: 2 and 3 leave the pair 0–1
    // together but list neither each other nor anyone else left, so they join nothing.
    const auto groups = formJoinGroups(
        listingsOf(4, {{0, 1, 10}, {0, 2, 20}, {0, 3, 30}, {1, 0, 10}, {2, 0, 20}, {3, 1, 30}}),
        {true, true, true, true});
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_THAT(groups[0], ElementsAre(0u, 1u));
}

TEST(LinkJoinGroupsTest, EveryEndIsInOneGroupAtMost)
{
    // A ring of ends each listing its two neighbours, and listings past the end count.
    const size_t n = 12;
    std::vector<Listing> table;
    for (size_t i = 0; i < n; ++i) {
        table.push_back({i, (i + 1) % n, float(1 + i)});
        table.push_back({i, (i + n - 1) % n, float(1 + (i + n - 1) % n)});
    }
    table.push_back({0, 99, 0.5f});
    const auto groups = formJoinGroups(listingsOf(n, table), std::vector<bool>(n, true));
    std::set<size_t> seen;
    for (const JoinGroup& group : groups) {
        EXPECT_GE(group.size(), 2u);
        for (size_t e : group)
            EXPECT_TRUE(seen.insert(e).second) << "end " << e << " in two groups";
    }
}

} // namespace
