/*
 * Construction cleans the samples once: consecutive repeated points are dropped before the stroke
 * stores them with its index.
 */
#include "recognition/algorithms/RawStroke.h"

#include "recognition/algorithms/Simplification.h"

namespace Vek {
namespace RecognitionAlgorithms {

RawStroke::RawStroke(const PointFVector& points, size_t index) : m_points(removeConsecutiveDuplicates(points)), m_index(index)
{
}

} // namespace RecognitionAlgorithms
} // namespace Vek
