#ifndef VEK_RECOGNITION_ALGORITHMS_SHAPEPOINTSMAPPING_H
#define VEK_RECOGNITION_ALGORITHMS_SHAPEPOINTSMAPPING_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/Point.h"
#include "geometry/Rect.h"
#include "geometry/Types.h"

namespace Vek {
namespace RecognitionAlgorithms {

// Drawn-region mask of a point list: a 56 × 56 grid of bits in 98 words and the
// rectangle it covers. Created empty; filled on the first request.
struct ShapePointsMapping {
    static const int GRID_SIZE = 56;
    static const int WORD_COUNT = 98;

    std::array<UInt32, WORD_COUNT> bits;
    RectF rect;

    ShapePointsMapping();

    bool isFilled() const { return rect.isValid(); }
    // Cells off the grid read as clear and are never set. Inline: area overlap reads
    // thousands of cells per candidate.
    bool getBit(int column, int row) const
    {
        if (column < 0 || row < 0 || column >= GRID_SIZE || row >= GRID_SIZE)
            return false;
        const int index = row * GRID_SIZE + column;
        return (bits[size_t(index / 32)] >> (index % 32)) & 1u;
    }
    void setBit(int column, int row)
    {
        if (column < 0 || row < 0 || column >= GRID_SIZE || row >= GRID_SIZE)
            return;
        const int index = row * GRID_SIZE + column;
        bits[size_t(index / 32)] |= UInt32(1) << (index % 32);
    }
    // The row's cells as bits 0 … 55 of one word, bit c for column c; row in 0 … 55.
    std::uint64_t rowBits(int row) const;
    // Sets the row's cells that are bits of `cells` (bit c for column c; bits from 56 on
    // are ignored); row in 0 … 55.
    void setRowBits(int row, std::uint64_t cells);
    void clear();

    // Draws the region of the points into the mask (see fillRegionMask).
    void fill(const PointFVector& points);
};

// Draws the closed polygon into the mask: the grid covers `box` (the polygon's own box
// when `box` is empty) widened by 3/56 of its size on every side; cells outside the
// polygon are set, the polygon's inside and its edges are clear. A box without width or
// height is given the other side's size (1 when both are 0) so every point maps to a
// cell; non-finite points are left out; no points give a mask with nothing inside.
void fillRegionMask(ShapePointsMapping& mask, const PointFVector& polygon, const RectF& box);

// True when p lies in the mask's rectangle and its cell is clear.
bool regionMaskContains(const ShapePointsMapping& mask, const PointF& p);

// regionMaskContains for every point of a lattice of sample coordinates, the x values
// `xs` (at most MAX_COLUMNS) by the y values `ys`: a point's column depends on its x alone
// and its row on its y alone, so each is found once rather than once per point, and a
// lattice row is answered as one word.
class MaskSampleGrid {
public:
    static const size_t MAX_COLUMNS = 64;

    MaskSampleGrid(const ShapePointsMapping& mask, const std::vector<float>& xs, const std::vector<float>& ys);

    // Bit i set when regionMaskContains(mask, PointF(xs[i], ys[j])); j must index ys.
    std::uint64_t insideRow(size_t j) const { return m_insideRows[j]; }
    bool contains(size_t i, size_t j) const { return (m_insideRows[j] >> i) & 1u; }

private:
    std::vector<std::uint64_t> m_insideRows;
};

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
