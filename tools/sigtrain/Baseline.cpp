/*
 * Computes a reference DTW score for signatures. baselineSequence runs the library's Preprocessor
 * and keeps x, y and pressure as separate channels. baselineDistance sums their DTW distances, and
 * BaselineDistances caches each pair's distance. baselineScore divides the probe's
 * nearest-template distance by the templates' mean distance to each other.
 */
#include "Baseline.h"

#include <algorithm>
#include <cmath>

#include "signature/DTW.h"
#include "signature/Preprocessor.h"

namespace Vek {
namespace SigTrain {

BaselineSequence baselineSequence(const Signature::Signature& signature)
{
    BaselineSequence s;
    const Signature::TouchPointVectorPtr points = Signature::Preprocessor().preprocess(signature);
    // When preprocessing yields no points, the result is an empty sequence.
    if (!points)
        return s;
    for (const TouchPoint& p : *points) {
        // A single non-finite value discards the whole sequence, not just that point.
        if (!std::isfinite(p.getX()) || !std::isfinite(p.getY()) || !std::isfinite(p.getPressure()))
            return BaselineSequence();
        s.x.push_back(p.getX());
        s.y.push_back(p.getY());
        s.pressure.push_back(p.getPressure());
    }
    return s;
}

double baselineDistance(const BaselineSequence& a, const BaselineSequence& b)
{
    const Signature::DTW dtw;
    // The first term is cast to double so the sum of the three channels is taken in double.
    return static_cast<double>(dtw.calculate(a.x, b.x)) + dtw.calculate(a.y, b.y) +
           dtw.calculate(a.pressure, b.pressure);
}

double BaselineDistances::distance(const BaselineSequence& a, const BaselineSequence& b)
{
    // The pair is ordered by address, so (a, b) and (b, a) share one entry. The sequences must
    // stay at the same addresses for as long as the cache is used.
    const auto key = &a < &b ? std::make_pair(&a, &b) : std::make_pair(&b, &a);
    const auto found = m_pairs.find(key);
    if (found != m_pairs.end())
        return found->second;
    const double d = baselineDistance(a, b);
    m_pairs.emplace(key, d);
    return d;
}

double baselineScore(const BaselineSequence& probe, const std::vector<const BaselineSequence*>& templates,
                     BaselineDistances& distances)
{
    // With fewer than two templates there is no pair from which to measure spread.
    if (probe.empty() || templates.size() < 2)
        return -HUGE_VAL;
    double nearest = HUGE_VAL, spread = 0;
    size_t pairs = 0;
    for (size_t i = 0; i < templates.size(); ++i) {
        nearest = std::min(nearest, distances.distance(probe, *templates[i]));
        // n templates give n(n-1)/2 pairs; 3 templates give 3.
        for (size_t j = i + 1; j < templates.size(); ++j, ++pairs)
            spread += distances.distance(*templates[i], *templates[j]);
    }
    spread /= static_cast<double>(pairs);
    // For example, nearest 4 and spread 8 give -0.5. Identical templates (spread 0) give -inf.
    return spread > 0 ? -nearest / spread : -HUGE_VAL;
}

} // namespace SigTrain
} // namespace Vek
