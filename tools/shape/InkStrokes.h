#ifndef VEK_TOOLS_INKSTROKES_H
#define VEK_TOOLS_INKSTROKES_H

#include "geometry/Point.h"
#include "ink/InkData.h"

namespace Vek {
namespace Tools {

// The drawing's strokes as the shape library takes them (x and y only).
VectorPointFVectors toShapeStrokes(const InkDrawing& drawing);

} // namespace Tools
} // namespace Vek

#endif
