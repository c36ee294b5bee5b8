#include "recognition/algorithms/ShapePointsMapping.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace Vek {
namespace RecognitionAlgorithms {

ShapePointsMapping::ShapePointsMapping() { clear(); }

void ShapePointsMapping::clear()
{
    bits.fill(0);
    rect = RectF();
}

namespace {

const std::uint64_t ROW_CELLS = (std::uint64_t(1) << ShapePointsMapping::GRID_SIZE) - 1;

// Where a row's 56 bits start: the word, and the bit within it (0, 8, 16 or 24, as
// 56 = 7 × 8). They run on through the next word and, from bit 16 on, into a third.
struct RowStart {
    size_t word;
    int shift;
};

RowStart rowStart(int row)
{
    const int first = row * ShapePointsMapping::GRID_SIZE;
    return RowStart{size_t(first / 32), first % 32};
}

bool reachesThirdWord(const RowStart& start) { return start.shift + ShapePointsMapping::GRID_SIZE > 64; }

} // namespace

std::uint64_t ShapePointsMapping::rowBits(int row) const
{
    const RowStart start = rowStart(row);
    const std::uint64_t pair = std::uint64_t(bits[start.word]) | std::uint64_t(bits[start.word + 1]) << 32;
    std::uint64_t out = pair >> start.shift;
    if (reachesThirdWord(start))
        out |= std::uint64_t(bits[start.word + 2]) << (64 - start.shift);
    return out & ROW_CELLS;
}

void ShapePointsMapping::setRowBits(int row, std::uint64_t cells)
{
    cells &= ROW_CELLS;
    const RowStart start = rowStart(row);
    bits[start.word] |= UInt32(cells << start.shift);
    bits[start.word + 1] |= UInt32(cells >> (32 - start.shift));
    if (reachesThirdWord(start))
        bits[start.word + 2] |= UInt32(cells >> (64 - start.shift));
}

void ShapePointsMapping::fill(const PointFVector& points)
{
    fillRegionMask(*this, points, boundsOf(points));
}

namespace {

const int GRID = ShapePointsMapping::GRID_SIZE;

struct Cell {
    int column;
    int row;
};

// Grid coordinate of v along an axis starting at `origin` with `extent`, rounded half
// away from zero and clamped to the grid. Clamped first, so that only values on the grid
// are rounded and no huge value reaches an int; NaN lands on the last cell.
int gridIndex(float v, float origin, float extent)
{
    const double scaled = (double(v) - origin) * GRID / extent;
    if (std::isnan(scaled) || scaled >= GRID - 1)
        return GRID - 1;
    if (!(scaled > 0))
        return 0;
    // Truncation and the exact remainder round half away from zero without a library call.
    const int whole = int(scaled);
    return scaled - whole >= 0.5 ? whole + 1 : whole;
}

Cell cellOf(const RectF& box, const PointF& p)
{
    return Cell{gridIndex(p.x, box.left, box.right - box.left), gridIndex(p.y, box.top, box.bottom - box.top)};
}

// The values of n · k / steps rounded half away from zero, for k = 0, 1, 2, … in turn,
// with |n| <= steps. Kept as the magnitude and the remainder of (2 |n| k + steps) over
// 2 steps, so that each step adds instead of dividing.
class RoundedRamp {
public:
    RoundedRamp(int n, int steps) : m_negative(n < 0), m_rise(2 * std::abs(n)), m_period(2 * steps), m_rest(steps) {}

    int value() const { return m_negative ? -m_magnitude : m_magnitude; }
    void next()
    {
        m_rest += m_rise;
        if (m_rest >= m_period) {  // the rise is at most one period
            m_rest -= m_period;
            ++m_magnitude;
        }
    }

private:
    bool m_negative;
    int m_rise;
    int m_period;
    int m_rest;
    int m_magnitude = 0;
};

// Cells of the line from a to b, stepping along its longer axis.
template <typename Visit>
void rasterize(const Cell& a, const Cell& b, Visit visit)
{
    const int dc = b.column - a.column;
    const int dr = b.row - a.row;
    const int steps = std::max(std::abs(dc), std::abs(dr));
    if (steps == 0) {
        visit(a.column, a.row);
        return;
    }
    RoundedRamp column(dc, steps);
    RoundedRamp row(dr, steps);
    for (int k = 0; k <= steps; ++k, column.next(), row.next())
        visit(a.column + column.value(), a.row + row.value());
}

// A box of finite extent on both axes.
RectF usableBox(const PointFVector& polygon, const RectF& box)
{
    RectF result = box;
    if (!(box.right > box.left) || !(box.bottom > box.top)) {
        PointFVector finite;
        for (const PointF& p : polygon)
            if (p.isValid())
                finite.push_back(p);
        result = boundsOf(finite);
    }
    float width = result.right - result.left;
    float height = result.bottom - result.top;
    if (!(width > 0) && !(height > 0)) {
        width = 1;
        height = 1;
    } else if (!(width > 0)) {
        width = height;
    } else if (!(height > 0)) {
        height = width;
    }
    const PointF centre((result.left + result.right) / 2, (result.top + result.bottom) / 2);
    RectF out;
    out.left = centre.x - width / 2;
    out.right = centre.x + width / 2;
    out.top = centre.y - height / 2;
    out.bottom = centre.y + height / 2;
    return out;
}

// The cell index of a coordinate along one axis of the mask's rectangle, or -1 when it
// lies outside the rectangle or is not finite.
int maskAxisIndex(float v, float low, float high)
{
    if (!std::isfinite(v) || !(low <= v && v <= high))
        return -1;
    return gridIndex(v, low, high - low);
}

const std::uint64_t ALL_COLUMNS = (std::uint64_t(1) << GRID) - 1;

// The frame of the grid, the first and last rows and columns, within one row.
std::uint64_t frameRow(int row)
{
    if (row == 0 || row == GRID - 1)
        return ALL_COLUMNS;
    return 1u | (std::uint64_t(1) << (GRID - 1));
}

// The seeds grown sideways through the runs of free cells they lie in.
std::uint64_t spreadAlongRow(std::uint64_t seeds, std::uint64_t free)
{
    std::uint64_t spread = seeds & free;
    for (std::uint64_t previous = 0; spread != previous;) {
        previous = spread;
        spread |= ((spread << 1) | (spread >> 1)) & free;
    }
    return spread;
}

// The free cells reachable from the start cell through free cells, stepping to the four
// neighbours (nothing when the start is not free). Rows are swept down and up, each row
// taking what its neighbours reached and spreading it along itself, until a sweep both
// ways adds nothing. The first and last rows and columns must not be free.
std::array<std::uint64_t, GRID> reachableFromCell(const std::array<std::uint64_t, GRID>& free, int column, int row)
{
    std::array<std::uint64_t, GRID> reached{};
    reached[size_t(row)] = spreadAlongRow(std::uint64_t(1) << column, free[size_t(row)]);
    const auto update = [&](size_t r) {
        const std::uint64_t grown = spreadAlongRow(reached[r] | reached[r - 1] | reached[r + 1], free[r]);
        const bool changed = grown != reached[r];
        reached[r] = grown;
        return changed;
    };
    for (bool changed = reached[size_t(row)] != 0; changed;) {
        changed = false;
        for (size_t r = 1; r + 1 < size_t(GRID); ++r)
            changed |= update(r);
        for (size_t r = size_t(GRID) - 2; r >= 1; --r)
            changed |= update(r);
    }
    return reached;
}

bool isMissingMarker(const PointF& p) { return p.compare(PointF::infinitePoint()); }

} // namespace

void fillRegionMask(ShapePointsMapping& mask, const PointFVector& polygon, const RectF& box)
{
    RectF grid = usableBox(polygon, box);
    const float dx = (grid.right - grid.left) * 3 / GRID;
    const float dy = (grid.bottom - grid.top) * 3 / GRID;
    grid.left -= dx;
    grid.right += dx;
    grid.top -= dy;
    grid.bottom += dy;
    if (!std::isfinite(grid.left) || !std::isfinite(grid.right) || !std::isfinite(grid.top) ||
        !std::isfinite(grid.bottom) || !(grid.right > grid.left) || !(grid.bottom > grid.top))
        grid = RectF(0, 0, 1, 1);

    // The grid one row per word, bit c for column c. The stroke's cells and the frame
    // are walls for the fill; then the stroke's cells count as inside, the frame's others
    // as outside.
    std::array<std::uint64_t, GRID> stroke{};
    std::vector<Cell> cells;  // many points share a cell; a repeated cell adds no edge
    cells.reserve(polygon.size());
    for (const PointF& p : polygon) {
        if (!p.isValid())
            continue;
        const Cell c = cellOf(grid, p);
        if (cells.empty() || c.column != cells.back().column || c.row != cells.back().row)
            cells.push_back(c);
    }
    const size_t n = cells.size();
    for (size_t i = 0; i < n; ++i)
        rasterize(cells[i], cells[(i + 1) % n],
                  [&](int column, int row) { stroke[size_t(row)] |= std::uint64_t(1) << column; });

    std::array<std::uint64_t, GRID> free{};
    for (int row = 0; row < GRID; ++row)
        free[size_t(row)] = ~(frameRow(row) | stroke[size_t(row)]) & ALL_COLUMNS;
    const std::array<std::uint64_t, GRID> reached = reachableFromCell(free, 1, 1);

    mask.clear();
    for (int row = 0; row < GRID; ++row)
        mask.setRowBits(row, (frameRow(row) | reached[size_t(row)]) & ~stroke[size_t(row)]);
    mask.rect = grid;
}

bool regionMaskContains(const ShapePointsMapping& mask, const PointF& p)
{
    const RectF& box = mask.rect;
    if (!box.isValid() || isMissingMarker(p))
        return false;
    const int column = maskAxisIndex(p.x, box.left, box.right);
    const int row = maskAxisIndex(p.y, box.top, box.bottom);
    return column >= 0 && row >= 0 && !mask.getBit(column, row);
}

MaskSampleGrid::MaskSampleGrid(const ShapePointsMapping& mask, const std::vector<float>& xs,
                               const std::vector<float>& ys)
{
    assert(xs.size() <= MAX_COLUMNS);
    const RectF& box = mask.rect;
    const float marker = PointF::infinitePoint().x;
    // A mask row (bit c for column c) is turned into sample columns (bit i for xs[i]) four
    // mask columns at a time: entry v of table t holds the sample columns whose mask column
    // is 4t + k for a set bit k of v. Sample columns off the rectangle are in no table.
    const int GROUPS = (GRID + 3) / 4;
    std::array<std::array<std::uint64_t, 16>, GROUPS> samplesOf{};
    // At the missing-point marker's x (fuzzily; a point that is so on both axes is the
    // marker, which no mask contains).
    std::uint64_t markerColumns = 0;
    for (size_t i = 0; i < xs.size(); ++i) {
        const int column = box.isValid() ? maskAxisIndex(xs[i], box.left, box.right) : -1;
        if (column >= 0)
            samplesOf[size_t(column / 4)][size_t(1) << (column % 4)] |= std::uint64_t(1) << i;
        if (fuzzyEqual(xs[i], marker))
            markerColumns |= std::uint64_t(1) << i;
    }
    for (auto& table : samplesOf)
        for (size_t v = 3; v < 16; ++v)
            table[v] = table[v & (v - 1)] | table[v & (~v + 1)];  // all but the lowest bit, and the lowest
    m_insideRows.reserve(ys.size());
    for (float y : ys) {
        const int row = box.isValid() ? maskAxisIndex(y, box.top, box.bottom) : -1;
        std::uint64_t inside = 0;
        if (row >= 0) {
            const std::uint64_t insideCells = ~mask.rowBits(row);
            for (size_t t = 0; t < samplesOf.size(); ++t)
                inside |= samplesOf[t][(insideCells >> (4 * t)) & 15u];
            if (fuzzyEqual(y, marker))
                inside &= ~markerColumns;
        }
        m_insideRows.push_back(inside);
    }
}

} // namespace RecognitionAlgorithms
} // namespace Vek
