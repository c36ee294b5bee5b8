/*
 * Fits a total-least-squares line to a point set. The points are shifted and scaled into a unit
 * box, their mean and 2×2 covariance are formed, and the covariance's principal eigenvector gives
 * the direction. The direction is flipped to agree with the first-to-last run. The segment's ends
 * are the extreme projections of the points on that axis, mapped back to input units. Fewer than
 * two points, zero or non-finite extent, or a failed eigen solve return the default LineF.
 */
#include "recognition/algorithms/LineFit.h"

#include <Eigen/Dense>
#include <cmath>

#include "geometry/Rect.h"

namespace Vek {
namespace RecognitionAlgorithms {

LineF fitLine(const PointFVector& points)
{
    if (points.size() < 2)
        return LineF();
    // Bounds are taken in double, and the larger side is used as one scale for both axes, so the
    // shape keeps its aspect: points (10,10) and (20,10) give left 10, top 10, side 10, and unit
    // coordinates (0,0) and (1,0).
    double left = points[0].x, right = left, top = points[0].y, bottom = top;
    for (const PointF& p : points) {
        left = std::min(left, double(p.x));
        right = std::max(right, double(p.x));
        top = std::min(top, double(p.y));
        bottom = std::max(bottom, double(p.y));
    }
    const double side = std::max(right - left, bottom - top);
    // The negated comparison also refuses a NaN side.
    if (!(side > 0) || !std::isfinite(side) || !std::isfinite(left) || !std::isfinite(top))
        return LineF();
    // Work in the unit box so that the covariance is well scaled.
    const size_t n = points.size();
    Eigen::Vector2d mean(0, 0);
    for (const PointF& p : points)
        mean += Eigen::Vector2d((p.x - left) / side, (p.y - top) / side);
    mean /= double(n);
    Eigen::Matrix2d cov = Eigen::Matrix2d::Zero();
    for (const PointF& p : points) {
        const Eigen::Vector2d q((p.x - left) / side - mean.x(), (p.y - top) / side - mean.y());
        cov += q * q.transpose();
    }
    Eigen::SelfAdjointEigenSolver<Eigen::Matrix2d> solver(cov);
    if (solver.info() != Eigen::Success)
        return LineF();
    // The solver sorts eigenvalues in increasing order, so column 1 is the major axis; for
    // collinear points column 0 has eigenvalue zero.
    Eigen::Vector2d axis = solver.eigenvectors().col(1);  // largest eigenvalue last
    const Eigen::Vector2d run(double(points.back().x) - points.front().x, double(points.back().y) - points.front().y);
    // An eigenvector's sign is arbitrary. When the first and last points coincide the run is zero,
    // the dot product is 0 and no flip happens.
    if (axis.dot(run) < 0)
        axis = -axis;
    double lo = 0, hi = 0;
    bool firstProjection = true;
    for (const PointF& p : points) {
        const Eigen::Vector2d q((p.x - left) / side - mean.x(), (p.y - top) / side - mean.y());
        const double t = q.dot(axis);
        // Seeding from the first point means lo and hi are real projections, not a preset 0.
        if (firstProjection || t < lo)
            lo = t;
        if (firstProjection || t > hi)
            hi = t;
        firstProjection = false;
    }
    // Undo the scaling: unit-box coordinates times side, plus the box's top-left corner.
    const Eigen::Vector2d a = (mean + axis * lo) * side + Eigen::Vector2d(left, top);
    const Eigen::Vector2d b = (mean + axis * hi) * side + Eigen::Vector2d(left, top);
    return LineF(PointF(float(a.x()), float(a.y())), PointF(float(b.x()), float(b.y())));
}

} // namespace RecognitionAlgorithms
} // namespace Vek
