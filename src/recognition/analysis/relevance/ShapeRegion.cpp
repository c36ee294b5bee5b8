/*
 * Builds the region of a proposed shape once and answers which points lie inside it. For outline
 * types the answer comes from a mask filled over the outline polygon; for Circle and Ellipse it
 * comes from an ellipse inequality. The constructor picks the mode, and an invalid input point, an
 * invalid outline point or an unsupported type leaves the region empty. containsLattice then tests
 * a whole grid of sample points as one 64-bit word per row, through the mask's sample grid or
 * through analyticLattice.
 */
#include "recognition/analysis/relevance/ShapeRegion.h"

#include <cassert>
#include <cmath>

#include "recognition/analysis/relevance/ShapeOutline.h"

namespace Vek {
namespace Recognition {

namespace {

bool allValid(const PointFVector& points)
{
    for (const PointF& p : points)
        if (!p.isValid())
            return false;
    return true;
}

} // namespace

// These defaults describe an empty region with an identity rotation, so every early return leaves
// a region that contains nothing.
ShapeRegion::ShapeRegion(ShapeType type, const PointFVector& points, const RectF& bounds)
    : m_bounds(bounds), m_analytic(false), m_empty(true), m_a2(0), m_b2(0), m_cos(1), m_sin(0)
{
    if (!allValid(points))
        return;
    // For sampled curves, shapeOutline replaces m_bounds with the outline's box, so the mask below
    // is built over that box and not over the caller's.
    m_outline = shapeOutline(points, type, m_bounds);
    if (!m_outline.empty()) {
        if (!allValid(m_outline))
            return;
        m_mask.build(m_outline, m_bounds);
        m_empty = false;
        return;
    }
    // The four points are read as the corners of the axis rectangle. points[0]−points[3] gives the
    // major axis, points[0]–points[1] the minor side, and points[0] with points[2] are opposite
    // corners whose midpoint is the centre. For example, (0,0), (0,2), (4,2), (4,0) give a = 2, b
    // = 1, centre (2,1) and θ = π.
    if ((type != Circle && type != Ellipse) || points.size() != 4)
        return;
    const PointF& p0 = points[0];
    const PointF major = p0 - points[3];
    const float a = major.distanceTo(PointF()) / 2;
    const float b = p0.distanceTo(points[1]) / 2;
    m_centre = (p0 + points[2]) * 0.5f;
    m_a2 = a * a;
    m_b2 = b * b;
    const double theta = std::atan2(double(major.y), double(major.x));
    m_cos = std::cos(theta);
    m_sin = std::sin(theta);
    m_analytic = true;
    m_empty = false;
}

std::vector<std::uint64_t> ShapeRegion::containsLattice(const std::vector<float>& xs,
                                                        const std::vector<float>& ys) const
{
    // Each row is a single 64-bit word with one bit per column, so the columns must fit in it.
    assert(xs.size() <= RecognitionAlgorithms::MaskSampleGrid::MAX_COLUMNS);
    if (m_empty)
        return std::vector<std::uint64_t>(ys.size(), 0);
    if (m_analytic)
        return analyticLattice(xs, ys);
    const RecognitionAlgorithms::MaskSampleGrid grid(m_mask.getMapping(), xs, ys);
    std::vector<std::uint64_t> rows(ys.size());
    for (size_t j = 0; j < ys.size(); ++j)
        rows[j] = grid.insideRow(j);
    return rows;
}

std::vector<std::uint64_t> ShapeRegion::analyticLattice(const std::vector<float>& xs,
                                                        const std::vector<float>& ys) const
{
    // What contains() asks of a point, split into what its x and its y decide: finite,
    // within the box, and not the missing-point marker on both axes.
    const float marker = PointF::infinitePoint().x;
    // isfinite rejects NaN and the infinities before the range test, so they never reach the
    // ellipse arithmetic.
    const auto usable = [](float v, float low, float high) { return std::isfinite(v) && low <= v && v <= high; };
    std::uint64_t usableColumns = 0;
    std::uint64_t markerColumns = 0;
    std::vector<double> xCos(xs.size()), xSin(xs.size());
    for (size_t i = 0; i < xs.size(); ++i) {
        const double x = double(xs[i]) - m_centre.x;
        xCos[i] = x * m_cos;
        xSin[i] = x * m_sin;
        if (usable(xs[i], m_bounds.left, m_bounds.right))
            usableColumns |= std::uint64_t(1) << i;
        if (fuzzyEqual(xs[i], marker))
            markerColumns |= std::uint64_t(1) << i;
    }
    std::vector<std::uint64_t> rows(ys.size(), 0);
    for (size_t j = 0; j < ys.size(); ++j) {
        if (!usable(ys[j], m_bounds.top, m_bounds.bottom))
            continue;
        const double y = double(ys[j]) - m_centre.y;
        const double yCos = y * m_cos;
        const double ySin = y * m_sin;
        // A point equals the missing-point marker only when both coordinates do, so marker columns
        // are dropped only on rows whose y is also the marker.
        std::uint64_t candidates = usableColumns & (fuzzyEqual(ys[j], marker) ? ~markerColumns : ~std::uint64_t(0));
        std::uint64_t inside = 0;
        // The loop ends once no candidate bits remain, so columns past the highest candidate are
        // never tested.
        for (size_t i = 0; candidates != 0; ++i, candidates >>= 1)
            if ((candidates & 1u) && withinEllipse(xCos[i], xSin[i], yCos, ySin))
                inside |= std::uint64_t(1) << i;
        rows[j] = inside;
    }
    return rows;
}

} // namespace Recognition
} // namespace Vek
