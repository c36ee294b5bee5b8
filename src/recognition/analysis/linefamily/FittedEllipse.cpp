/*
 * Turns a fitted ellipse into the four corner points that the analyzers report.
 */
#include "recognition/analysis/linefamily/FittedEllipse.h"

#include <cmath>

namespace Vek {
namespace Recognition {
namespace SmartLines {

PointFVector FittedEllipse::corners() const
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float local[4][2] = {{-major, -minor}, {-major, minor}, {major, minor}, {major, -minor}};
    PointFVector result;
    result.reserve(4);
    for (const auto& q : local)
        result.push_back(PointF(centre.x + q[0] * c - q[1] * s, centre.y + q[0] * s + q[1] * c));
    return result;
}

PointFVector FittedEllipse::circleSquare() const
{
    // Semi-axes 10 and 8 give r = 9, so the result is a square of side 18 about the centre.
    const float r = (major + minor) / 2;
    return {PointF(centre.x - r, centre.y - r), PointF(centre.x - r, centre.y + r), PointF(centre.x + r, centre.y + r),
            PointF(centre.x + r, centre.y - r)};
}

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek
