#ifndef VEK_RECOGNITION_PROPERTIES_SAMPLECOUNT_H
#define VEK_RECOGNITION_PROPERTIES_SAMPLECOUNT_H

namespace Vek {
namespace Recognition {

// Largest number of points one generated polyline asks for. Callers use counts of
// a few hundred at most; the cap only keeps an absurd request (say INT_MAX) from
// exhausting memory.
const int MAX_SAMPLE_COUNT = 100000;

inline int boundedSampleCount(int count) { return count > MAX_SAMPLE_COUNT ? MAX_SAMPLE_COUNT : count; }

} // namespace Recognition
} // namespace Vek

#endif
