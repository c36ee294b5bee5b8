/*
 * Checks clusterPathCoordinates, which joins values that lie within the tolerance of a growing
 * cluster and moves each cluster that spans a range to that range's midpoint. rescanningClusters
 * is the reference, and fifty random rounds must match it exactly. Further cases pin chains, gaps
 * of exactly the tolerance, non-finite values, the trace lines sent to the log sink, and a long
 * input that must finish.
 */
#include "shapepath/PathCoordinateClustering.h"

#include <cmath>
#include <limits>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shapepath/LogCapture.h"

namespace Vek {
namespace Recognition {
namespace {

using ::testing::ElementsAre;

// The clustering as first written: rescan the later values until nothing joins. The
// oracle the sorted version must agree with.
std::vector<float> rescanningClusters(std::vector<float> v, float t)
{
    // Each value starts as its own cluster, labelled by its index; a joined value takes the index
    // of its cluster's first value.
    std::vector<size_t> label(v.size());
    for (size_t i = 0; i < v.size(); ++i)
        label[i] = i;
    for (size_t i = 0; i < v.size(); ++i) {
        if (label[i] != i)
            continue;
        float lo = v[i], hi = v[i];
        bool joined = false, added = true;
        // Passes repeat until nothing joins, because a widened range can reach values it first
        // missed. With t = 0.125 and {0, 0.2, 0.1}, 0.2 misses the range [0, 0], 0.1 joins, and
        // the next pass takes 0.2 into [0, 0.1].
        while (added) {
            added = false;
            for (size_t j = i + 1; j < v.size(); ++j) {
                // label[j] > i takes only values still on their own; both bounds are strict, so a
                // value exactly t beyond the range stays out.
                if (label[j] > i && v[j] > lo - t && v[j] < hi + t) {
                    label[j] = i;
                    lo = std::min(lo, v[j]);
                    hi = std::max(hi, v[j]);
                    joined = added = true;
                }
            }
        }
        // A cluster of equal values (lo == hi) is left as it is.
        if (joined && lo < hi) {
            for (size_t j = i; j < v.size(); ++j) {
                if (label[j] == i)
                    v[j] = (lo + hi) / 2;
            }
        }
    }
    return v;
}

TEST(PathCoordinateClusteringTest, AgreesWithTheRescanningDefinition)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(0, 20);
    for (int round = 0; round < 50; ++round) {
        std::vector<float> v(60);
        for (float& x : v)
            x = std::round(coordinate(random) * 16) / 16;  // many near and equal values
        std::vector<float> sorted(v);
        clusterPathCoordinates(sorted, 0.125f);
        EXPECT_EQ(sorted, rescanningClusters(v, 0.125f)) << "round " << round;
    }
}

TEST(PathCoordinateClusteringTest, ChainsJoinAndGapsOfTheToleranceDoNot)
{
    std::vector<float> chain = {0.0f, 0.1f, 0.2f, 0.3f, 5.0f};
    clusterPathCoordinates(chain, 0.125f);
    // Each step of 0.1 is within 0.125 of the growing range, so 0.3 joins although it is far from
    // 0; the midpoint is (0 + 0.3) / 2 = 0.15.
    EXPECT_THAT(chain, ElementsAre(0.15f, 0.15f, 0.15f, 0.15f, 5.0f));
    std::vector<float> gap = {0.0f, 0.5f};
    clusterPathCoordinates(gap, 0.5f);
    // A gap of exactly 0.5 with t = 0.5 fails the strict test.
    EXPECT_THAT(gap, ElementsAre(0.0f, 0.5f));
}

TEST(PathCoordinateClusteringTest, NonFiniteValuesStayAloneAndUnchanged)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // NaN fails every comparison. inf − 0.125 is still inf, so the two infinities do not join
    // either. 1.0 and 1.1 meet at 1.05.
    std::vector<float> v = {1.0f, nan, 1.1f, inf, inf, -inf};
    clusterPathCoordinates(v, 0.125f);
    EXPECT_FLOAT_EQ(v[0], 1.05f);
    EXPECT_TRUE(std::isnan(v[1]));
    EXPECT_FLOAT_EQ(v[2], 1.05f);
    EXPECT_EQ(v[3], inf);
    EXPECT_EQ(v[5], -inf);
}

TEST(PathCoordinateClusteringTest, LogsEachJoinAndEachMovedCluster)
{
    std::vector<float> v = {3.0f, 1.0f, 3.1f, 1.0f};
    Testing::LogCapture log;
    clusterPathCoordinates(v, 0.125f);
    // Index 2 joins 0 and index 3 joins 1. Only the 3.0–3.1 cluster logs a move; the two equal 1.0
    // values join but do not move.
    EXPECT_THAT(log.lines(), ElementsAre("aaaaa cluster start", "aaaaa cluster found: 2 to 0",
                                         "aaaaa cluster from 3.000000 to 3.100000", "aaaaa cluster found: 3 to 1",
                                         "aaaaa cluster end"));
}

TEST(PathCoordinateClusteringTest, AHundredThousandValuesFinish)
{
    std::vector<float> v(100000);
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = float(i % 1000) * 0.1f;  // one long chain of near values
    clusterPathCoordinates(v, 0.125f);
    EXPECT_FLOAT_EQ(v[0], v[999]);
}

} // namespace
} // namespace Recognition
} // namespace Vek
