#ifndef VEK_RECOGNITION_ANALYSIS_RELEVANCE_SHAPEREGION_H
#define VEK_RECOGNITION_ANALYSIS_RELEVANCE_SHAPEREGION_H

#include <cstdint>
#include <vector>

#include "geometry/Point.h"
#include "geometry/Rect.h"
#include "geometry/ShapeType.h"
#include "recognition/analysis/relevance/RegionMask.h"

namespace Vek {
namespace Recognition {

// The region of a proposed shape: inside its outline (through a mask over the outline's
// box), or, for Circle and Ellipse, inside the ellipse of the axis rectangle p0 … p3.
// Types with neither contain nothing, as do proposals with a non-finite point.
class ShapeRegion {
public:
    ShapeRegion(ShapeType type, const PointFVector& points, const RectF& bounds);

    // Inline: area overlap asks it for every sample of an ellipse.
    bool contains(const PointF& p) const
    {
        if (m_empty || !p.isValid())
            return false;
        return m_analytic ? containsAnalytically(p) : m_mask.contains(p);
    }
    // contains() for every point of the lattice xs × ys (at most 64 xs): bit i of row j
    // answers (xs[i], ys[j]). The same tests, with each coordinate's share worked out once
    // per column and per row instead of once per point.
    std::vector<std::uint64_t> containsLattice(const std::vector<float>& xs, const std::vector<float>& ys) const;
    // The box the region lies in (the outline's box for sampled outlines).
    const RectF& getBounds() const { return m_bounds; }
    const PointFVector& getOutline() const { return m_outline; }

private:
    // 5 × FLT_EPSILON: points on the curve count as inside.
    static constexpr float CURVE_TOLERANCE = 5.9604645e-07f;

    bool containsAnalytically(const PointF& p) const
    {
        if (!m_bounds.containsPoint(p))
            return false;
        const double x = double(p.x) - m_centre.x;
        const double y = double(p.y) - m_centre.y;
        return withinEllipse(x * m_cos, x * m_sin, y * m_cos, y * m_sin);
    }
    // The ellipse test for a point at (x, y) from the centre, given the four products of
    // its coordinates with cos θ and sin θ: the point rotated by −θ about the centre lies
    // on or inside the axis-aligned ellipse.
    bool withinEllipse(double xCos, double xSin, double yCos, double ySin) const
    {
        const double dx = xCos + ySin;
        const double dy = -xSin + yCos;
        return dy * dy * m_a2 + dx * dx * m_b2 <= double(m_a2) * m_b2 + CURVE_TOLERANCE;
    }
    std::vector<std::uint64_t> analyticLattice(const std::vector<float>& xs, const std::vector<float>& ys) const;

    RectF m_bounds;
    PointFVector m_outline;
    RegionMask m_mask;
    bool m_analytic;
    bool m_empty;
    PointF m_centre;
    float m_a2;
    float m_b2;
    double m_cos;
    double m_sin;
};

} // namespace Recognition
} // namespace Vek

#endif
