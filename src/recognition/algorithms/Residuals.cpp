/*
 * Scores how far points stray from a fitted shape as sums of absolute distances, worked in double
 * and returned as float. The cyclic variants walk first … last modulo the point count, so a range
 * may wrap past the end of the points. Each DistanceToLine is built once per line and reused for
 * every point measured against it.
 */
#include "recognition/algorithms/Residuals.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "recognition/algorithms/BasicFunctions.h"

namespace Vek {
namespace RecognitionAlgorithms {

double distanceToLineThrough(const PointF& p, const PointF& a, const PointF& b) { return DistanceToLine(a, b)(p); }

float lineResidual(const LineF& line, const PointFVector& points)
{
    const DistanceToLine distance(line.getStartPoint(), line.getEndPoint());
    double sum = 0;
    for (const PointF& p : points)
        sum += distance(p);
    return float(sum);
}

float angleResidual(const PointFVector& points, size_t first, size_t last, const Corner& corner)
{
    const size_t n = points.size();
    const size_t count = cyclicCount(first, last, n);
    const DistanceToLine fromA(corner.a, corner.x), fromB(corner.b, corner.x);
    double sum = 0;
    // Only interior points are scored: the ends k = 0 and k = count − 1 are skipped, so a count
    // below 3 adds nothing.
    for (size_t k = 1; k + 1 < count; ++k) {
        const PointF& p = points[(first + k) % n];
        sum += std::min(fromA(p), fromB(p));
    }
    return float(sum);
}

float arcResidual(const Recognition::CircularArc& arc, const PointFVector& points, size_t first, size_t last)
{
    if (!arc.hasCentre())
        return FLT_MAX;
    const size_t n = points.size();
    const size_t count = cyclicCount(first, last, n);
    const double cx = arc.centre.x, cy = arc.centre.y;
    // The radius comes from the start point rather than from a fit, so a start lying off the
    // circle shifts every term.
    const double r = std::hypot(double(arc.start.x) - cx, double(arc.start.y) - cy);
    double sum = 0;
    for (size_t k = 0; k < count; ++k) {
        const PointF& p = points[(first + k) % n];
        sum += std::fabs(std::hypot(double(p.x) - cx, double(p.y) - cy) - r);
    }
    // The sum is clamped so that an overflowing total still fits a float, in line with the FLT_MAX
    // returned without a centre.
    return float(std::min(sum, double(FLT_MAX)));
}

float polylineResidual(const PointFVector& points, const SizeTVector& indexes)
{
    double sum = 0;
    for (size_t k = 0; k + 1 < indexes.size(); ++k) {
        const size_t i = indexes[k], j = indexes[k + 1];
        // A pair with an index past the points is skipped rather than read.
        if (i >= points.size() || j >= points.size())
            continue;
        const PointF& a = points[i];
        const PointF& b = points[j];
        // Coincident ends, or an infinite start point, add nothing for this pair.
        if (a.compare(b) || a.compare(PointF::infinitePoint()))
            continue;
        const DistanceToLine distance(a, b);
        // The pairs must be ascending; when j <= i + 1 this loop adds nothing.
        for (size_t m = i + 1; m < j; ++m)
            sum += distance(points[m]);
    }
    return float(sum);
}

} // namespace RecognitionAlgorithms
} // namespace Vek
