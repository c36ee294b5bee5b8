#ifndef VEK_TESTS_SMOOTHING_SMOOTHINGTESTSTROKES_H
#define VEK_TESTS_SMOOTHING_SMOOTHINGTESTSTROKES_H

// Synthetic strokes for the smoother tests.

#include <cmath>

#include "geometry/Point.h"

namespace Vek {
namespace Testing {

const double kPi = 3.14159265358979323846;

// `count` evenly spaced points from a to b, both included.
inline PointFVector segmentPoints(const PointF& a, const PointF& b, int count)
{
    PointFVector p;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / (count - 1);
        p.push_back(PointF(float(a.x + (double(b.x) - a.x) * t), float(a.y + (double(b.y) - a.y) * t)));
    }
    return p;
}

// Straight runs through the vertices, `perSide` steps each.
inline PointFVector polylinePoints(const PointFVector& vertices, int perSide)
{
    PointFVector p;
    for (size_t k = 0; k + 1 < vertices.size(); ++k) {
        PointFVector side = segmentPoints(vertices[k], vertices[k + 1], perSide + 1);
        p.insert(p.end(), side.begin() + (k == 0 ? 0 : 1), side.end());
    }
    return p;
}

// Points on a circle from angle `from` to `to` (radians), both included.
inline PointFVector arcPoints(const PointF& centre, double radius, double from, double to, int count)
{
    PointFVector p;
    for (int i = 0; i < count; ++i) {
        const double a = from + (to - from) * i / (count - 1);
        p.push_back(PointF(float(centre.x + radius * std::cos(a)), float(centre.y + radius * std::sin(a))));
    }
    return p;
}

} // namespace Testing
} // namespace Vek

#endif
