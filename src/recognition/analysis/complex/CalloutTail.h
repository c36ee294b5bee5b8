#ifndef VEK_RECOGNITION_ANALYSIS_COMPLEX_CALLOUTTAIL_H
#define VEK_RECOGNITION_ANALYSIS_COMPLEX_CALLOUTTAIL_H

#include "geometry/Point.h"
#include "geometry/ShapeInfo.h"

namespace Vek {
namespace Recognition {
namespace ShapeAnalysis {

// The tail types a callout accepts: Angle, the five triangles, Tick, Arc.
const ShapeTypeVector& calloutTailTypes();
bool isCalloutTailType(ShapeType type);

// The tail as (base end, tip, base end). Arcs, angles and ticks keep their first three
// points in order (the middle one is the tip); a triangle is turned cyclically so that
// its point farthest from `bodyCentre` is in the middle (the first of equally far ones).
// Empty when the type is no tail type, there are fewer than three points or a point or
// the centre is not finite.
PointFVector calloutTail(const ShapeInfo& tail, const PointF& bodyCentre);

// The angle the tail's base T0, T2 spans seen from `centre`, swept from C→T0 to C→T2 in
// the direction the tail T0 → T1 → T2 turns, so that it does not depend on the order
// the base ends were drawn in: small when the tip points away from the centre, above π
// when it points back over it. Radians in [0, 2π); 2π (beyond any limit) when the tail
// does not turn (T1 on the line of T0 and T2) or the tail has not three points.
float tailSweep(const PointF& centre, const PointFVector& tail);

} // namespace ShapeAnalysis
} // namespace Recognition
} // namespace Vek

#endif
