#include "recognition/algorithms/ClosingLoopTrim.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "recognition/algorithms/BasicFunctions.h"

namespace Vek {
namespace RecognitionAlgorithms {

namespace {

// A segment also counts in the cells within this fraction of a cell, so that one
// running along a cell border is found from both sides.
const double CELL_SLACK = 1e-6;
// Below this x extent a segment is treated as vertical (its rows come from its ends).
const double VERTICAL_DX = 1e-300;
// Cells per side: about √(segments), so each cell holds a few segments, at most this many.
const size_t MAX_GRID_SIZE = 512;
// Loop lengths are compared with this relative slack, so that float rounding of the
// cumulative lengths never drops the loop that is exactly long enough.
const double LENGTH_SLACK = 1e-9;

// The segments filed in one cell, in the order they were inserted.
struct CellSegments {
    std::vector<size_t>::const_iterator first, last;
    std::vector<size_t>::const_iterator begin() const { return first; }
    std::vector<size_t>::const_iterator end() const { return last; }
};

// Uniform grid over the stroke's box; each cell lists the segments passing through it.
// All cells share one array (a vector per cell cost an allocation per cell that holds any):
// insert collects (cell, segment) pairs, finish groups them by cell.
class SegmentGrid {
public:
    SegmentGrid(double left, double top, double extent, size_t size)
        : m_left(left), m_top(top), m_size(size), m_cell(extent / double(size))
    {
    }

    template <typename Visit>
    void forCells(const PointF& a, const PointF& b, Visit visit) const
    {
        const double slack = m_cell * CELL_SLACK;
        const double x0 = std::min(double(a.x), double(b.x)) - slack;
        const double x1 = std::max(double(a.x), double(b.x)) + slack;
        const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
        const size_t c0 = column(x0), c1 = column(x1);
        for (size_t c = c0; c <= c1; ++c) {
            // The part of the segment inside this column, and the rows it spans.
            const double xa = std::max(x0, m_left + double(c) * m_cell);
            const double xb = std::min(x1, m_left + double(c + 1) * m_cell);
            double ya, yb;
            if (std::fabs(dx) < VERTICAL_DX) {
                ya = std::min(double(a.y), double(b.y));
                yb = std::max(double(a.y), double(b.y));
            } else {
                const double ta = std::min(1.0, std::max(0.0, (xa - a.x) / dx));
                const double tb = std::min(1.0, std::max(0.0, (xb - a.x) / dx));
                ya = a.y + dy * ta;
                yb = a.y + dy * tb;
                if (ya > yb)
                    std::swap(ya, yb);
            }
            const size_t r0 = row(ya - slack), r1 = row(yb + slack);
            for (size_t r = r0; r <= r1; ++r)
                visit(r * m_size + c);
        }
    }

    void insert(const PointF& a, const PointF& b, size_t segment)
    {
        forCells(a, b, [&](size_t cell) { m_filed.push_back(Filed{cell, segment}); });
    }

    // Groups the inserted segments by cell, keeping their order within each cell.
    void finish()
    {
        m_cellStart.assign(m_size * m_size + 1, 0);
        for (const Filed& f : m_filed)
            ++m_cellStart[f.cell + 1];
        for (size_t c = 1; c < m_cellStart.size(); ++c)
            m_cellStart[c] += m_cellStart[c - 1];
        m_fillAt = m_cellStart;
        m_segments.resize(m_filed.size());
        for (const Filed& f : m_filed)
            m_segments[m_fillAt[f.cell]++] = f.segment;
    }

    CellSegments cell(size_t index) const
    {
        const auto segments = m_segments.begin();
        return CellSegments{segments + std::ptrdiff_t(m_cellStart[index]),
                            segments + std::ptrdiff_t(m_cellStart[index + 1])};
    }

private:
    size_t clampIndex(double v) const
    {
        if (!(v > 0))
            return 0;
        const double i = std::floor(v);
        return i >= double(m_size - 1) ? m_size - 1 : size_t(i);
    }
    size_t column(double x) const { return clampIndex((x - m_left) / m_cell); }
    size_t row(double y) const { return clampIndex((y - m_top) / m_cell); }

    double m_left;
    double m_top;
    size_t m_size;
    double m_cell;
    struct Filed {
        size_t cell;
        size_t segment;
    };
    std::vector<Filed> m_filed;
    std::vector<size_t> m_cellStart;  // per cell, then the total
    std::vector<size_t> m_segments;   // grouped by cell
    std::vector<size_t> m_fillAt;     // finish's next free place per cell (a local one trips a
                                      // -Wfree-nonheap-object false positive of g++ 12)
};

struct Crossing {
    bool found = false;
    size_t i = 0;
    size_t j = 0;
    double loop = 0;
    PointF x;
};

// The stroke's box, or false when a point is not finite.
struct Box {
    double left, top, right, bottom;
};

bool finiteBox(const PointFVector& stroke, Box& box)
{
    box = Box{stroke[0].x, stroke[0].y, stroke[0].x, stroke[0].y};
    for (const PointF& p : stroke) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return false;
        box.left = std::min(box.left, double(p.x));
        box.right = std::max(box.right, double(p.x));
        box.top = std::min(box.top, double(p.y));
        box.bottom = std::max(box.bottom, double(p.y));
    }
    return true;
}

// Segment lengths and the arc length at every point, in double.
struct ArcLengths {
    std::vector<double> cumulative;  // per point
    std::vector<double> segment;     // per segment
};

ArcLengths arcLengths(const PointFVector& stroke)
{
    const size_t m = stroke.size() - 1;
    ArcLengths a{std::vector<double>(stroke.size(), 0.0), std::vector<double>(m, 0.0)};
    for (size_t s = 0; s < m; ++s) {
        a.segment[s] = pointDistance(stroke[s], stroke[s + 1]);
        a.cumulative[s + 1] = a.cumulative[s] + a.segment[s];
    }
    return a;
}

// The longest loop closed by a crossing of segments i and j (i + 2 ≤ j) and longer than
// `need`; ties go to the earlier pair. The grid holds every segment that can start one.
Crossing longestLoop(const PointFVector& stroke, const ArcLengths& lengths, const SegmentGrid& grid, double need,
                     double slack)
{
    const std::vector<double>& cum = lengths.cumulative;
    const std::vector<double>& len = lengths.segment;
    const size_t m = len.size();
    Crossing best;
    std::vector<size_t> testedWith(m, size_t(-1));
    for (size_t j = 2; j < m; ++j) {
        if (cum[j + 1] <= need - slack)
            continue;
        const PointF& b0 = stroke[j];
        const PointF& b1 = stroke[j + 1];
        const double sx = double(b1.x) - b0.x, sy = double(b1.y) - b0.y;
        grid.forCells(b0, b1, [&](size_t cell) {
            for (size_t i : grid.cell(cell)) {
                if (i + 2 > j || testedWith[i] == j)
                    continue;
                testedWith[i] = j;
                if (cum[j + 1] - cum[i] <= need - slack)
                    continue;
                const PointF& a0 = stroke[i];
                const PointF& a1 = stroke[i + 1];
                const double rx = double(a1.x) - a0.x, ry = double(a1.y) - a0.y;
                const double d = rx * sy - ry * sx;
                if (d == 0)
                    continue;
                const double qx = double(b0.x) - a0.x, qy = double(b0.y) - a0.y;
                const double t = (qx * sy - qy * sx) / d;
                const double u = (qx * ry - qy * rx) / d;
                if (t < 0 || t > 1 || u < 0 || u > 1)
                    continue;
                const double loop = (cum[j] + u * len[j]) - (cum[i] + t * len[i]);
                const bool earlier = i < best.i || (i == best.i && j < best.j);
                if (!best.found || loop > best.loop || (loop == best.loop && earlier)) {
                    best.found = true;
                    best.i = i;
                    best.j = j;
                    best.loop = loop;
                    best.x = PointF(float(a0.x + rx * t), float(a0.y + ry * t));
                }
            }
        });
    }
    return best;
}

// The loop alone: the crossing, the points between the two segments, the crossing again.
PointFVector cutLoop(const PointFVector& stroke, const Crossing& loop)
{
    PointFVector trimmed;
    trimmed.reserve(loop.j - loop.i + 2);
    trimmed.push_back(loop.x);
    for (size_t k = loop.i + 1; k <= loop.j; ++k)
        trimmed.push_back(stroke[k]);
    trimmed.push_back(loop.x);
    return trimmed;
}

} // namespace

PointFVector trimClosingLoop(const PointFVector& stroke, float ratio)
{
    const size_t n = stroke.size();
    if (n < 3 || !(ratio < 1))
        return stroke;
    Box box;
    if (!finiteBox(stroke, box))
        return stroke;
    const ArcLengths lengths = arcLengths(stroke);
    const size_t m = n - 1;  // segments
    const double total = lengths.cumulative[m];
    const double extent = std::max(box.right - box.left, box.bottom - box.top);
    if (!(total > 0) || !std::isfinite(total) || !(extent > 0) || !std::isfinite(extent))
        return stroke;

    // Only a loop longer than ratio × total matters, and a loop never exceeds the
    // stroke between the start of its first segment and the end of its second: the
    // first segment starts early, the second ends late.
    const double need = double(ratio) * total;
    const double slack = total * LENGTH_SLACK;
    const size_t size = std::max<size_t>(1, std::min<size_t>(MAX_GRID_SIZE, size_t(std::sqrt(double(m))) + 1));
    SegmentGrid grid(box.left, box.top, extent, size);
    for (size_t s = 0; s < m; ++s) {
        if (total - lengths.cumulative[s] > need - slack)
            grid.insert(stroke[s], stroke[s + 1], s);
    }
    grid.finish();
    const Crossing best = longestLoop(stroke, lengths, grid, need, slack);
    if (!best.found || !(best.loop / total > double(ratio)))
        return stroke;
    return cutLoop(stroke, best);
}

} // namespace RecognitionAlgorithms
} // namespace Vek
