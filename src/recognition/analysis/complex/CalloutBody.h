#ifndef VEK_RECOGNITION_ANALYSIS_COMPLEX_CALLOUTBODY_H
#define VEK_RECOGNITION_ANALYSIS_COMPLEX_CALLOUTBODY_H

#include "geometry/Point.h"
#include "geometry/ShapeInfo.h"

namespace Vek {
namespace Recognition {
namespace ShapeAnalysis {

// The body types a rectangular callout accepts: Rect, Square, RightAngled_Trapezium,
// Diamond, Parallelogram, Isosceles_Trapezium, FlowchartDelay.
const ShapeTypeVector& rectCalloutBodyTypes();
bool isRectCalloutBodyType(ShapeType type);

// The box of the points turned by `angle` (radians): the points are turned about the
// origin by −angle, boxed on the axes, and the box corners (left, top), (right, top),
// (right, bottom), (left, bottom) turned back by +angle. Empty when a point or the
// angle is not finite, or there are no points.
PointFVector turnedBox(const PointFVector& points, float angle);

// The four corners a rectangular callout's body stands for, by the body's type: the
// recognized corners of a Rect or Square, the turned box of a parallelogram, diamond,
// isosceles trapezium or delay, the right-angled trapezium with its shorter parallel
// side extended. Empty when the type is no body type, the body has fewer than four
// recognized points (Chord-like types without properties carry none), a point is not
// finite, or a parallel side of the trapezium has zero length.
PointFVector rectCalloutBody(const ShapeInfo& body);

} // namespace ShapeAnalysis
} // namespace Recognition
} // namespace Vek

#endif
