#ifndef VEK_TESTS_ANALYSIS_COMPLEX_COMPLEXCOMPONENTS_H
#define VEK_TESTS_ANALYSIS_COMPLEX_COMPLEXCOMPONENTS_H

// Recognized components as the complex analyzers receive them: ShapeInfo records with
// the point layouts the analyzers of single figures produce.

#include <cmath>
#include <limits>

#include "geometry/ShapeInfo.h"

namespace Vek {
namespace Recognition {
namespace Testing {

const float NaN = std::numeric_limits<float>::quiet_NaN();

// The axis rectangle corners of an ellipse in the ellipse analyzer's order:
// (−a, −b), (−a, b), (a, b), (a, −b) about the centre.
inline PointFVector ellipseCorners(const PointF& c, float a, float b)
{
    return {PointF(c.x - a, c.y - b), PointF(c.x - a, c.y + b), PointF(c.x + a, c.y + b), PointF(c.x + a, c.y - b)};
}

inline ShapeInfo circle(const PointF& c, float r) { return ShapeInfo(Circle, ellipseCorners(c, r, r), 1.0f); }

inline ShapeInfo ellipse(const PointF& c, float a, float b) { return ShapeInfo(Ellipse, ellipseCorners(c, a, b), 1.0f); }

// An axis-aligned box from its top-left corner, clockwise on screen (y down).
inline PointFVector box(float left, float top, float right, float bottom)
{
    return {PointF(left, top), PointF(right, top), PointF(right, bottom), PointF(left, bottom)};
}

inline ShapeInfo shape(ShapeType type, const PointFVector& points) { return ShapeInfo(type, points, 1.0f); }

// A tail as (base end, tip, base end).
inline ShapeInfo angleTail(const PointF& base0, const PointF& tip, const PointF& base1)
{
    return ShapeInfo(Angle, PointFVector{base0, tip, base1}, 1.0f);
}

} // namespace Testing
} // namespace Recognition
} // namespace Vek

#endif
