#ifndef VEK_RECOGNITION_ANALYSIS_LINEFAMILY_FITTEDELLIPSE_H
#define VEK_RECOGNITION_ANALYSIS_LINEFAMILY_FITTEDELLIPSE_H

#include "geometry/Point.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

// An ellipse found in a drawing, in the drawing's coordinates.
struct FittedEllipse {
    PointF centre;
    float major = 0;  // semi-axis lengths, major >= minor
    float minor = 0;
    float angle = 0;  // direction of the major axis (radians)

    // Corners of the axis rectangle: the local (−a, −b), (−a, b), (a, b), (a, −b)
    // turned by the major axis direction and moved to the centre.
    PointFVector corners() const;
    // The axis-aligned square of the circle with the mean radius (a + b) / 2:
    // (cx − r, cy − r), (cx − r, cy + r), (cx + r, cy + r), (cx + r, cy − r).
    PointFVector circleSquare() const;
};

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
