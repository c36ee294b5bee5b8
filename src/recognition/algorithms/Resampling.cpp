/*
 * Measures polylines by arc length and places points at chosen lengths along them.
 * cumulativeLengths builds prefix sums that pointAtLength searches with a caller-held segment
 * hint. resamplePolyline builds those sums once and moves the hint forward through rising targets,
 * so the whole resampling is one pass over the segments.
 */
#include "recognition/algorithms/Resampling.h"

#include <cmath>

#include "recognition/algorithms/BasicFunctions.h"

namespace Vek {
namespace RecognitionAlgorithms {

CumulativeLengths cumulativeLengths(const PointFVector& points)
{
    CumulativeLengths c;
    if (points.empty())
        return c;
    c.lengths.reserve(points.size());
    // The input is non-empty here, so size() − 1 does not wrap.
    c.segments.reserve(points.size() - 1);
    c.lengths.push_back(0);
    for (size_t i = 1; i < points.size(); ++i) {
        const double d = pointDistance(points[i - 1], points[i]);
        c.segments.push_back(d);
        c.total += d;
        c.lengths.push_back(c.total);
    }
    return c;
}

float polylineLength(const PointFVector& points)
{
    // The total of cumulativeLengths, summed in the same order, without its two arrays.
    double total = 0;
    for (size_t i = 1; i < points.size(); ++i)
        total += pointDistance(points[i - 1], points[i]);
    return float(total);
}

PointF pointAtLength(const PointFVector& points, const CumulativeLengths& lengths, double s, size_t& segment)
{
    if (points.empty())
        return PointF::infinitePoint();
    if (points.size() == 1)
        return points[0];
    // The search stops at the last segment (segment + 2 == size), so an s beyond the total clamps
    // to the end point through t below. With lengths 0, 3, 5 and s = 4, segment becomes 1 and t =
    // (4 − 3) / 2 = 0.5.
    while (segment + 2 < points.size() && lengths.lengths[segment + 1] < s)
        ++segment;
    const double len = lengths.segments[segment];
    // A zero-length segment from a repeated point gives t = 0 instead of dividing by zero.
    double t = len > 0 ? (s - lengths.lengths[segment]) / len : 0.0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const PointF& a = points[segment];
    const PointF& b = points[segment + 1];
    return PointF(float(a.x + (double(b.x) - a.x) * t), float(a.y + (double(b.y) - a.y) * t));
}

PointFVector resamplePolyline(const PointFVector& points, int k)
{
    if (points.size() < 3 || k < 1)
        return points;
    const CumulativeLengths lengths = cumulativeLengths(points);
    PointFVector result;
    result.reserve(size_t(k) + 1);
    result.push_back(points.front());
    size_t segment = 0;
    for (int j = 1; j < k; ++j)
        result.push_back(pointAtLength(points, lengths, lengths.total * j / k, segment));
    result.push_back(points.back());
    return result;
}

} // namespace RecognitionAlgorithms
} // namespace Vek
