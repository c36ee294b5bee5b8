/*
 * Geometric measures used on pieces of a cyclic point run. A piece is a range first … last that
 * may wrap. pieceSteps counts the range, and farthestFromLine walks the same count of indexes from
 * first. The distance and cosine helpers map degenerate input to fixed values instead of NaN, and
 * formHairpin builds on directionCos.
 */
#include "recognition/algorithms/PieceGeometry.h"

#include <algorithm>
#include <cmath>

namespace Vek {
namespace RecognitionAlgorithms {

namespace {

const double COS_10_DEGREES = 0.984807753012208;

} // namespace

size_t pieceSteps(size_t first, size_t last, size_t n)
{
    if (n == 0)
        return 0;
    // Example: with n=10, first=8 and last=2, the result is 2+10−8=4 steps (8, 9, 0, 1).
    // first==last gives 0, not a full loop.
    return last >= first ? last - first : last + n - first;
}

size_t farthestFromLine(const PointFVector& points, size_t first, size_t last, const LineF& line)
{
    const size_t n = points.size();
    if (n == 0 || first >= n || !line.isValid())
        return first;
    const size_t steps = pieceSteps(first, last, n);
    size_t best = first;
    float bestDistance = 0;
    // Index last itself is never visited, and with zero steps the result stays first.
    for (size_t k = 0; k < steps; ++k) {
        const size_t index = (first + k) % n;
        const float d = line.squareDistanceToLine(points[index]);
        if (d > bestDistance) {
            bestDistance = d;
            best = index;
        }
    }
    return best;
}

float distanceToLine(const LineF& line, const PointF& p)
{
    if (!line.isValid())
        return 0;
    const float d = std::sqrt(line.squareDistanceToLine(p));
    // An overflow or NaN from the squared distance comes back as 0.
    return std::isfinite(d) ? d : 0;
}

float directionCos(const PointF& u, const PointF& v, float fallback)
{
    const double lu = std::sqrt(double(u.x) * u.x + double(u.y) * u.y);
    const double lv = std::sqrt(double(v.x) * v.x + double(v.y) * v.y);
    if (!(lu > 0) || !(lv > 0))
        return fallback;
    // Computed in double and clamped, since rounding can push the ratio slightly past ±1.
    const double c = (double(u.x) * v.x + double(u.y) * v.y) / (lu * lv);
    return float(std::max(-1.0, std::min(1.0, c)));
}

bool formHairpin(const LineF& a, const LineF& b)
{
    const PointF da = a.getEndPoint() - a.getStartPoint();
    const PointF db = b.getEndPoint() - b.getStartPoint();
    const float c = directionCos(da, db, 1);
    // The fallback of 1 makes a zero-length chord count as same-direction, so it is never a
    // hairpin. The negated test also rejects NaN.
    if (!(c <= -COS_10_DEGREES))
        return false;
    const bool aLonger = a.getSquareLength() >= b.getSquareLength();
    const LineF& longer = aLonger ? a : b;
    const LineF& shorter = aLonger ? b : a;
    const double length = longer.getLength();
    if (!(length > 0))
        return false;
    const PointF d = longer.getEndPoint() - longer.getStartPoint();
    const double ux = d.x / length, uy = d.y / length;
    const PointF s0 = shorter.getStartPoint() - longer.getStartPoint();
    const PointF s1 = shorter.getEndPoint() - longer.getStartPoint();
    const double t0 = s0.x * ux + s0.y * uy;
    const double t1 = s1.x * ux + s1.y * uy;
    // Overlap of the shorter chord's projected interval with [0, length] of the longer. Example:
    // length 10, t0=9, t1=1 gives overlap 8; if the shorter chord is 8 long, 8 > 6.4 holds.
    const double overlap = std::min(std::max(t0, t1), length) - std::max(std::min(t0, t1), 0.0);
    return overlap > 0.8 * shorter.getLength();
}

} // namespace RecognitionAlgorithms
} // namespace Vek
