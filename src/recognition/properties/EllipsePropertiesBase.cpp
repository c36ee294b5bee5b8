/*
 * Draws an ellipse from the four corners of its bounding rectangle. The semi-axes come from two
 * adjacent sides, the turn from the direction p1→p2 and the centre from where the diagonals cross.
 * With more than four points, both length and sampling are handed to the shape makeProperties
 * builds for Unknown from all the points. Non-finite results become empty or 0.
 */
#include "recognition/properties/EllipsePropertiesBase.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "geometry/Constants.h"
#include "geometry/Line.h"
#include "recognition/properties/FinitePoints.h"
#include "recognition/properties/PropertiesRegistry.h"
#include "recognition/properties/SampleCount.h"
#include "recognition/properties/SampledBounds.h"

namespace Vek {
namespace Recognition {

namespace {

// Direction of d in [0, 2π); 0 for a vector of (nearly) zero length.
float directionAngle(const PointF& d)
{
    const float n = d.distanceTo(PointF());
    // !(n > 0) also rejects NaN, since every comparison with NaN is false.
    if (!(n > 0) || fuzzyIsNull(n) || !std::isfinite(n))
        return 0.0f;
    // Clamping keeps rounding from pushing x/n past ±1, where acos returns NaN. For d = (0, −1),
    // acos(0) = π/2, and the negative y turns it into 2π − π/2 = 3π/2.
    const float angle = std::acos(std::max(-1.0f, std::min(1.0f, d.x / n)));
    return d.y / n < 0 ? TWO_PI_F - angle : angle;
}

// Where the diagonals p0–p2 and p1–p3 cross. Corners without a crossing (all
// equal, or on one line) fall back to their mean, which is the same point for
// any parallelogram.
PointF ellipseCentre(const PointFVector& p)
{
    // For a rectangle or any parallelogram, the diagonals cross at the centre.
    const PointF cross = LineF(p[0], p[2]).getCrossPoint(LineF(p[1], p[3]));
    if (!cross.compare(PointF::infinitePoint()) && std::isfinite(cross.x) && std::isfinite(cross.y))
        return cross;
    return (p[0] + p[1] + p[2] + p[3]) * 0.25f;
}

} // namespace

EllipsePropertiesBase::~EllipsePropertiesBase() = default;

ShapePropertiesPtr EllipsePropertiesBase::clone() const { return std::make_shared<EllipsePropertiesBase>(*this); }

bool EllipsePropertiesBase::isClosedShape() const { return true; }

bool EllipsePropertiesBase::isComplexShape() const { return false; }

float EllipsePropertiesBase::getLength() const
{
    const PointFVector& p = getPointsByRef();
    if (p.size() < 4)
        return 0.0f;
    if (p.size() > 4) {
        const ShapePropertiesPtr polyline = makeProperties(Unknown, p);
        return polyline ? polyline->getLength() : 0.0f;
    }
    // b is half of side p0–p1, and a (next line) half of side p1–p2, the side whose direction
    // later turns the ellipse.
    const float b = p[0].distanceTo(p[1]) / 2;
    const float a = p[1].distanceTo(p[2]) / 2;
    // Guards the division below when both sides are zero, and also rejects NaN.
    if (!(a + b > 0))
        return 0.0f;
    // Perimeter 4((b − a)² + πab)/(a + b). A circle (a = b = r) gives 4πr²/2r = 2πr, and a flat
    // one (a = 0) gives 4b, twice its full length 2b.
    const float length = 4 * ((b - a) * (b - a) + PI_F * a * b) / (a + b);
    return std::isfinite(length) ? length : 0.0f;
}

RectF EllipsePropertiesBase::getBounds() const { return sampledBounds(*this); }

VectorPointFVectors EllipsePropertiesBase::generatePoints(int count) const
{
    count = boundedSampleCount(count);
    const PointFVector& p = getPointsByRef();
    if (p.size() < 4)
        return VectorPointFVectors();
    if (p.size() > 4) {
        const ShapePropertiesPtr polyline = makeProperties(Unknown, p);
        return polyline ? polyline->generatePoints(count) : VectorPointFVectors();
    }
    if (count <= 4)
        return VectorPointFVectors(1, p);
    if (!allPointsFinite(p))
        return VectorPointFVectors();

    const float a = p[1].distanceTo(p[2]) / 2;
    const float b = p[0].distanceTo(p[1]) / 2;
    PointFVector ellipse;
    ellipse.reserve(static_cast<size_t>(count));
    ellipse.push_back(PointF(a, 0.0f));
    // count − 1 steps cover a full turn, so the last angle returns to 0; count 5 gives steps of
    // π/2.
    const float step = TWO_PI_F / float(count - 1);
    float theta = 0.0f;
    for (int i = 1; i < count; ++i) {
        theta += step;
        ellipse.push_back(PointF(a * std::cos(theta), b * std::sin(theta)));
    }
    // The turn is about the origin, before the shift to the centre, so the ellipse turns about its
    // own centre.
    ShapePropertiesBase::rotatePoints(ellipse, PointF(), directionAngle(p[2] - p[1]));
    const PointF centre = ellipseCentre(p);
    for (PointF& point : ellipse)
        point += centre;
    // Accumulated float error in theta would leave the outline slightly open; copying the first
    // point closes it exactly.
    ellipse.back() = ellipse.front();
    // Coordinates near the float range can still overflow on the way.
    if (!allPointsFinite(ellipse))
        return VectorPointFVectors();
    return VectorPointFVectors(1, ellipse);
}

} // namespace Recognition
} // namespace Vek
