/*
 * Draws an oval speech bubble as one closed polyline. An elliptic arc runs from p5, where the tail
 * leaves the ellipse, round to p4, where it rejoins. Straight lines then go out to the tail tip p6
 * and back to p5. Centre, turn and semi-axes come from the rectangle corners, and p4 and p5 are
 * turned into the ellipse's own frame to find the parameters that bound the arc.
 */
#include "recognition/properties/OvalCalloutProperties.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "geometry/Constants.h"
#include "recognition/properties/FinitePoints.h"
#include "recognition/properties/LineSampling.h"
#include "recognition/properties/SampleCount.h"

namespace Vek {
namespace Recognition {

namespace {

// Parameter in [0, 2π) of the point e (in the ellipse's own frame) on the ellipse
// with x semi-axis a. A flat ellipse (a = 0) puts the point at an end of its
// y extent.
float ellipseParameter(const PointF& e, float a)
{
    // x = a cos θ, so the ratio is cos θ. A zero or negative a gives 0, which puts the point at θ
    // = π/2 or 3π/2.
    float ratio = a > 0 && !fuzzyIsNull(a) ? e.x / a : 0.0f;
    if (!std::isfinite(ratio))
        ratio = 0.0f;
    const float theta = std::acos(std::max(-1.0f, std::min(1.0f, ratio)));
    // Only x fixes the parameter; the sign of y picks the lower half. For that reason b is not
    // needed.
    return e.y < 0 ? TWO_PI_F - theta : theta;
}

} // namespace

OvalCalloutProperties::~OvalCalloutProperties() = default;

ShapePropertiesPtr OvalCalloutProperties::clone() const { return std::make_shared<OvalCalloutProperties>(*this); }

bool OvalCalloutProperties::isClosedShape() const { return true; }

bool OvalCalloutProperties::isComplexShape() const { return true; }

float OvalCalloutProperties::getLength() const { return 0.0f; }

VectorPointFVectors OvalCalloutProperties::generatePoints(int count) const
{
    count = boundedSampleCount(count);
    const PointFVector& p = getPointsByRef();
    // When there are already at least count points, they are returned unchanged.
    if (p.size() >= static_cast<size_t>(std::max(count, 0)))
        return p.empty() ? VectorPointFVectors() : VectorPointFVectors(1, p);
    if (p.size() != 7 || !allPointsFinite(p))
        return VectorPointFVectors();

    // The midpoint of diagonal p0–p2 is the ellipse's centre.
    const PointF centre = (p[0] + p[2]) * 0.5f;
    const float phi = angleOfEdge(p, 0, 1);
    const float a = p[0].distanceTo(p[1]) / 2;
    const float b = p[1].distanceTo(p[2]) / 2;
    PointFVector feet = {p[4] - centre, p[5] - centre};
    ShapePropertiesBase::rotatePoints(feet, PointF(), -phi);
    const float theta4 = ellipseParameter(feet[0], a);
    const float theta5 = ellipseParameter(feet[1], a);
    // The arc runs upward from theta5 to theta4. When theta5 is larger it wraps past 2π; for θ5 =
    // 5 and θ4 = 1, the span is 2π − 5 + 1 ≈ 2.28, split into count − 1 steps.
    const float step = theta5 > theta4 ? (TWO_PI_F - theta5 + theta4) / float(count - 1) : (theta4 - theta5) / float(count - 1);

    PointFVector outline;
    outline.reserve(3 * static_cast<size_t>(count));
    outline.push_back(p[5]);
    PointFVector arc;
    arc.reserve(static_cast<size_t>(count));
    float theta = theta5;
    // Starting at k = 1 skips θ5 itself, since p5 was already pushed exactly; the last arc point
    // lands at θ4, next to p4.
    for (int k = 1; k < count; ++k) {
        theta += step;
        // The point is built unturned around the centre, then turned about that centre by phi.
        arc.push_back(PointF(centre.x + a * std::cos(theta), centre.y + b * std::sin(theta)));
    }
    ShapePropertiesBase::rotatePoints(arc, centre, phi);
    appendPoints(outline, arc);
    // The tail runs p4 to p6, then p6 back to p5, which closes the outline onto its first point.
    appendPoints(outline, sampleLine(p[4], p[6], count));
    appendPoints(outline, sampleLine(p[6], p[5], count));
    // Coordinates near the float range can still overflow on the way.
    if (!allPointsFinite(outline))
        return VectorPointFVectors();
    return VectorPointFVectors(1, outline);
}

} // namespace Recognition
} // namespace Vek
