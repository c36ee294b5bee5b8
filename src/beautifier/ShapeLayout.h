#ifndef VEK_BEAUTIFIER_SHAPELAYOUT_H
#define VEK_BEAUTIFIER_SHAPELAYOUT_H

#include <cstddef>

#include "geometry/ShapeType.h"

namespace Vek {
namespace Beautifier {

// Whether a shape of this type with `pointCount` recognized points can be read by the
// type's anchor and outline rules: those rules read points at fixed indexes (a Moon its
// sixth point, an Ellipse its fourth), which a host-made shape may lack. A shape that
// does not fit has no anchors and an empty outline. Types without fixed indexes fit
// with any count.
bool fitsShapeLayout(Recognition::ShapeType type, size_t pointCount);

} // namespace Beautifier
} // namespace Vek

#endif
