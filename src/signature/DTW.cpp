#include "signature/DTW.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace Vek {
namespace Signature {

DTW::DTW() : DistanceCalculator(nullptr), m_bandOffset(3.0f), m_bandDivisor(7.0f) {}

float DTW::calculate(const FloatVector& a, const FloatVector& b) const
{
    if (a.size() < b.size())
        return calculate(b, a);
    const size_t longLength = a.size();
    const size_t shortLength = b.size();
    if (longLength == 0 || shortLength == 0)
        return FLT_MAX;

    const float ratio = static_cast<float>(longLength) / static_cast<float>(shortLength);
    const float halfWidth = std::max((ratio + m_bandOffset) * 0.5f, static_cast<float>(longLength) / m_bandDivisor);
    const float lastColumn = static_cast<float>(longLength + 1);

    // Row j of the matrix only reads row j - 1, so two rows suffice. Each row remembers
    // the columns it wrote; the rest reads as FLT_MAX like untouched cells of a full matrix.
    std::vector<float> previous(longLength + 1, FLT_MAX);
    std::vector<float> current(longLength + 1, FLT_MAX);
    previous[0] = 0;
    size_t previousBegin = 0, previousEnd = 1;
    size_t currentBegin = 0, currentEnd = 0;

    for (size_t j = 1; j <= shortLength; ++j) {
        const float centre = ratio * (static_cast<float>(j) - 0.5f);
        const float lo = std::min(std::max(centre - halfWidth + 1.5f, 1.0f), lastColumn);
        const float hi = std::min(std::max(centre + halfWidth + 1.5f, 0.0f), lastColumn);
        const size_t begin = static_cast<size_t>(lo);
        const size_t end = static_cast<size_t>(hi);

        std::fill(current.begin() + static_cast<std::ptrdiff_t>(currentBegin),
                  current.begin() + static_cast<std::ptrdiff_t>(currentEnd), FLT_MAX);
        const float value = b[j - 1];
        for (size_t k = begin; k < end; ++k) {
            const float best = std::min(std::min(previous[k - 1], previous[k]), current[k - 1]);
            current[k] = std::fabs(value - a[k - 1]) + best;
        }
        currentBegin = begin;
        currentEnd = std::max(begin, end);

        previous.swap(current);
        std::swap(previousBegin, currentBegin);
        std::swap(previousEnd, currentEnd);
    }
    return previous[longLength];
}

} // namespace Signature
} // namespace Vek
