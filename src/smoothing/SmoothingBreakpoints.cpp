#include "smoothing/SmoothingBreakpoints.h"

#include <algorithm>
#include <cmath>

#include "geometry/Constants.h"
#include "recognition/algorithms/Resampling.h"
#include "recognition/algorithms/Simplification.h"

namespace Vek {
namespace Recognition {

namespace {

struct Vector2 {
    double x;
    double y;
};

// The point at arc length s along the stroke (clamped to its ends), relative to
// `origin`. Interpolated in double: a float point a few units away from a large
// coordinate could round back onto the origin.
Vector2 offsetAtLength(const PointFVector& points, const RecognitionAlgorithms::CumulativeLengths& lengths, double s,
                       const PointF& origin)
{
    const std::vector<double>& at = lengths.lengths;
    s = std::min(std::max(s, 0.0), lengths.total);
    size_t segment = size_t(std::lower_bound(at.begin(), at.end(), s) - at.begin());
    segment = segment > 0 ? segment - 1 : 0;
    segment = std::min(segment, points.size() - 2);
    const double length = lengths.segments[segment];
    double t = length > 0 ? (s - at[segment]) / length : 0.0;
    t = std::min(std::max(t, 0.0), 1.0);
    const PointF& a = points[segment];
    const PointF& b = points[segment + 1];
    return Vector2{double(a.x) + (double(b.x) - a.x) * t - origin.x, double(a.y) + (double(b.y) - a.y) * t - origin.y};
}

bool turnsSharply(const PointFVector& points, const RecognitionAlgorithms::CumulativeLengths& lengths, size_t index,
                  double samplingDistance, double cornerAngle)
{
    const PointF& p = points[index];
    const double at = lengths.lengths[index];
    const Vector2 back = offsetAtLength(points, lengths, at - samplingDistance, p);
    const Vector2 ahead = offsetAtLength(points, lengths, at + samplingDistance, p);
    // A stroke that comes back onto this very point within the sampling distance
    // has no direction to compare here; such a tight loop is a corner.
    if ((back.x == 0 && back.y == 0) || (ahead.x == 0 && ahead.y == 0))
        return true;
    // The unsigned angle between the two directions; π means going straight on.
    const double between = std::atan2(std::fabs(back.x * ahead.y - back.y * ahead.x), back.x * ahead.x + back.y * ahead.y);
    return std::fabs(between - PI) > cornerAngle;
}

} // namespace

SmoothingBreakpointVector findSmoothingBreakpoints(const PointFVector& points, float tolerance,
                                                   double samplingDistance, double cornerAngle)
{
    SmoothingBreakpointVector breakpoints;
    if (points.size() < 2)
        return breakpoints;
    const SizeTVector indexes =
        RecognitionAlgorithms::moveBreakpoints(points, RecognitionAlgorithms::simplifyIndexes(points, tolerance));
    const RecognitionAlgorithms::CumulativeLengths lengths = RecognitionAlgorithms::cumulativeLengths(points);
    breakpoints.reserve(indexes.size());
    for (size_t k = 0; k < indexes.size(); ++k) {
        const bool end = k == 0 || k + 1 == indexes.size();
        breakpoints.push_back(
            {indexes[k], end || turnsSharply(points, lengths, indexes[k], samplingDistance, cornerAngle)});
    }
    return breakpoints;
}

} // namespace Recognition
} // namespace Vek
