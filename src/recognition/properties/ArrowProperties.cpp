/*
 * Describes an arrow by four points and draws it as three sampled strokes from the tip. The shape
 * reports itself as open and complex, with a length of zero. generatePoints bounds the requested
 * count before using it.
 */
#include "recognition/properties/ArrowProperties.h"

#include <memory>

#include "recognition/properties/LineSampling.h"
#include "recognition/properties/SampleCount.h"

namespace Vek {
namespace Recognition {

ArrowProperties::~ArrowProperties() = default;

ShapePropertiesPtr ArrowProperties::clone() const { return std::make_shared<ArrowProperties>(*this); }

bool ArrowProperties::isClosedShape() const { return false; }

bool ArrowProperties::isComplexShape() const { return true; }

float ArrowProperties::getLength() const { return 0.0f; }


VectorPointFVectors ArrowProperties::generatePoints(int count) const
{
    count = boundedSampleCount(count);
    const PointFVector& p = getPointsByRef();
    // The count tested here is the bounded one, and each stroke gets that many samples.
    if (count <= 1 || p.size() != 4)
        return VectorPointFVectors();
    VectorPointFVectors result;
    for (size_t i = 1; i <= 3; ++i) {
        // A stroke of zero length draws nothing and is left out.
        PointFVector stroke = sampleLine(p[0], p[i], count);
        if (!stroke.empty())
            result.push_back(std::move(stroke));
    }
    return result;
}

} // namespace Recognition
} // namespace Vek
