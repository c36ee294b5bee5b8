#ifndef VEK_TESTS_ANALYSIS_STROKESHAPES_H
#define VEK_TESTS_ANALYSIS_STROKESHAPES_H

#include <cmath>

#include "geometry/Point.h"

namespace Vek {
namespace Recognition {
namespace Testing {

// Samples the polyline through the corners about every `step` units.
inline PointFVector sampledPolyline(const PointFVector& corners, float step = 2.0f)
{
    PointFVector out;
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        const PointF a = corners[i], b = corners[i + 1];
        const int n = std::max(1, int(std::ceil(a.distanceTo(b) / step)));
        for (int k = 0; k < n; ++k)
            out.push_back(a + (b - a) * (float(k) / float(n)));
    }
    if (!corners.empty())
        out.push_back(corners.back());
    return out;
}

inline PointFVector rectangleStroke(float x, float y, float w, float h)
{
    return sampledPolyline({PointF(x, y), PointF(x + w, y), PointF(x + w, y + h), PointF(x, y + h), PointF(x, y)});
}

// A saw of `teeth` sharp teeth: far more corners than any figure has.
inline PointFVector sawStroke(int teeth, float width = 30, float height = 60)
{
    PointFVector corners;
    for (int i = 0; i <= teeth; ++i) {
        corners.push_back(PointF(width * float(i), 0));
        corners.push_back(PointF(width * (float(i) + 0.5f), height));
    }
    return sampledPolyline(corners);
}

} // namespace Testing
} // namespace Recognition
} // namespace Vek

#endif
