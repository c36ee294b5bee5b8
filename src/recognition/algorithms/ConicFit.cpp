/*
 * Fits an ellipse by minimizing aᵀSa for coefficients a under the quadratic constraint 4AC − B²,
 * where S sums the outer products of each point's monomials (x², xy, y², x, y, 1). When S is
 * rank-deficient, its null space holds exact fits, and those are tried first. Otherwise the
 * generalized eigenproblem is solved through S⁻¹C, and acceptCandidate normalizes the chosen
 * vector.
 */
#include "recognition/algorithms/ConicFit.h"

#include <cfloat>
#include <cmath>

#include <Eigen/Dense>

namespace Vek {
namespace RecognitionAlgorithms {

namespace {

typedef Eigen::Matrix<double, 6, 6> Matrix6d;
typedef Eigen::Matrix<double, 6, 1> Vector6d;

// A candidate becomes the result when it is an ellipse; it is scaled to 4AC − B² = 1.
bool acceptCandidate(const Vector6d& v, Conic& conic)
{
    // Scaling v by s scales k by s², so dividing by √k gives 4AC − B² = 1 before the narrowing to
    // float; float rounding is why isEllipse is checked again afterwards.
    const double k = 4.0 * v(0) * v(2) - v(1) * v(1);
    if (!(k > 0) || !std::isfinite(k))
        return false;
    const double root = std::sqrt(k);
    if (root == 0)
        return false;
    const Vector6d n = v / root;
    const Conic candidate(static_cast<float>(n(0)), static_cast<float>(n(1)), static_cast<float>(n(2)),
                          static_cast<float>(n(3)), static_cast<float>(n(4)), static_cast<float>(n(5)));
    const float parts[6] = {candidate.A, candidate.B, candidate.C, candidate.D, candidate.E, candidate.F};
    for (float p : parts)
        if (!std::isfinite(p))
            return false;
    if (!candidate.isEllipse())
        return false;
    conic = candidate;
    return true;
}

} // namespace

bool fitConic(const PointFVector& points, Conic& conic)
{
    conic = Conic();
    if (points.empty())
        return false;

    Eigen::Matrix<float, 6, 6> scatter = Eigen::Matrix<float, 6, 6>::Zero();
    for (const PointF& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return false;
        Eigen::Matrix<float, 6, 1> v;
        v << p.x * p.x, p.x * p.y, p.y * p.y, p.x, p.y, 1.0f;
        scatter.noalias() += v * v.transpose();
    }
    // Huge coordinates overflow the single-precision sums.
    if (!scatter.allFinite())
        return false;

    const Matrix6d s = scatter.cast<double>();
    Eigen::FullPivLU<Matrix6d> lu(s);
    // Pivots below this fraction of the largest count as zero; S is summed in float, so anything
    // smaller is rounding.
    lu.setThreshold(6.0 * FLT_EPSILON);
    const Eigen::Index rank = lu.rank();
    if (rank == 0)
        return false;

    // Each point adds one rank-one term, so five or fewer points always take this branch.
    if (rank < 6) {
        // Every null-space vector is a conic through all the points.
        const Eigen::MatrixXd kernel = lu.kernel();
        for (Eigen::Index j = 0; j < kernel.cols(); ++j)
            if (acceptCandidate(kernel.col(j), conic))
                return true;
        return false;
    }

    Matrix6d constraint = Matrix6d::Zero();
    constraint(0, 2) = 2;
    constraint(2, 0) = 2;
    constraint(1, 1) = -1;
    // The constraint matrix makes aᵀCa = 4AC − B², and S⁻¹C·a = μ·a is S·a = (1/μ)·C·a.
    const Matrix6d m = lu.inverse() * constraint;
    if (!m.allFinite())
        return false;
    Eigen::EigenSolver<Matrix6d> solver(m);
    if (solver.info() != Eigen::Success)
        return false;
    const Eigen::Matrix<std::complex<double>, 6, 1> values = solver.eigenvalues();
    Eigen::Index best = -1;
    double bestMagnitude = 0;
    // For an eigenvector aᵀSa = (1/μ)·aᵀCa, so the largest |μ| gives the smallest error per unit
    // of constraint.
    for (Eigen::Index i = 0; i < 6; ++i) {
        if (values(i).imag() != 0 || values(i).real() == 0)
            continue;
        const double magnitude = std::fabs(values(i).real());
        if (magnitude > bestMagnitude) {
            bestMagnitude = magnitude;
            best = i;
        }
    }
    if (best < 0)
        return false;
    const Vector6d candidate = solver.eigenvectors().col(best).real();
    return acceptCandidate(candidate, conic);
}

} // namespace RecognitionAlgorithms
} // namespace Vek
