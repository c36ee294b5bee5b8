#ifndef VEK_SIGTRAIN_RANDOM_H
#define VEK_SIGTRAIN_RANDOM_H

#include <cstdint>
#include <random>
#include <vector>

namespace Vek {
namespace SigTrain {

// A reproducible source of choices: the same seed gives the same draws with every
// standard library (the distributions of <random> differ between them, mt19937 does not).
class Random {
public:
    explicit Random(std::uint32_t seed) : m_engine(seed) {}
    // Uniform in 0 ... n - 1 (n > 0).
    size_t below(size_t n);
    template <typename T>
    void shuffle(std::vector<T>& values)
    {
        for (size_t i = values.size(); i > 1; --i)
            std::swap(values[i - 1], values[below(i)]);
    }

private:
    std::mt19937 m_engine;
};

} // namespace SigTrain
} // namespace Vek

#endif
