#ifndef VEK_SHAPEPATH_PATHSEGMENT_H
#define VEK_SHAPEPATH_PATHSEGMENT_H

#include <cstdint>
#include <vector>

namespace Vek {
namespace Recognition {

// One drawing command of a shape path. Which numbers a command reads:
//   MOVETO, LINETO: (x, y) the target point;
//   QUADTO: (x, y) the control point, (x1, y1) the end point;
//   CUBICTO: (x, y) and (x1, y1) the control points, (x2, y2) the end point;
//   ARCTO: the ellipse inscribed in the box with top-left (x, y), width x1 and height y1,
//          from angle x2 through sweep y2 (degrees; 360 the whole ellipse, negative backwards);
//   CLOSE: none.
struct PathSegment {
    // The values cross the Java boundary unchanged.
    static constexpr std::int32_t TYPE_MOVETO = 1;
    static constexpr std::int32_t TYPE_LINETO = 2;
    static constexpr std::int32_t TYPE_QUADTO = 3;
    static constexpr std::int32_t TYPE_CUBICTO = 4;
    static constexpr std::int32_t TYPE_ARCTO = 5;
    static constexpr std::int32_t TYPE_CLOSE = 6;

    std::int32_t type = TYPE_MOVETO;
    float x = 0, y = 0;
    float x1 = 0, y1 = 0;
    float x2 = 0, y2 = 0;

    PathSegment() = default;
    PathSegment(std::int32_t t, float px, float py, float px1 = 0, float py1 = 0, float px2 = 0, float py2 = 0)
        : type(t), x(px), y(py), x1(px1), y1(py1), x2(px2), y2(py2) {}

    // All seven fields equal as stored (bit patterns: a NaN equals the same NaN, 0 differs from -0).
    bool compare(const PathSegment& other) const;
};

typedef std::vector<PathSegment> PathSegmentVector;

// Sweeps of arc commands, degrees: a whole ellipse and half of one.
const float ARC_FULL_SWEEP = 360.0f;
const float ARC_HALF_SWEEP = 180.0f;
// Degrees per radian as path angles and arc angles are written (180/π rounded to a float).
const float PATH_DEGREES_PER_RADIAN = 57.295776f;

} // namespace Recognition
} // namespace Vek

#endif
