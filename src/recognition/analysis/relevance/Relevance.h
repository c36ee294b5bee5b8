#ifndef VEK_RECOGNITION_ANALYSIS_RELEVANCE_RELEVANCE_H
#define VEK_RECOGNITION_ANALYSIS_RELEVANCE_RELEVANCE_H

namespace Vek {
namespace Recognition {

// Lowest relevance a candidate can carry.
constexpr float MIN_RELEVANCE = 0.2f;

// Maps a raw score onto [0.2, 1]: raw / 1.1, clamped. A NaN score gets the floor.
float normalizeRelevance(float raw);

} // namespace Recognition
} // namespace Vek

#endif
