#include "signature/DTW.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <vector>

namespace Vek {
namespace Signature {

namespace {

// Rows of the matrix computed side by side. Each cell waits for its left neighbour (a min
// and an add), so one row at a time leaves the processor idle between cells; the cells of
// several rows in one column are independent chains that it overlaps.
const size_t ROWS_AT_ONCE = 6;

// Matrices of the same shape computed together, one lane each.
const size_t LANES = 4;

// A cell of LANES matrices: the same operations on every lane, which compilers turn into
// vector instructions.
struct Lanes {
    float lane[LANES];
};

inline Lanes operator+(const Lanes& a, const Lanes& b)
{
    Lanes sum;
    for (size_t i = 0; i < LANES; ++i)
        sum.lane[i] = a.lane[i] + b.lane[i];
    return sum;
}

inline float minimum(float a, float b) { return std::min(a, b); }

inline Lanes minimum(const Lanes& a, const Lanes& b)
{
    Lanes least;
    for (size_t i = 0; i < LANES; ++i)
        least.lane[i] = std::min(a.lane[i], b.lane[i]);
    return least;
}

inline float difference(float a, float b) { return std::fabs(a - b); }

inline Lanes difference(const Lanes& a, const Lanes& b)
{
    Lanes d;
    for (size_t i = 0; i < LANES; ++i)
        d.lane[i] = std::fabs(a.lane[i] - b.lane[i]);
    return d;
}

template <typename Cell>
Cell uniform(float value);

template <>
float uniform<float>(float value)
{
    return value;
}

template <>
Lanes uniform<Lanes>(float value)
{
    Lanes all;
    std::fill(all.lane, all.lane + LANES, value);
    return all;
}

// The cheapest way into a cell plus the cell's own cost: the recurrence itself.
template <typename Cell>
inline Cell cell(const Cell& diagonal, const Cell& up, const Cell& left, const Cell& cost)
{
    return cost + minimum(minimum(diagonal, up), left);
}

// One row of the matrix in a buffer that reads FLT_MAX outside the columns [begin, end)
// it was last written in, like the untouched cells of a full matrix.
template <typename Cell>
struct Row {
    std::vector<Cell> cells;
    size_t begin = 0;
    size_t end = 0;

    void reset(size_t newBegin, size_t newEnd)
    {
        std::fill(cells.begin() + static_cast<std::ptrdiff_t>(begin), cells.begin() + static_cast<std::ptrdiff_t>(end),
                  uniform<Cell>(FLT_MAX));
        begin = newBegin;
        end = std::max(newBegin, newEnd);
    }
};

// The banded matrix of a (along the columns, the longer) and b (along the rows); Cell is
// float for one matrix, Lanes for several of the same shape.
template <typename Cell>
class BandedMatrix {
public:
    BandedMatrix(const std::vector<Cell>& a, const std::vector<Cell>& b, float bandOffset, float bandDivisor)
        : m_a(a), m_b(b), m_rows(ROWS_AT_ONCE + 1)
    {
        const size_t longLength = a.size();
        m_ratio = static_cast<float>(longLength) / static_cast<float>(b.size());
        m_halfWidth = std::max((m_ratio + bandOffset) * 0.5f, static_cast<float>(longLength) / bandDivisor);
        m_lastColumn = static_cast<float>(longLength + 1);
        for (Row<Cell>& row : m_rows)
            row.cells.assign(longLength + 1, uniform<Cell>(FLT_MAX));
        // Row 0: only the corner is reachable.
        m_rows[0].cells[0] = uniform<Cell>(0);
        m_rows[0].end = 1;
    }

    // The accumulated distance at the last row's last column.
    Cell distance()
    {
        const size_t shortLength = m_b.size();
        size_t j = 1;
        for (; j + ROWS_AT_ONCE <= shortLength + 1; j += ROWS_AT_ONCE)
            computeRows<ROWS_AT_ONCE>(j);
        for (; j <= shortLength; ++j)
            computeRows<1>(j);
        return m_rows[0].cells[m_a.size()];
    }

private:
    // Rows first ... first + N - 1 from the last row computed (held in m_rows[0]), which
    // then holds row first + N - 1. The cells before the column where all N rows are in
    // their bands and after the column where the first row's band ends go row by row;
    // the columns between go column by column.
    template <size_t N>
    void computeRows(size_t first)
    {
        Row<Cell>* rows[N + 1];
        for (size_t r = 0; r <= N; ++r)
            rows[r] = &m_rows[r];
        for (size_t r = 1; r <= N; ++r) {
            size_t begin = 0, end = 0;
            band(first + r - 1, begin, end);
            rows[r]->reset(begin, end);
        }
        // Bands move right from row to row, so the last row starts last and the first ends first.
        const size_t together = rows[N]->begin;
        const size_t apart = std::max(together, rows[1]->end);
        for (size_t r = 1; r <= N; ++r)
            computeCells(*rows[r - 1], *rows[r], first + r - 1, rows[r]->begin, std::min(together, rows[r]->end));
        computeColumns<N>(rows, first, together, apart);
        for (size_t r = 1; r <= N; ++r)
            computeCells(*rows[r - 1], *rows[r], first + r - 1, apart, rows[r]->end);
        std::swap(m_rows[0], m_rows[N]);
    }

    // Cells [from, to) of row j, one after the other.
    void computeCells(const Row<Cell>& above, Row<Cell>& row, size_t j, size_t from, size_t to) const
    {
        const Cell value = m_b[j - 1];
        for (size_t k = from; k < to; ++k)
            row.cells[k] = cell(above.cells[k - 1], above.cells[k], row.cells[k - 1], difference(value, m_a[k - 1]));
    }

    // Columns [from, to) of rows first ... first + N - 1, all in their bands there. A cell's
    // neighbours above are the row above's cells of this column and the one before, so
    // they pass from row to row without a trip through memory.
    template <size_t N>
    void computeColumns(Row<Cell>* const* rows, size_t first, size_t from, size_t to) const
    {
        const Cell* above = rows[0]->cells.data();
        std::array<Cell*, N> out;
        std::array<Cell, N> values, left;
        for (size_t r = 0; r < N; ++r) {
            out[r] = rows[r + 1]->cells.data();
            values[r] = m_b[first + r - 1];
            left[r] = out[r][from - 1];
        }
        for (size_t k = from; k < to; ++k) {
            const Cell x = m_a[k - 1];
            Cell diagonal = above[k - 1];
            Cell up = above[k];
#pragma GCC unroll 6  // ROWS_AT_ONCE: unrolled, the rows' cells stay in registers
            for (size_t r = 0; r < N; ++r) {
                const Cell value = cell(diagonal, up, left[r], difference(values[r], x));
                diagonal = left[r];
                up = value;
                left[r] = value;
                out[r][k] = value;
            }
        }
    }

    // The columns [begin, end) of row j within the band around the diagonal.
    void band(size_t j, size_t& begin, size_t& end) const
    {
        const float centre = m_ratio * (static_cast<float>(j) - 0.5f);
        const float lo = std::min(std::max(centre - m_halfWidth + 1.5f, 1.0f), m_lastColumn);
        const float hi = std::min(std::max(centre + m_halfWidth + 1.5f, 0.0f), m_lastColumn);
        begin = static_cast<size_t>(lo);
        end = static_cast<size_t>(hi);
    }

    const std::vector<Cell>& m_a;  // the longer sequence, along the columns
    const std::vector<Cell>& m_b;  // the shorter one, along the rows
    float m_ratio = 0;
    float m_halfWidth = 0;
    float m_lastColumn = 0;
    std::vector<Row<Cell>> m_rows;  // the last row computed, then room for the rows computed together
};

bool sameShape(const DTW::Pair& p, const DTW::Pair& q) { return p.a->size() == q.a->size() && p.b->size() == q.b->size(); }

// The sequences of up to LANES pairs side by side; lanes without a pair repeat the first.
std::vector<Lanes> interleaved(const std::vector<const FloatVector*>& sequences)
{
    std::vector<Lanes> out(sequences[0]->size());
    for (size_t i = 0; i < LANES; ++i) {
        const FloatVector& s = *sequences[i < sequences.size() ? i : 0];
        for (size_t k = 0; k < s.size(); ++k)
            out[k].lane[i] = s[k];
    }
    return out;
}

} // namespace

DTW::DTW() : DistanceCalculator(nullptr), m_bandOffset(3.0f), m_bandDivisor(7.0f) {}

float DTW::calculate(const FloatVector& a, const FloatVector& b) const
{
    if (a.size() < b.size())
        return calculate(b, a);
    if (a.empty() || b.empty())
        return FLT_MAX;
    return BandedMatrix<float>(a, b, m_bandOffset, m_bandDivisor).distance();
}

void DTW::calculateAll(const std::vector<Pair>& pairs) const
{
    std::vector<bool> done(pairs.size(), false);
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (done[i])
            continue;
        const Pair& first = pairs[i];
        std::vector<const Pair*> group(1, &first);
        // Empty sequences have no matrix to share.
        const bool shareable = !first.a->empty() && !first.b->empty();
        for (size_t k = i + 1; shareable && k < pairs.size() && group.size() < LANES; ++k) {
            if (!done[k] && sameShape(pairs[k], first)) {
                group.push_back(&pairs[k]);
                done[k] = true;
            }
        }
        if (group.size() == 1) {
            *first.distance = calculate(*first.a, *first.b);
            continue;
        }
        // The longer sequence goes along the columns, as in calculate().
        const bool swapped = first.a->size() < first.b->size();
        std::vector<const FloatVector*> longer, shorter;
        for (const Pair* p : group) {
            longer.push_back(swapped ? p->b : p->a);
            shorter.push_back(swapped ? p->a : p->b);
        }
        const Lanes d = BandedMatrix<Lanes>(interleaved(longer), interleaved(shorter), m_bandOffset, m_bandDivisor).distance();
        for (size_t lane = 0; lane < group.size(); ++lane)
            *group[lane]->distance = d.lane[lane];
    }
}

} // namespace Signature
} // namespace Vek
