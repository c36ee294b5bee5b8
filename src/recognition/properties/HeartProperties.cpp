/*
 * Draws a heart from the curve x = 16 sin³t, y = 13 cos t − 5 cos 2t − 2 cos 3t − cos 4t, fitted
 * into the box p0–p2 of the shape's turned frame. samples does all the work: it unturns the two
 * corners by the angle, maps the curve's own bounds onto that box, then turns the result back.
 * getLength measures 100 samples, and generatePoints wraps the samples in one polyline.
 */
#include "recognition/properties/HeartProperties.h"

#include <cmath>
#include <memory>

#include "geometry/Constants.h"
#include "recognition/properties/FinitePoints.h"
#include "recognition/properties/PolylineProperties.h"
#include "recognition/properties/SampleCount.h"
#include "recognition/properties/SampledBounds.h"

namespace Vek {
namespace Recognition {

namespace {

// Scale from one extent onto another; a sample box without extent (one sample, or
// samples on one line) maps everything onto the target's centre line.
float scaleOf(float target, float source) { return fuzzyIsNull(source) || !(source > 0) ? 0.0f : target / source; }

} // namespace

HeartProperties::~HeartProperties() = default;

ShapePropertiesPtr HeartProperties::clone() const { return std::make_shared<HeartProperties>(*this); }

bool HeartProperties::isClosedShape() const { return true; }

bool HeartProperties::isComplexShape() const { return false; }

PointFVector HeartProperties::samples(int count) const
{
    const PointFVector& p = getPointsByRef();
    // The angle is checked too, since a NaN angle would spread through both rotations.
    if (p.size() != 4 || count <= 0 || !allPointsFinite(p) || !std::isfinite(getAngle()))
        return PointFVector();
    const float alpha = getAngle();
    PointFVector corners = {p[0], p[2]};
    // Unturning p0 and p2 about the origin by −alpha gives an axis-aligned box in the heart's own
    // frame.
    ShapePropertiesBase::rotatePoints(corners, PointF(), -alpha);
    const RectF target(corners[0], corners[1]);

    PointFVector curve;
    curve.reserve(static_cast<size_t>(count));
    // Dividing by count rather than count − 1 never repeats t = 2π, so the samples form an open
    // ring. At t = 0, u = 0 and v = 13 − 5 − 2 − 1 = 5, which is the notch between the lobes.
    const float step = TWO_PI_F / float(count);
    for (int i = 0; i < count; ++i) {
        const float t = float(i) * step;
        const float s = std::sin(t);
        const float u = 16 * s * s * s;
        const float v = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        curve.push_back(PointF(u, v));
    }
    const RectF source = boundsOf(curve);
    const PointF tc = target.getCenter();
    const PointF sc = source.getCenter();
    // Each axis is scaled separately, so the heart stretches to fill the box, not only to fit it.
    const float sx = scaleOf(target.getWidth(), source.getWidth());
    const float sy = scaleOf(target.getHeight(), source.getHeight());
    for (PointF& q : curve) {
        // The curve's y runs upwards, the box's downwards.
        q = PointF(tc.x + (q.x - sc.x) * sx, tc.y - (q.y - sc.y) * sy);
    }
    // Turned back about the same origin used for unturning, so the box returns to its place.
    ShapePropertiesBase::rotatePoints(curve, PointF(), alpha);
    // Coordinates near the float range can still overflow on the way.
    return allPointsFinite(curve) ? curve : PointFVector();
}

float HeartProperties::getLength() const
{
    // The polyline is open, so the segment from the last sample back to the first is not counted.
    const float length = PolylineProperties::polylineLength(samples(100));
    return std::isfinite(length) ? length : 0.0f;
}

RectF HeartProperties::getBounds() const { return sampledBounds(*this); }

VectorPointFVectors HeartProperties::generatePoints(int count) const
{
    const PointFVector curve = samples(boundedSampleCount(count));
    return curve.empty() ? VectorPointFVectors() : VectorPointFVectors(1, curve);
}

} // namespace Recognition
} // namespace Vek
