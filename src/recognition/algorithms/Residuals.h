#ifndef VEK_RECOGNITION_ALGORITHMS_RESIDUALS_H
#define VEK_RECOGNITION_ALGORITHMS_RESIDUALS_H

#include <cmath>
#include <cstddef>

#include "geometry/CircularArc.h"
#include "geometry/Line.h"
#include "geometry/Point.h"
#include "recognition/algorithms/Corner.h"

namespace Vek {
namespace RecognitionAlgorithms {

// Sum of the distances of the points to the line (to its start when the line has no direction).
float lineResidual(const LineF& line, const PointFVector& points);

// Sum over the interior points of first … last (cyclic) of the distance to the
// nearer of the lines AX and XB of the corner.
float angleResidual(const PointFVector& points, size_t first, size_t last, const Corner& corner);

// Sum over first … last (cyclic) of |distance from the centre − R|, R the distance
// from the centre to the arc's start; FLT_MAX without a centre.
float arcResidual(const Recognition::CircularArc& arc, const PointFVector& points, size_t first, size_t last);

// Sum over consecutive index pairs of the distances of the points strictly between
// them to the line through the pair's points.
float polylineResidual(const PointFVector& points, const SizeTVector& indexes);

// Distance of points from the infinite line through a and b (from a when they coincide),
// in double. The line's direction and length are worked out once for the many points
// measured against it.
class DistanceToLine {
public:
    DistanceToLine(const PointF& a, const PointF& b)
        : m_a(a), m_dx(double(b.x) - a.x), m_dy(double(b.y) - a.y), m_length(std::sqrt(m_dx * m_dx + m_dy * m_dy))
    {
    }

    double operator()(const PointF& p) const
    {
        const double px = double(p.x) - m_a.x, py = double(p.y) - m_a.y;
        if (!(m_length > 0))
            return std::sqrt(px * px + py * py);
        return std::fabs(px * m_dy - py * m_dx) / m_length;
    }

private:
    PointF m_a;
    double m_dx, m_dy, m_length;
};

// DistanceToLine(a, b)(p), for a single point.
double distanceToLineThrough(const PointF& p, const PointF& a, const PointF& b);

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
