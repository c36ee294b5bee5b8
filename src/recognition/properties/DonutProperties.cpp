/*
 * Draws a ring as two separate closed outlines. makeProperties builds a Circle shape for each
 * group of four rectangle corners, and that shape's first polyline is taken. Length is 0 and
 * bounds come from sampledBounds.
 */
#include "recognition/properties/DonutProperties.h"

#include <memory>

#include "recognition/properties/LineSampling.h"
#include "recognition/properties/PropertiesRegistry.h"
#include "recognition/properties/SampleCount.h"
#include "recognition/properties/SampledBounds.h"

namespace Vek {
namespace Recognition {

DonutProperties::~DonutProperties() = default;

ShapePropertiesPtr DonutProperties::clone() const { return std::make_shared<DonutProperties>(*this); }

bool DonutProperties::isClosedShape() const { return true; }

bool DonutProperties::isComplexShape() const { return true; }

float DonutProperties::getLength() const { return 0.0f; }

RectF DonutProperties::getBounds() const { return sampledBounds(*this); }

VectorPointFVectors DonutProperties::generatePoints(int count) const
{
    count = boundedSampleCount(count);
    const PointFVector& p = getPointsByRef();
    // Up to 8 samples the raw points are returned as they are, even when there are fewer than 8 of
    // them.
    if (count <= 8)
        return p.empty() ? VectorPointFVectors() : VectorPointFVectors(1, p);
    // Both rings are needed; a shorter list has nothing sensible to draw.
    if (p.size() < 8)
        return VectorPointFVectors();
    VectorPointFVectors result;
    // first takes 0 then 4: the outer ring from p0–p3 first, then the inner one from p4–p7; points
    // past p7 are ignored.
    for (size_t first = 0; first <= 4; first += 4) {
        const PointFVector corners(p.begin() + first, p.begin() + first + 4);
        const ShapePropertiesPtr ring = makeProperties(Circle, corners);
        PointFVector outline = ring ? firstPolyline(ring->generatePoints(count)) : PointFVector();
        // A ring that yields no properties or no outline is skipped, so the result may hold zero,
        // one or two polylines.
        if (!outline.empty())
            result.push_back(std::move(outline));
    }
    return result;
}

} // namespace Recognition
} // namespace Vek
