/*
 * Draws a crescent as two Arc shapes that makeProperties builds from the six points, joined into
 * one polyline. getLength sums the two arcs. generatePoints shares the samples between the arcs in
 * proportion to their lengths. With more than six points, both length and sampling go to the shape
 * makeProperties builds for Unknown from all the points.
 */
#include "recognition/properties/MoonProperties.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "recognition/properties/LineSampling.h"
#include "recognition/properties/PropertiesRegistry.h"
#include "recognition/properties/SampleCount.h"
#include "recognition/properties/SampledBounds.h"

namespace Vek {
namespace Recognition {

MoonProperties::~MoonProperties() = default;

ShapePropertiesPtr MoonProperties::clone() const { return std::make_shared<MoonProperties>(*this); }

bool MoonProperties::isClosedShape() const { return true; }

bool MoonProperties::isComplexShape() const { return false; }

ShapePropertiesPtr MoonProperties::firstArc() const
{
    const PointFVector& p = getPointsByRef();
    if (p.size() < 6)
        return ShapePropertiesPtr();
    // Both arcs pass their points in the same order: start tip, apex, end tip, centre. Here that
    // is A, the first apex, B and p4.
    return makeProperties(Arc, PointFVector{p[0], p[1], p[2], p[4]});
}

ShapePropertiesPtr MoonProperties::secondArc() const
{
    const PointFVector& p = getPointsByRef();
    if (p.size() < 6)
        return ShapePropertiesPtr();
    // The second arc mirrors the first, starting at B and ending at A, so the two pieces join end
    // to start.
    return makeProperties(Arc, PointFVector{p[2], p[3], p[0], p[5]});
}

float MoonProperties::getLength() const
{
    const PointFVector& p = getPointsByRef();
    if (p.size() < 6)
        return 0.0f;
    if (p.size() > 6) {
        const ShapePropertiesPtr polyline = makeProperties(Unknown, p);
        return polyline ? polyline->getLength() : 0.0f;
    }
    const ShapePropertiesPtr first = firstArc();
    const ShapePropertiesPtr second = secondArc();
    if (!first || !second)
        return 0.0f;
    const float length = first->getLength() + second->getLength();
    return std::isfinite(length) ? length : 0.0f;
}

RectF MoonProperties::getBounds() const { return sampledBounds(*this); }

VectorPointFVectors MoonProperties::generatePoints(int count) const
{
    count = boundedSampleCount(count);
    const PointFVector& p = getPointsByRef();
    if (p.size() < 6)
        return VectorPointFVectors();
    if (p.size() > 6) {
        const ShapePropertiesPtr polyline = makeProperties(Unknown, p);
        return polyline ? polyline->generatePoints(count) : VectorPointFVectors();
    }
    // With six samples or fewer there is nothing to add, so the six points are returned as they
    // are.
    if (count <= 6)
        return VectorPointFVectors(1, p);
    const ShapePropertiesPtr first = firstArc();
    const ShapePropertiesPtr second = secondArc();
    // The total serves both as the guard against a zero divisor and as the denominator of each
    // arc's share.
    const float total = getLength();
    if (!first || !second || fuzzyIsNull(total) || !(total > 0))
        return VectorPointFVectors();
    // Clamped before the conversion so that no rounding can leave [0, count].
    const float share = std::min(float(count), std::max(0.0f, float(count) * first->getLength() / total));
    // Truncation rounds the first arc's share down; the second arc always receives the rest, so
    // the counts add up to count.
    const int firstCount = static_cast<int>(share);
    PointFVector moon = firstPolyline(first->generatePoints(firstCount));
    appendPoints(moon, firstPolyline(second->generatePoints(count - firstCount)));
    return VectorPointFVectors(1, moon);
}

} // namespace Recognition
} // namespace Vek
