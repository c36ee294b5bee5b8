#include "beautifier/CoordinateClusters.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <unordered_set>

namespace Vek {
namespace Beautifier {

namespace {

// The mean of a group's values with each object counted once, by its first value; false
// when the whole group is one object's (a lone value, or both edges of one narrow shape).
bool groupMean(TaggedCoordinateVector::const_iterator first, TaggedCoordinateVector::const_iterator last,
               float& mean)
{
    std::unordered_set<UInt32> seen;
    double sum = 0;
    for (auto it = first; it != last; ++it) {
        if (seen.insert(it->object).second)
            sum += it->value;
    }
    if (seen.size() < 2)
        return false;
    mean = static_cast<float>(sum / double(seen.size()));
    return true;
}

} // namespace

CoordinateClusters::CoordinateClusters(TaggedCoordinateVector coordinates, float snapDelta) : m_snapDelta(snapDelta)
{
    coordinates.erase(std::remove_if(coordinates.begin(), coordinates.end(),
                                     [](const TaggedCoordinate& c) { return !std::isfinite(c.value); }),
                      coordinates.end());
    std::stable_sort(coordinates.begin(), coordinates.end(),
                     [](const TaggedCoordinate& a, const TaggedCoordinate& b) { return a.value < b.value; });
    auto first = coordinates.cbegin();
    while (first != coordinates.cend()) {
        const double start = first->value;
        // A group holds at least its first value: a snap distance that is not a
        // positive number (NaN, negative) makes lone values, never an endless loop.
        auto last = std::next(first);
        while (last != coordinates.cend() && double(last->value) - start <= double(snapDelta))
            ++last;
        float mean = 0;
        if (groupMean(first, last, mean))
            m_values.push_back(mean);
        first = last;
    }
}

float CoordinateClusters::snap(float v) const
{
    if (m_values.empty() || !std::isfinite(v))
        return v;
    const auto above = std::lower_bound(m_values.begin(), m_values.end(), v);
    float nearest;
    if (above == m_values.end())
        nearest = m_values.back();
    else if (above == m_values.begin())
        nearest = *above;
    else {
        const float below = *(above - 1);
        nearest = double(v) - below <= double(*above) - v ? below : *above;
    }
    return std::fabs(double(nearest) - double(v)) < double(m_snapDelta) ? nearest : v;
}

} // namespace Beautifier
} // namespace Vek
