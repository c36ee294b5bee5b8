#ifndef VEK_BEAUTIFIER_SHAPEREFIT_H
#define VEK_BEAUTIFIER_SHAPEREFIT_H

#include "beautifier/BoxMap.h"
#include "geometry/Rect.h"
#include "geometry/ShapeInfo.h"

namespace Vek {
namespace Beautifier {

class SceneObjectShapeImpl;

// The box by which aligning places a shape: its bounds, but for a rect or oval callout
// the box of its body (its first four points), so that the tail does not pull the body
// off the line. All zero for a shape without points.
RectF alignmentBox(const Recognition::ShapeInfo& shape);

// Moves the shape's recognized points through the map (from its alignment box to the
// new one) and invalidates its outline. A callout keeps its tail attached to the body:
// a rect callout maps its body, puts the tail's base points at 1/3 and 2/3 of the side
// P0P3 and turns a tip that fell inside that side outwards; an oval callout maps its
// body and, when the tip lies outside the body's ellipse, the tip, and then opens the
// outline for the tail again round the tip's direction. A shape without points is
// left alone.
void refitShape(SceneObjectShapeImpl& object, const BoxMap& map);

// The points alone, as refitShape moves them for a shape of this type.
PointFVector refitPoints(Recognition::ShapeType type, const PointFVector& points, const BoxMap& map);

} // namespace Beautifier
} // namespace Vek

#endif
