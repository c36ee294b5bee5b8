/*
 * Turns a preprocessed point sequence into eleven parallel feature sequences. The raw channels L0
 * to L4 get one value per point. The derived ones are shorter because each needs a window of
 * neighbours: L5 to L7 read three consecutive points and get n - 2 values, the slope L8 gets n -
 * 1, the chord L9 gets n - 9 (or one value when n is at most 9), and the direction code L10 gets n
 * - 4. A sequence shorter than its window stays empty.
 */
#include "signature/LocalFeatures.h"

#include <cfloat>
#include <cmath>

#include "signature/SignatureFeatures.h"

namespace Vek {
namespace Signature {

namespace {

// The chord spans this many steps once the sequence is long enough.
const size_t CHORD_LAG = 9;
// Direction codes compare points this many steps apart.
const size_t DIRECTION_LAG = 4;

float length(const PointF& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

float directionCode(const PointF& d)
{
    double angle = std::atan2(static_cast<double>(d.y), static_cast<double>(d.x)) * 180.0 / 3.1415927410125732;
    if (angle < 0)
        angle += 360.0;
    if (!(angle >= 0 && angle < 360.0))
        return 0;  // only for non-finite input
    // Truncating to whole degrees and shifting right by 3 groups directions into 8-degree bins,
    // codes 0 to 44; for example 90 degrees gives 11 and 359.5 degrees gives 44.
    return static_cast<float>(static_cast<unsigned>(angle) >> 3);
}

} // namespace

std::vector<FloatVector> computeLocalFeatures(const TouchPointVector& p)
{
    const size_t n = p.size();
    std::vector<FloatVector> local(LOCAL_FEATURE_COUNT);
    for (const TouchPoint& point : p) {
        local[0].push_back(point.getX());
        local[1].push_back(point.getY());
        local[2].push_back(point.getPressure());
        local[3].push_back(point.getOrientation());
        local[4].push_back(point.getTilt());
    }
    for (size_t i = 0; i + 2 < n; ++i) {
        const PointF u = p[i + 1].getPoint() - p[i].getPoint();
        const PointF v = p[i + 2].getPoint() - p[i + 1].getPoint();
        const float cross = u.cross(v);
        const float lengths = length(u) * length(v);
        // The cross product over the product of the leg lengths is the sine of the turn, from -1
        // to 1; a zero-length leg (a repeated point) gives 0 instead of a division by zero.
        local[5].push_back(lengths == 0 ? 0.0f : static_cast<float>(static_cast<double>(cross) / lengths));
        local[6].push_back(cross);
        const double dt = p[i + 2].getTimestamp() - p[i].getTimestamp();
        const double dt2 = dt * dt;
        // The cross product is scaled by the squared time over the two steps; steps with (almost)
        // no elapsed time give 0.
        local[7].push_back(dt2 <= DBL_EPSILON ? 0.0f : static_cast<float>(cross / dt2));
    }
    for (size_t i = 1; i < n; ++i) {
        const float dx = p[i - 1].getX() - p[i].getX();
        const float dy = p[i - 1].getY() - p[i].getY();
        const bool flat = dx == 0 || std::fabs(dx) < 5.0f * FLT_EPSILON;
        // Near-vertical steps, where dx is zero or within a few float epsilons of it, give slope 0
        // instead of a huge or infinite value.
        local[8].push_back(flat ? 0.0f : static_cast<float>(static_cast<double>(dy) / dx));
    }
    if (n > 0) {
        // Short sequences fall back to the whole span: with n = 5 the lag is 4, and L9 gets the
        // single distance from the first to the last point.
        const size_t lag = n <= CHORD_LAG ? n - 1 : CHORD_LAG;
        for (size_t i = lag; i < n; ++i) {
            const PointF d = p[i].getPoint() - p[i - lag].getPoint();
            local[9].push_back(static_cast<float>(std::sqrt(static_cast<double>(d.x * d.x + d.y * d.y))));
        }
    }
    for (size_t i = DIRECTION_LAG; i < n; ++i)
        local[10].push_back(directionCode(p[i].getPoint() - p[i - DIRECTION_LAG].getPoint()));
    return local;
}

} // namespace Signature
} // namespace Vek
