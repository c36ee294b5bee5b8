#include <gtest/gtest.h>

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
        static const float d[3][3] = {{0, 1, 2}, {1, 0, 3}, {2, 3, 0}};
        return d[static_cast<int>(a[0])][static_cast<int>(b[0])];
    }
};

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
    EXPECT_FLOAT_EQ(s.meanFarthest, 5.0f / 3.0f);
}

TEST(LocalFeatureStatistic, FewerThanTwoTemplatesHaveNoSpread)
{
    for (size_t n : {0u, 1u}) {
        const LocalFeatureStatistic s = buildLocalStatistic(templates(n), 0, TableDistance());
        EXPECT_EQ(s.meanNearest, 0.0f);
        EXPECT_EQ(s.meanFarthest, 0.0f);
        EXPECT_EQ(s.distances.size(), n);
    }
}
