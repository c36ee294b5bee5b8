/*
 * Builds per-local-feature statistics of a user's templates: the symmetric matrix of DTW distances
 * between every pair of templates, and the mean over templates of each one's nearest and farthest
 * distance to the others. buildLocalStatistics measures all features in one DTW batch;
 * buildLocalStatistic measures one feature with any calculator.
 */
#include "signature/LocalFeatureStatistic.h"

#include <cfloat>
#include <utility>

#include "signature/DTW.h"

namespace Vek {
namespace Signature {

namespace {

const FloatVector& sequenceOf(const SignatureFeatures& features, size_t f)
{
    // A template lacking feature f gets an empty sequence, which DTW measures as FLT_MAX.
    static const FloatVector empty;
    return f < features.local.size() ? features.local[f] : empty;
}

// The statistic of the N x N distances between the templates in one local feature.
LocalFeatureStatistic statisticOf(std::vector<FloatVector> distances)
{
    LocalFeatureStatistic statistic;
    statistic.distances = std::move(distances);
    const std::vector<FloatVector>& d = statistic.distances;
    const size_t n = d.size();
    // With fewer than two templates there is no other template to compare with, so the means keep
    // their defaults.
    if (n < 2)
        return statistic;

    float sumNearest = 0;
    float sumFarthest = 0;
    for (size_t row = 0; row < n; ++row) {
        float nearest = FLT_MAX;
        float farthest = FLT_MIN;
        // Example: distances 2 (0-1), 4 (0-2), 6 (1-2) give nearest 2, 2, 4 and farthest 4, 6, 6,
        // so meanNearest 8/3 and meanFarthest 16/3.
        for (size_t i = 0; i < n; ++i) {
            if (i == row)
                continue;
            if (d[row][i] < nearest)
                nearest = d[row][i];
            if (d[row][i] > farthest)
                farthest = d[row][i];
        }
        sumNearest += nearest;
        sumFarthest += farthest;
    }
    statistic.meanNearest = sumNearest / static_cast<float>(n);
    statistic.meanFarthest = sumFarthest / static_cast<float>(n);
    return statistic;
}

} // namespace

LocalFeatureStatistic buildLocalStatistic(const std::vector<SignatureFeatures>& templates, size_t f,
                                          const DistanceCalculator& calculator)
{
    const size_t n = templates.size();
    std::vector<FloatVector> d(n, FloatVector(n, 0.0f));
    // Only the upper triangle is measured; the mirror copy keeps the matrix symmetric and the
    // diagonal stays 0.
    for (size_t row = 0; row < n; ++row)
        for (size_t i = row + 1; i < n; ++i)
            d[row][i] = d[i][row] = calculator.calculate(sequenceOf(templates[row], f), sequenceOf(templates[i], f));
    return statisticOf(std::move(d));
}

std::vector<LocalFeatureStatistic> buildLocalStatistics(const std::vector<SignatureFeatures>& templates)
{
    const size_t n = templates.size();
    // The feature count is taken from the first template.
    const size_t features = n == 0 ? 0 : templates[0].local.size();
    // The pairs below point into d, so d must not be resized until calculateAll has written
    // through them.
    std::vector<std::vector<FloatVector>> d(features, std::vector<FloatVector>(n, FloatVector(n, 0.0f)));
    std::vector<DTW::Pair> pairs;
    for (size_t f = 0; f < features; ++f)
        for (size_t row = 0; row < n; ++row)
            for (size_t i = row + 1; i < n; ++i)
                pairs.push_back({&sequenceOf(templates[row], f), &sequenceOf(templates[i], f), &d[f][row][i]});
    DTW().calculateAll(pairs);
    std::vector<LocalFeatureStatistic> statistics;
    for (size_t f = 0; f < features; ++f) {
        for (size_t row = 0; row < n; ++row)
            for (size_t i = row + 1; i < n; ++i)
                d[f][i][row] = d[f][row][i];
        statistics.push_back(statisticOf(std::move(d[f])));
    }
    return statistics;
}

} // namespace Signature
} // namespace Vek
