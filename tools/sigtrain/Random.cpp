#include "Random.h"

namespace Vek {
namespace SigTrain {

size_t Random::below(size_t n)
{
    // Rejection keeps the draw unbiased.
    const std::uint64_t range = static_cast<std::uint64_t>(n);
    const std::uint64_t span = 0x100000000ull;
    const std::uint64_t limit = span - span % range;
    std::uint64_t x;
    do
        x = m_engine();
    while (x >= limit);
    return static_cast<size_t>(x % range);
}

} // namespace SigTrain
} // namespace Vek
