#include "recognition/algorithms/ClosingLoopTrim.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Vek {
namespace RecognitionAlgorithms {

namespace {

// Uniform grid over the stroke's box; each cell lists the segments passing through it.
class SegmentGrid {
public:
    SegmentGrid(double left, double top, double extent, size_t size)
        : m_left(left), m_top(top), m_size(size), m_cell(extent / double(size)), m_cells(size * size)
    {
    }

    template <typename Visit>
    void forCells(const PointF& a, const PointF& b, Visit visit) const
    {
        const double slack = m_cell * 1e-6;
        const double x0 = std::min(double(a.x), double(b.x)) - slack;
        const double x1 = std::max(double(a.x), double(b.x)) + slack;
        const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
        const size_t c0 = column(x0), c1 = column(x1);
        for (size_t c = c0; c <= c1; ++c) {
            // The part of the segment inside this column, and the rows it spans.
            const double xa = std::max(x0, m_left + double(c) * m_cell);
            const double xb = std::min(x1, m_left + double(c + 1) * m_cell);
            double ya, yb;
            if (std::fabs(dx) < 1e-300) {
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
        forCells(a, b, [&](size_t cell) { m_cells[cell].push_back(segment); });
    }

    const std::vector<size_t>& cell(size_t index) const { return m_cells[index]; }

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
    std::vector<std::vector<size_t>> m_cells;
};

struct Crossing {
    bool found = false;
    size_t i = 0;
    size_t j = 0;
    double loop = 0;
    PointF x;
};

} // namespace

PointFVector trimClosingLoop(const PointFVector& stroke, float ratio)
{
    const size_t n = stroke.size();
    if (n < 3 || !(ratio < 1))
        return stroke;
    double left = stroke[0].x, right = left, top = stroke[0].y, bottom = top;
    for (const PointF& p : stroke) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return stroke;
        left = std::min(left, double(p.x));
        right = std::max(right, double(p.x));
        top = std::min(top, double(p.y));
        bottom = std::max(bottom, double(p.y));
    }
    const size_t m = n - 1;  // segments
    std::vector<double> cum(n, 0.0), len(m, 0.0);
    for (size_t s = 0; s < m; ++s) {
        len[s] = std::hypot(double(stroke[s + 1].x) - stroke[s].x, double(stroke[s + 1].y) - stroke[s].y);
        cum[s + 1] = cum[s] + len[s];
    }
    const double total = cum[m];
    const double extent = std::max(right - left, bottom - top);
    if (!(total > 0) || !std::isfinite(total) || !(extent > 0) || !std::isfinite(extent))
        return stroke;

    // Only a loop longer than ratio × total matters, and a loop never exceeds the
    // stroke between the start of its first segment and the end of its second: the
    // first segment starts early, the second ends late.
    const double need = double(ratio) * total;
    const double slack = total * 1e-9;
    const size_t size = std::max<size_t>(1, std::min<size_t>(512, size_t(std::sqrt(double(m))) + 1));
    SegmentGrid grid(left, top, extent, size);
    for (size_t s = 0; s < m; ++s) {
        if (total - cum[s] > need - slack)
            grid.insert(stroke[s], stroke[s + 1], s);
    }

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
    if (!best.found || !(best.loop / total > double(ratio)))
        return stroke;
    PointFVector trimmed;
    trimmed.reserve(best.j - best.i + 2);
    trimmed.push_back(best.x);
    for (size_t k = best.i + 1; k <= best.j; ++k)
        trimmed.push_back(stroke[k]);
    trimmed.push_back(best.x);
    return trimmed;
}

} // namespace RecognitionAlgorithms
} // namespace Vek
