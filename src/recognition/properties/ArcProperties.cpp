#include "recognition/properties/ArcProperties.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "geometry/CircularArc.h"
#include "geometry/Constants.h"
#include "recognition/properties/FinitePoints.h"
#include "recognition/properties/SampleCount.h"
#include "recognition/properties/SampledBounds.h"

namespace Vek {
namespace Recognition {

namespace {

// Angle that turns the direction of m onto +y, in [0, 2π).
float turnOntoPositiveY(const PointF& m, float length)
{
    const float c = std::max(-1.0f, std::min(1.0f, m.y / length));
    const float h = std::acos(c);
    if (fuzzyIsNull(h))
        return 0.0f;
    // m × (0, 1) = m.x
    return m.x > 0 ? h : TWO_PI_F - h;
}

float positiveAngle(float a) { return a < 0 ? a + TWO_PI_F : a; }

} // namespace

ArcProperties::~ArcProperties() = default;

ShapePropertiesPtr ArcProperties::clone() const { return std::make_shared<ArcProperties>(*this); }

bool ArcProperties::isClosedShape() const { return false; }

bool ArcProperties::isComplexShape() const { return false; }

float ArcProperties::getLength() const
{
    const PointFVector& p = getPointsByRef();
    if (p.size() != 4)
        return 0.0f;
    const float length = arcLength(p[0], p[1], p[2]);
    return std::isfinite(length) ? length : 0.0f;
}

RectF ArcProperties::getBounds() const { return sampledBounds(*this); }

VectorPointFVectors ArcProperties::generatePoints(int count) const
{
    count = boundedSampleCount(count);
    const PointFVector& p = getPointsByRef();
    if (p.size() != 4)
        return VectorPointFVectors();
    if (count <= 4)
        return VectorPointFVectors(1, p);
    if (!allPointsFinite(p))
        return VectorPointFVectors();

    const PointF centre = p[3];
    const PointF origin;
    PointFVector sme = {p[0] - centre, p[1] - centre, p[2] - centre};
    const float apexDistance = sme[1].distanceTo(origin);
    // An apex on the centre leaves no radius to draw with.
    if (!(apexDistance > 0) || fuzzyIsNull(apexDistance))
        return VectorPointFVectors();
    const float h = turnOntoPositiveY(sme[1], apexDistance);
    ShapePropertiesBase::rotatePoints(sme, origin, h);
    const PointF& s = sme[0];
    const PointF& m = sme[1];
    const PointF& e = sme[2];

    const float o = std::fabs(m.y);
    if (!(o > 0))
        return VectorPointFVectors();
    // Semi-axis along x of the ellipse through the start. When the start lies on
    // or outside the ellipse's y extent the formula divides by zero or takes the
    // root of a negative; the arc is then drawn as the circle of the apex.
    const float q = 1.0f - (s.y * s.y) / (o * o);
    float l = q > 0 ? std::fabs(s.x) / std::sqrt(q) : o;
    if (!(l > 0) || !std::isfinite(l))
        l = o;

    const float thetaStart = positiveAngle(std::atan2(l * s.y, o * s.x));
    const float thetaEnd = positiveAngle(std::atan2(l * e.y, o * e.x));
    const float sweep = positiveAngle(thetaEnd - thetaStart);
    const float cross = (m.x - e.x) * (s.y - e.y) - (s.x - e.x) * (m.y - e.y);
    const float step = cross > 0 ? (sweep - TWO_PI_F) / float(count - 1) : sweep / float(count - 1);

    PointFVector arc;
    arc.reserve(static_cast<size_t>(count));
    PointFVector current(1, PointF(o, 0.0f));
    ShapePropertiesBase::rotatePoints(current, origin, thetaStart);
    arc.push_back(current[0]);
    while (arc.size() < static_cast<size_t>(count)) {
        ShapePropertiesBase::rotatePoints(current, origin, step);
        arc.push_back(current[0]);
    }
    const float stretch = l / o;
    for (PointF& point : arc)
        point.x *= stretch;
    ShapePropertiesBase::rotatePoints(arc, origin, -h);
    for (PointF& point : arc)
        point += centre;
    if (!allPointsFinite(arc))
        return VectorPointFVectors();
    return VectorPointFVectors(1, arc);
}

} // namespace Recognition
} // namespace Vek
