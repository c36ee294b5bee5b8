/*
 * Treats the points as an open polyline. Length is the sum of the segment lengths. generatePoints
 * goes through resample, which spreads count points over the segments in proportion to their
 * lengths.
 */
#include "recognition/properties/PolylineProperties.h"

#include <cmath>
#include <memory>

#include "recognition/properties/SampleCount.h"

namespace Vek {
namespace Recognition {

PolylineProperties::~PolylineProperties() = default;

ShapePropertiesPtr PolylineProperties::clone() const { return std::make_shared<PolylineProperties>(*this); }

bool PolylineProperties::isClosedShape() const { return false; }

bool PolylineProperties::isComplexShape() const { return false; }

float PolylineProperties::polylineLength(const PointFVector& points)
{
    float length = 0.0f;
    for (size_t i = 1; i < points.size(); ++i)
        length += points[i - 1].distanceTo(points[i]);
    return length;
}

float PolylineProperties::getLength() const
{
    const float length = polylineLength(getPointsByRef());
    return std::isfinite(length) ? length : 0.0f;
}


VectorPointFVectors PolylineProperties::resample(const PointFVector& points, int count)
{
    const size_t n = points.size();
    count = boundedSampleCount(count);
    if (count <= 0)
        return VectorPointFVectors();
    // A polyline that already has enough points is returned unchanged, not thinned.
    if (n >= static_cast<size_t>(count))
        return VectorPointFVectors(1, points);
    if (n < 2)
        return VectorPointFVectors();
    std::vector<float> lengths(n - 1);
    float total = 0.0f;
    for (size_t i = 0; i + 1 < n; ++i) {
        lengths[i] = points[i].distanceTo(points[i + 1]);
        total += lengths[i];
    }
    // Coinciding points (zero total) or overflowing lengths give nothing to sample.
    if (fuzzyEqual(total, 0.0f) || !std::isfinite(total))
        return VectorPointFVectors();

    // count points need count − 1 steps between them.
    int remaining = count - 1;
    std::vector<int> steps(n - 1, 0);
    for (size_t i = 0; i + 1 < n - 1; ++i) {
        // Each share is taken of the steps and length still left, so steps lost to rounding down
        // pass on to later segments. Lengths 1, 1, 2 with count 5 give 1 of 4 steps, then 1 of 3,
        // and the rest to the last segment.
        int k = total > 0 ? static_cast<int>(lengths[i] / total * static_cast<float>(remaining)) : 0;
        // Rounding can never hand out more steps than remain.
        k = std::max(0, std::min(k, remaining));
        steps[i] = k;
        remaining -= k;
        total -= lengths[i];
    }
    // The last segment takes whatever remains, so the steps always sum to count − 1.
    steps[n - 2] = remaining;

    PointFVector out;
    out.reserve(static_cast<size_t>(count));
    out.push_back(points[0]);
    for (size_t i = 0; i + 1 < n; ++i) {
        const int k = steps[i];
        // A segment given no steps adds no points, so its end vertex is left out.
        if (k <= 0)
            continue;
        const PointF d = points[i + 1] - points[i];
        // Only k − 1 interior points are interpolated; the end vertex is then pushed exactly, free
        // of rounding.
        for (int j = 1; j < k; ++j)
            out.push_back(points[i] + d * (static_cast<float>(j) / static_cast<float>(k)));
        out.push_back(points[i + 1]);
    }
    return VectorPointFVectors(1, out);
}

VectorPointFVectors PolylineProperties::generatePoints(int count) const { return resample(getPointsByRef(), count); }

} // namespace Recognition
} // namespace Vek
