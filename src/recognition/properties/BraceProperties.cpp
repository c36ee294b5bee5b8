/*
 * Builds a curly brace from its box corners p0 and p2 and its angle. The corners are turned into
 * the brace's own frame, the box is split at mid height, and each half becomes four cubic Bézier
 * control points that are turned back by the angle. RightBrace and LeftBrace swap which x side
 * each control point takes. getLength and generatePoints turn those control points into
 * Cubic_Bezier_curve properties through the registry.
 */
#include "recognition/properties/BraceProperties.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "recognition/properties/FinitePoints.h"
#include "recognition/properties/LineSampling.h"
#include "recognition/properties/PropertiesRegistry.h"
#include "recognition/properties/SampleCount.h"

namespace Vek {
namespace Recognition {

namespace {

struct BraceFrame {
    // x0, y0 and x2, y2 are p0 and p2 in the brace's own frame; ym is the height halfway between
    // them.
    float x0, y0, x2, y2, ym;
};

BraceFrame frameOf(const PointF& p0, const PointF& p2, float angle)
{
    PointFVector corners = {p0, p2};
    // The turn by -angle about the origin undoes the shape's turn; backToShape applies +angle
    // about the same origin.
    ShapePropertiesBase::rotatePoints(corners, PointF(), -angle);
    return BraceFrame{corners[0].x, corners[0].y, corners[1].x, corners[1].y, (corners[0].y + corners[1].y) / 2};
}

PointFVector backToShape(PointFVector controls, float angle)
{
    ShapePropertiesBase::rotatePoints(controls, PointF(), angle);
    return controls;
}

PointFVector curveSamples(const PointFVector& controls, int count)
{
    const ShapePropertiesPtr curve = makeProperties(Cubic_Bezier_curve, controls);
    // A curve the registry cannot make gives no points.
    return curve ? firstPolyline(curve->generatePoints(count)) : PointFVector();
}

} // namespace

BraceProperties::~BraceProperties() = default;

ShapePropertiesPtr BraceProperties::clone() const { return std::make_shared<BraceProperties>(*this); }

bool BraceProperties::isClosedShape() const { return false; }

bool BraceProperties::isComplexShape() const { return false; }

PointFVector BraceProperties::upperHalf(ShapeType type, const PointF& p0, const PointF& p2, float angle)
{
    const BraceFrame f = frameOf(p0, p2, angle);
    if (type == RightBrace)
        return backToShape({PointF(f.x0, f.y0), PointF(f.x2, f.y0), PointF(f.x0, f.ym), PointF(f.x2, f.ym)}, angle);
    return backToShape({PointF(f.x2, f.y0), PointF(f.x0, f.y0), PointF(f.x2, f.ym), PointF(f.x0, f.ym)}, angle);
}

PointFVector BraceProperties::lowerHalf(ShapeType type, const PointF& p0, const PointF& p2, float angle)
{
    const BraceFrame f = frameOf(p0, p2, angle);
    if (type == RightBrace)
        return backToShape({PointF(f.x2, f.ym), PointF(f.x0, f.ym), PointF(f.x2, f.y2), PointF(f.x0, f.y2)}, angle);
    return backToShape({PointF(f.x0, f.ym), PointF(f.x2, f.ym), PointF(f.x0, f.y2), PointF(f.x2, f.y2)}, angle);
}

float BraceProperties::getLength() const
{
    const PointFVector& p = getPointsByRef();
    if (p.size() != 4)
        return 0.0f;
    // Both brace forms mirror the same half, so the left form serves for both.
    const ShapePropertiesPtr curve = makeProperties(Cubic_Bezier_curve, upperHalf(LeftBrace, p[0], p[2], getAngle()));
    // A curve that cannot be made gives 0, and a non-finite length also gives 0.
    const float length = curve ? 2 * curve->getLength() : 0.0f;
    return std::isfinite(length) ? length : 0.0f;
}


VectorPointFVectors BraceProperties::generatePoints(int count) const
{
    const PointFVector& p = getPointsByRef();
    if (p.size() != 4 || !allPointsFinite(p) || !std::isfinite(getAngle()))
        return VectorPointFVectors();
    // At least 8 samples are used. A total of 9 gives the upper half 4 and the lower half 5.
    const int total = std::max(boundedSampleCount(count), 8);
    const int upperCount = total / 2;
    PointFVector brace = curveSamples(upperHalf(getShapeType(), p[0], p[2], getAngle()), upperCount);
    appendPoints(brace, curveSamples(lowerHalf(getShapeType(), p[0], p[2], getAngle()), total - upperCount));
    return VectorPointFVectors(1, brace);
}

} // namespace Recognition
} // namespace Vek
