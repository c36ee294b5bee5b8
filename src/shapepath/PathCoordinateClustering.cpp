#include "shapepath/PathCoordinateClustering.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "shapepath/ShapePathLog.h"

namespace Vek {
namespace Recognition {

namespace {

// Indexes of the finite values, ordered by value (ties by index).
std::vector<size_t> finiteIndexesByValue(const std::vector<float>& values)
{
    std::vector<size_t> order;
    order.reserve(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        if (std::isfinite(values[i]))
            order.push_back(i);
    }
    std::sort(order.begin(), order.end(), [&values](size_t a, size_t b) {
        return values[a] < values[b] || (values[a] == values[b] && a < b);
    });
    return order;
}

// One run of the sorted order: the members of one cluster.
void settleCluster(std::vector<float>& values, std::vector<size_t> members)
{
    std::sort(members.begin(), members.end());
    const size_t first = members.front();
    float lo = values[first], hi = values[first];
    for (size_t k = 1; k < members.size(); ++k) {
        shapePathLog("aaaaa cluster found: %zu to %zu", members[k], first);
        lo = std::min(lo, values[members[k]]);
        hi = std::max(hi, values[members[k]]);
    }
    if (members.size() < 2 || !(lo < hi))
        return;
    shapePathLog("aaaaa cluster from %.6f to %.6f", lo, hi);
    const float middle = (lo + hi) / 2;
    for (size_t i : members)
        values[i] = middle;
}

} // namespace

void clusterPathCoordinates(std::vector<float>& values, float tolerance)
{
    shapePathLog("aaaaa cluster start");
    const std::vector<size_t> order = finiteIndexesByValue(values);
    std::vector<std::vector<size_t>> clusters;
    for (size_t k = 0; k < order.size(); ++k) {
        // A value joins when it lies strictly closer than the tolerance above the run's top.
        const bool joins = k > 0 && values[order[k]] < values[order[k - 1]] + tolerance;
        if (!joins)
            clusters.emplace_back();
        clusters.back().push_back(order[k]);
    }
    // Settled in the order of each cluster's first index, as the lines are read.
    std::sort(clusters.begin(), clusters.end(), [](const std::vector<size_t>& a, const std::vector<size_t>& b) {
        return *std::min_element(a.begin(), a.end()) < *std::min_element(b.begin(), b.end());
    });
    for (const std::vector<size_t>& members : clusters)
        settleCluster(values, members);
    shapePathLog("aaaaa cluster end");
}

} // namespace Recognition
} // namespace Vek
