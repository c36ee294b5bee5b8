#include "signature/ProfileDistance.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Vek {
namespace Signature {

namespace {

const double UNREACHED = 1e15;
const double BAND_FRACTION = 0.05;

} // namespace

double profileDistance(const Profile& t, const Profile& q)
{
    const size_t n = t.size();
    const size_t m = q.size();
    // The step penalty comes from the template's sampling interval; a template too short
    // to have one walks without penalty.
    const double penalty = n >= 3 ? 4.0 * (t[2].t - t[1].t) : 0.0;
    const double band = BAND_FRACTION * static_cast<double>(n);

    // Row i + 1 only reads row i: two rows of the (n + 1) x (m + 1) matrix.
    std::vector<double> previous(m + 1, UNREACHED);
    std::vector<double> current(m + 1, UNREACHED);
    previous[0] = 0;
    for (size_t i = 0; i < n; ++i) {
        std::fill(current.begin(), current.end(), UNREACHED);
        const double start = std::trunc(static_cast<double>(i) - band);
        size_t j = start > 0 ? static_cast<size_t>(start) : 0;
        for (; j < m && static_cast<double>(j) <= static_cast<double>(i) + band; ++j) {
            const double ex = t[i].x - q[j].x;
            const double ey = t[i].y - q[j].y;
            const double d1 = std::sqrt(ex * ex + ey * ey);
            const double edx = t[i].dx - q[j].dx;
            const double edy = t[i].dy - q[j].dy;
            const double d2 = std::sqrt(edx * edx + edy * edy);
            const double d3 = std::fabs(std::trunc(t[i].pressure - q[j].pressure));
            const double left = current[j];
            const double up = previous[j + 1];
            const double h = (up < left ? up : left) + penalty;
            const double best = h < previous[j] ? h : previous[j];
            current[j + 1] = d1 * d1 + 0.3 * d2 + 0.06 * d3 + best;
        }
        previous.swap(current);
    }
    return previous[m];
}

} // namespace Signature
} // namespace Vek
