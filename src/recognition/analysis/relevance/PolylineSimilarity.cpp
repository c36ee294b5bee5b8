#include "recognition/analysis/relevance/PolylineSimilarity.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Vek {
namespace Recognition {

namespace {

double pointDistance(const PointF& p, const PointF& q)
{
    const double dx = double(p.x) - q.x;
    const double dy = double(p.y) - q.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Perpendicular distance when the foot falls inside the segment, else to the nearer end.
double segmentDistance(const PointF& p, const PointF& a, const PointF& b)
{
    const double dx = double(b.x) - a.x;
    const double dy = double(b.y) - a.y;
    const double length2 = dx * dx + dy * dy;
    if (!(length2 > 0))
        return pointDistance(p, a);
    const double t = ((double(p.x) - a.x) * dx + (double(p.y) - a.y) * dy) / length2;
    if (t <= 0)
        return pointDistance(p, a);
    if (t >= 1)
        return pointDistance(p, b);
    return std::fabs((double(p.x) - a.x) * dy - (double(p.y) - a.y) * dx) / std::sqrt(length2);
}

double polylineLength(const PointFVector& points)
{
    double length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += pointDistance(points[i - 1], points[i]);
    return length;
}

// Sum over the points of `from` of the distance to the nearest segment of `to`.
double distanceSum(const PointFVector& from, const PointFVector& to)
{
    double sum = 0;
    for (const PointF& p : from) {
        double best = to.size() == 1 ? pointDistance(p, to[0]) : std::numeric_limits<double>::infinity();
        for (size_t i = 1; i < to.size(); ++i)
            best = std::min(best, segmentDistance(p, to[i - 1], to[i]));
        sum += best;
    }
    return sum;
}

// Mean distance in tenths of the other polyline's length; infinite when that length is 0
// and the distance is not.
double relativeDistance(double sum, double otherLength, size_t count)
{
    if (sum == 0)
        return 0;
    const double scale = otherLength * double(count) / 10;
    if (!(scale > 0))
        return std::numeric_limits<double>::infinity();
    return sum / scale;
}

// Finite and not the missing-point marker.
bool allValid(const PointFVector& points)
{
    for (const PointF& p : points)
        if (!p.isValid())
            return false;
    return true;
}

} // namespace

PointFVector similarityPoints(const PointFVector& points)
{
    const size_t n = points.size();
    if (n <= MAX_SIMILARITY_POINTS)
        return points;
    PointFVector kept;
    kept.reserve(MAX_SIMILARITY_POINTS);
    for (size_t i = 0; i < MAX_SIMILARITY_POINTS; ++i)
        // 64-bit product: size_t is 32 bits on 32-bit ARM.
        kept.push_back(points[size_t(uint64_t(i) * (n - 1) / (MAX_SIMILARITY_POINTS - 1))]);
    return kept;
}

float polylineSimilarity(const PointFVector& drawnPoints, const PointFVector& idealPoints)
{
    if (drawnPoints.empty() || idealPoints.empty() || !allValid(drawnPoints) || !allValid(idealPoints))
        return 0;
    const PointFVector drawn = similarityPoints(drawnPoints);
    const PointFVector ideal = similarityPoints(idealPoints);
    const double o = relativeDistance(distanceSum(drawn, ideal), polylineLength(ideal), drawn.size());
    const double t = relativeDistance(distanceSum(ideal, drawn), polylineLength(drawn), ideal.size());
    const double similarity = 1 - std::max(o, t);
    if (!(similarity > 0))
        return 0;
    return float(similarity);
}

} // namespace Recognition
} // namespace Vek
