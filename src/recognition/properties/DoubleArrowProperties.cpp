/*
 * Draws a double-headed arrow as separate straight strokes between fixed pairs of its six points.
 * Each stroke is sampled through sampleLine with the same count.
 */
#include "recognition/properties/DoubleArrowProperties.h"

#include <memory>
#include <utility>

#include "recognition/properties/LineSampling.h"
#include "recognition/properties/SampleCount.h"

namespace Vek {
namespace Recognition {

DoubleArrowProperties::~DoubleArrowProperties() = default;

ShapePropertiesPtr DoubleArrowProperties::clone() const { return std::make_shared<DoubleArrowProperties>(*this); }

bool DoubleArrowProperties::isClosedShape() const { return false; }

bool DoubleArrowProperties::isComplexShape() const { return true; }

float DoubleArrowProperties::getLength() const { return 0.0f; }


VectorPointFVectors DoubleArrowProperties::generatePoints(int count) const
{
    count = boundedSampleCount(count);
    const PointFVector& p = getPointsByRef();
    // A stroke needs at least two samples to have both ends.
    if (count <= 1 || p.size() != 6)
        return VectorPointFVectors();
    // {0,1} and {0,2} are the barbs at the first tip, {0,3} the shaft, and {3,4} and {3,5} the
    // barbs at the second tip. With five strokes of count points each, a full result holds 5 ×
    // count points.
    static const std::pair<size_t, size_t> kStrokes[] = {{0, 1}, {0, 2}, {0, 3}, {3, 4}, {3, 5}};
    VectorPointFVectors result;
    for (const auto& s : kStrokes) {
        // A stroke of zero length draws nothing and is left out.
        PointFVector stroke = sampleLine(p[s.first], p[s.second], count);
        if (!stroke.empty())
            result.push_back(std::move(stroke));
    }
    return result;
}

} // namespace Recognition
} // namespace Vek
