#ifndef VEK_TESTS_SIMPLIFYTESTSHAPES_H
#define VEK_TESTS_SIMPLIFYTESTSHAPES_H

#include <cmath>

#include "geometry/Point.h"

namespace SimplifyTestShapes {

// Points from a to b every `step` units, a included, b excluded.
inline void appendSegment(Vek::PointFVector& out, Vek::PointF a, Vek::PointF b, float step)
{
    const float length = a.distanceTo(b);
    const int count = int(std::ceil(length / step));
    for (int i = 0; i < count; ++i)
        out.push_back(a + (b - a) * (float(i) / float(count)));
}

// The polyline through the corners, sampled every `step` units, the last corner included.
inline Vek::PointFVector polyline(const Vek::PointFVector& corners, float step)
{
    Vek::PointFVector out;
    for (size_t i = 0; i + 1 < corners.size(); ++i)
        appendSegment(out, corners[i], corners[i + 1], step);
    out.push_back(corners.back());
    return out;
}

// n + 1 points on the circle arc of the given centre and radius from angle `from` to `to`.
inline Vek::PointFVector arc(Vek::PointF centre, float radius, float from, float to, int n)
{
    Vek::PointFVector out;
    for (int i = 0; i <= n; ++i) {
        const float t = from + (to - from) * float(i) / float(n);
        out.push_back(Vek::PointF(centre.x + radius * std::cos(t), centre.y + radius * std::sin(t)));
    }
    return out;
}

} // namespace SimplifyTestShapes

#endif
