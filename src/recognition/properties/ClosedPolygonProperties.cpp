/*
 * Treats the stored points as the corners of a polygon whose closing edge is implied. The
 * perimeter adds the last-to-first edge to the polyline length. The outline is resampled from a
 * copy with the first corner appended. Fewer than three corners give zero length and no points.
 */
#include "recognition/properties/ClosedPolygonProperties.h"

#include <cmath>
#include <memory>

namespace Vek {
namespace Recognition {

ClosedPolygonProperties::~ClosedPolygonProperties() = default;

ShapePropertiesPtr ClosedPolygonProperties::clone() const { return std::make_shared<ClosedPolygonProperties>(*this); }

bool ClosedPolygonProperties::isClosedShape() const { return true; }

float ClosedPolygonProperties::getLength() const
{
    const PointFVector& p = getPointsByRef();
    if (p.size() < 3)
        return 0.0f;
    const float length = polylineLength(p) + p.back().distanceTo(p.front());
    // A non-finite perimeter is reported as 0.
    return std::isfinite(length) ? length : 0.0f;
}

VectorPointFVectors ClosedPolygonProperties::generatePoints(int count) const
{
    const PointFVector& p = getPointsByRef();
    if (p.size() < 3)
        return VectorPointFVectors();
    PointFVector closed(p);
    closed.push_back(p.front());
    VectorPointFVectors result = resample(closed, count);
    if (!result.empty() && !result.front().empty())
        result.front().back() = result.front().front();
    return result;
}

} // namespace Recognition
} // namespace Vek
