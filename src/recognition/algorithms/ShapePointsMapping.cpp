#include "recognition/algorithms/ShapePointsMapping.h"

#include <algorithm>
#include <bitset>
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

// numerator / denominator rounded half away from zero; the denominator is positive.
int roundedQuotient(int numerator, int denominator)
{
    const int magnitude = (2 * std::abs(numerator) + denominator) / (2 * denominator);
    return numerator < 0 ? -magnitude : magnitude;
}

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
    for (int k = 0; k <= steps; ++k)
        visit(a.column + roundedQuotient(dc * k, steps), a.row + roundedQuotient(dr * k, steps));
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

    // Working grid: cell (column c, row r) is bit c × 56 + r; a set bit is outside.
    std::bitset<GRID * GRID> outside;
    const auto index = [](int column, int row) { return size_t(column * GRID + row); };
    for (int i = 0; i < GRID; ++i) {
        outside.set(index(i, 0));
        outside.set(index(i, GRID - 1));
        outside.set(index(0, i));
        outside.set(index(GRID - 1, i));
    }

    std::vector<Cell> cells;
    for (const PointF& p : polygon)
        if (p.isValid())
            cells.push_back(cellOf(grid, p));
    const size_t n = cells.size();
    for (size_t i = 0; i < n; ++i)
        rasterize(cells[i], cells[(i + 1) % n], [&](int column, int row) { outside.set(index(column, row)); });

    // Everything reachable from cell (1, 1) without crossing an edge is outside.
    const size_t start = index(1, 1);
    if (!outside.test(start)) {
        std::vector<size_t> queue;
        queue.reserve(size_t(GRID * GRID));
        outside.set(start);
        queue.push_back(start);
        for (size_t head = 0; head < queue.size(); ++head) {
            const size_t c = queue[head];
            // The frame is set, so the four neighbours of a visited cell stay on the grid.
            const size_t neighbours[4] = {c - 1, c + 1, c - size_t(GRID), c + size_t(GRID)};
            for (size_t m : neighbours) {
                if (outside.test(m))
                    continue;
                outside.set(m);
                queue.push_back(m);
            }
        }
    }

    // The stroke itself counts as inside.
    for (size_t i = 0; i < n; ++i)
        rasterize(cells[i], cells[(i + 1) % n], [&](int column, int row) { outside.reset(index(column, row)); });

    mask.clear();
    for (int column = 0; column < GRID; ++column)
        for (int row = 0; row < GRID; ++row)
            if (outside.test(index(column, row)))
                mask.setBit(column, row);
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
    : m_mask(mask)
{
    const RectF& box = mask.rect;
    const float marker = PointF::infinitePoint().x;
    for (float x : xs) {
        m_columns.push_back(box.isValid() ? maskAxisIndex(x, box.left, box.right) : -1);
        m_xMarker.push_back(fuzzyEqual(x, marker));
    }
    for (float y : ys) {
        m_rows.push_back(box.isValid() ? maskAxisIndex(y, box.top, box.bottom) : -1);
        m_yMarker.push_back(fuzzyEqual(y, marker));
    }
}

bool MaskSampleGrid::contains(size_t i, size_t j) const
{
    const int column = m_columns[i];
    const int row = m_rows[j];
    return column >= 0 && row >= 0 && !(m_xMarker[i] && m_yMarker[j]) && !m_mask.getBit(column, row);
}

} // namespace RecognitionAlgorithms
} // namespace Vek
