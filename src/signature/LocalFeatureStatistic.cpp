#include "signature/LocalFeatureStatistic.h"

#include <cfloat>

namespace Vek {
namespace Signature {

namespace {

const FloatVector& sequenceOf(const SignatureFeatures& features, size_t f)
{
    static const FloatVector empty;
    return f < features.local.size() ? features.local[f] : empty;
}

} // namespace

LocalFeatureStatistic buildLocalStatistic(const std::vector<SignatureFeatures>& templates, size_t f,
                                          const DistanceCalculator& calculator)
{
    LocalFeatureStatistic statistic;
    const size_t n = templates.size();
    statistic.distances.assign(n, FloatVector(n, 0.0f));
    std::vector<FloatVector>& d = statistic.distances;
    for (size_t row = 0; row < n; ++row)
        for (size_t i = row + 1; i < n; ++i)
            d[row][i] = d[i][row] = calculator.calculate(sequenceOf(templates[row], f), sequenceOf(templates[i], f));
    if (n < 2)
        return statistic;

    float sumNearest = 0;
    float sumFarthest = 0;
    for (size_t row = 0; row < n; ++row) {
        float nearest = FLT_MAX;
        float farthest = FLT_MIN;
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

} // namespace Signature
} // namespace Vek
