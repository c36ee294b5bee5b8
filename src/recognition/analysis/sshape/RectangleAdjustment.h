#ifndef VEK_RECOGNITION_ANALYSIS_SSHAPE_RECTANGLEADJUSTMENT_H
#define VEK_RECOGNITION_ANALYSIS_SSHAPE_RECTANGLEADJUSTMENT_H

#include "geometry/Point.h"
#include "recognition/analysis/sshape/SShapeContext.h"

namespace Vek {
namespace Recognition {
namespace SShape {

// The rectangle analyzer's ideal corners, shared with the stages that square up a
// quadrilateral drawn as part of a larger figure (the front face of a cube): the
// longest side is kept as the base, the height comes from the longer of its two
// neighbours, and the result is turned and moved onto the drawn corners. Only the
// first four corners change; fewer than four come back unchanged.
PointFVector adjustRectangleVertexes(const SShapeContext& context);
PointFVector adjustRectangleVertexes(const PointFVector& corners);

} // namespace SShape
} // namespace Recognition
} // namespace Vek

#endif
