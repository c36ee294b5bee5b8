/*
 * Tests how buildLocalStatistic turns one local feature of several templates into a distance
 * matrix and the mean distances to each template's nearest and farthest other template. A
 * lookup-table distance gives exact numbers, and DTW checks that the requested feature index is
 * used. The last test checks that buildLocalStatistics, which covers every feature at once,
 * matches building each feature separately with DTW.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "signature/DTW.h"
#include "signature/LocalFeatureStatistic.h"

using Vek::FloatVector;
using Vek::Signature::buildLocalStatistic;
using Vek::Signature::DistanceCalculator;
using Vek::Signature::LocalFeatureStatistic;
using Vek::Signature::SignatureFeatures;

namespace {

// Distances looked up by the first values of the two sequences (template indices).
class TableDistance : public DistanceCalculator {
public:
    float calculate(const FloatVector& a, const FloatVector& b) const override
    {
        // The table is symmetric with a zero diagonal, so the resulting matrix must be symmetric
        // with zeros on its diagonal.
        static const float d[3][3] = {{0, 1, 2}, {1, 0, 3}, {2, 3, 0}};
        // The first value of each sequence picks the row and column, so inputs must start with 0,
        // 1 or 2, as feature 0 of templates(3) does.
        return d[static_cast<int>(a[0])][static_cast<int>(b[0])];
    }
};

// Template i gets feature 0 = {i} for the table distance and feature 1 = {0, i} for DTW.
std::vector<SignatureFeatures> templates(size_t n)
{
    std::vector<SignatureFeatures> t(n);
    for (size_t i = 0; i < n; ++i)
        t[i].local = {FloatVector{static_cast<float>(i)}, FloatVector{0.0f, static_cast<float>(i)}};
    return t;
}

} // namespace

TEST(LocalFeatureStatistic, MeansOfNearestAndFarthest)
{
    const LocalFeatureStatistic s = buildLocalStatistic(templates(3), 0, TableDistance());
    // Nearest per template excludes itself: 1 (0 to 1), 1 (1 to 0), 2 (2 to 0), giving mean 4/3;
    // farthest: 2, 3, 3, giving mean 8/3.
    EXPECT_FLOAT_EQ(s.meanNearest, 4.0f / 3.0f);
    EXPECT_FLOAT_EQ(s.meanFarthest, 8.0f / 3.0f);
    ASSERT_EQ(s.distances.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(s.distances[i][i], 0.0f);
        for (size_t j = 0; j < 3; ++j)
            EXPECT_EQ(s.distances[i][j], s.distances[j][i]);
    }
    EXPECT_EQ(s.distances[1][2], 3.0f);
}

TEST(LocalFeatureStatistic, UsesTheRequestedFeatureWithDtw)
{
    const LocalFeatureStatistic s = buildLocalStatistic(templates(3), 1, DistanceCalculator(new Vek::Signature::DTW()));
    // Sequences {0, i}: distances |i - j|.
    EXPECT_FLOAT_EQ(s.meanNearest, 1.0f);
    // Sequences {0,0}, {0,1}, {0,2}: nearest 1, 1, 1 gives 1; farthest 2, 1, 2 gives 5/3.
    EXPECT_FLOAT_EQ(s.meanFarthest, 5.0f / 3.0f);
}

TEST(LocalFeatureStatistic, FewerThanTwoTemplatesHaveNoSpread)
{
    // With no pair to compare, both means stay 0 while the matrix still has one row per template.
    for (size_t n : {0u, 1u}) {
        const LocalFeatureStatistic s = buildLocalStatistic(templates(n), 0, TableDistance());
        EXPECT_EQ(s.meanNearest, 0.0f);
        EXPECT_EQ(s.meanFarthest, 0.0f);
        EXPECT_EQ(s.distances.size(), n);
    }
}

TEST(LocalFeatureStatistic, AllFeaturesTogetherAsOneByOne)
{
    // Templates of equal and differing lengths (their pairs share the DTW's lanes or not),
    // the last without its third feature (it measures as an empty sequence).
    const size_t lengths[] = {30, 30, 30, 27, 41};
    std::vector<SignatureFeatures> t(std::size(lengths));
    for (size_t i = 0; i < t.size(); ++i)
        for (size_t f = 0; f < 4; ++f) {
            // Feature f of template i has lengths[i] - f values, so lengths differ across both
            // templates and features.
            FloatVector s(lengths[i] - f);
            for (size_t k = 0; k < s.size(); ++k)
                s[k] = std::sin(0.3f * static_cast<float>(k * (f + 1)) + 0.2f * static_cast<float>(i));
            t[i].local.push_back(s);
        }
    // The last template keeps only features 0 and 1.
    t.back().local.resize(2);
    for (size_t n : {0u, 1u, 3u, 5u}) {
        // Takes the last n templates, so for n >= 1 the shortened template is always included; for
        // n = 1 it is some[0] and gives 2 features.
        const std::vector<SignatureFeatures> some(t.end() - static_cast<std::ptrdiff_t>(n), t.end());
        const std::vector<LocalFeatureStatistic> all = Vek::Signature::buildLocalStatistics(some);
        // One statistic per feature of the first template: 2 when n is 1, 4 when n is 3 or 5.
        ASSERT_EQ(all.size(), n == 0 ? 0u : some[0].local.size()) << n << " templates";
        for (size_t f = 0; f < all.size(); ++f) {
            // Exact equality: the batched path must give bit-identical matrices and means, not
            // merely close ones.
            const LocalFeatureStatistic one = buildLocalStatistic(some, f, DistanceCalculator(new Vek::Signature::DTW()));
            EXPECT_EQ(all[f].distances, one.distances) << n << " templates, feature " << f;
            EXPECT_EQ(all[f].meanNearest, one.meanNearest) << n << " templates, feature " << f;
            EXPECT_EQ(all[f].meanFarthest, one.meanFarthest) << n << " templates, feature " << f;
        }
    }
}
