/*
 * Evaluates a cubic Bézier from its four control points. pointAt supplies the positions that
 * generatePoints samples, and derivativeAt supplies the speeds that getLength integrates. Bounds
 * are delegated to sampledBounds. Each query first requires exactly four points, and a result
 * holding NaN or infinity is replaced by an empty list or 0.
 */
#include "recognition/properties/CubicBezierCurveProperties.h"

#include <cmath>
#include <memory>

#include "recognition/properties/FinitePoints.h"
#include "recognition/properties/SampleCount.h"
#include "recognition/properties/SampledBounds.h"

namespace Vek {
namespace Recognition {

CubicBezierCurveProperties::~CubicBezierCurveProperties() = default;

ShapePropertiesPtr CubicBezierCurveProperties::clone() const
{
    return std::make_shared<CubicBezierCurveProperties>(*this);
}

bool CubicBezierCurveProperties::isClosedShape() const { return false; }

bool CubicBezierCurveProperties::isComplexShape() const { return false; }

PointF CubicBezierCurveProperties::pointAt(const PointFVector& c, float t)
{
    const float h = 1.0f - t;
    // Bernstein weights that always sum to 1; at t = 0.5, h = 0.5 gives weights 0.125, 0.375,
    // 0.375, 0.125.
    return c[0] * (h * h * h) + c[1] * (3 * t * h * h) + c[2] * (3 * t * t * h) + c[3] * (t * t * t);
}

PointF CubicBezierCurveProperties::derivativeAt(const PointFVector& c, float t)
{
    const float h = 1.0f - t;
    // At t = 0 this reduces to 3·(c1 − c0), the tangent along the first control leg.
    return (c[1] - c[0]) * (3 * h * h) + (c[2] - c[1]) * (6 * t * h) + (c[3] - c[2]) * (3 * t * t);
}

float CubicBezierCurveProperties::getLength() const
{
    const PointFVector& c = getPointsByRef();
    if (c.size() != 4)
        return 0.0f;
    const PointF origin;
    const int steps = 50;
    // The two ends carry half weight, so the sum over steps 0..50 is the trapezoid rule for the
    // integral of |B'(t)|. The distance to the origin is the speed's magnitude.
    float sum = (derivativeAt(c, 0.0f).distanceTo(origin) + derivativeAt(c, 1.0f).distanceTo(origin)) / 2;
    for (int i = 1; i < steps; ++i)
        sum += derivativeAt(c, float(i) / float(steps)).distanceTo(origin);
    const float length = sum / float(steps);
    return std::isfinite(length) ? length : 0.0f;
}

RectF CubicBezierCurveProperties::getBounds() const { return sampledBounds(*this); }

VectorPointFVectors CubicBezierCurveProperties::generatePoints(int count) const
{
    count = boundedSampleCount(count);
    const PointFVector& c = getPointsByRef();
    if (c.size() != 4)
        return VectorPointFVectors();
    // Small counts return the control points unchanged, without the finiteness check below.
    if (count <= 4)
        return VectorPointFVectors(1, c);
    if (!allPointsFinite(c))
        return VectorPointFVectors();
    // Dividing by count − 1 puts the last sample exactly at t = 1; count 5 gives t = 0, 0.25, 0.5,
    // 0.75, 1.
    const float dt = 1.0f / float(count - 1);
    PointFVector samples;
    samples.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        samples.push_back(pointAt(c, float(i) * dt));
    // Coordinates near the float range can still overflow on the way.
    if (!allPointsFinite(samples))
        return VectorPointFVectors();
    return VectorPointFVectors(1, samples);
}

} // namespace Recognition
} // namespace Vek
