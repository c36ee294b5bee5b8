#ifndef VEK_SMOOTHING_POLYLINESMOOTHER_H
#define VEK_SMOOTHING_POLYLINESMOOTHER_H

#include "geometry/Line.h"
#include "geometry/Point.h"
#include "geometry/ShapeInfo.h"

namespace Vek {
namespace Recognition {

// Turns a freehand stroke into clean geometry without shape recognition. Holds no
// state: both operations depend only on their arguments.
class PolylineSmoother {
public:
    PolylineSmoother();
    ~PolylineSmoother();

    // The stroke split at its sharp corners, one record per piece in stroke order: a
    // Line with its two end points for a straight piece, else a Cubic_Bezier_curve
    // with its four control points; smooth joints between curves share their tangent.
    // Every relevance is 1.0. Fewer than two distinct points, or a non-finite point,
    // give an empty vector.
    ShapeInfoVector smoothPolyline(const PointFVector& points) const;

    // The chords of the stroke's straight-segment approximation, in stroke order
    // (angle in radians, minimum piece length in input units, the short-piece
    // tolerance as a fraction of the mean piece length). Fewer than two points, or a
    // non-finite point, give an empty vector.
    LinesFVector linearize(const PointFVector& points, float angle, float minLength, float tolerance) const;
};

} // namespace Recognition
} // namespace Vek

#endif
