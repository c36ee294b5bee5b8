#include "recognition/algorithms/ShapePointsMapping.h"

#include "recognition/analysis/relevance/RegionMask.h"

namespace Vek {
namespace RecognitionAlgorithms {

ShapePointsMapping::ShapePointsMapping() { clear(); }

void ShapePointsMapping::clear()
{
    bits.fill(0);
    rect = RectF();
}

bool ShapePointsMapping::getBit(int column, int row) const
{
    if (column < 0 || row < 0 || column >= GRID_SIZE || row >= GRID_SIZE)
        return false;
    const int index = row * GRID_SIZE + column;
    return (bits[size_t(index / 32)] >> (index % 32)) & 1u;
}

void ShapePointsMapping::setBit(int column, int row)
{
    if (column < 0 || row < 0 || column >= GRID_SIZE || row >= GRID_SIZE)
        return;
    const int index = row * GRID_SIZE + column;
    bits[size_t(index / 32)] |= UInt32(1) << (index % 32);
}

void ShapePointsMapping::fill(const PointFVector& points)
{
    // The drawing rule is the relevance measures' own; the record only caches it.
    Recognition::fillRegionMask(*this, points, boundsOf(points));
}

} // namespace RecognitionAlgorithms
} // namespace Vek
