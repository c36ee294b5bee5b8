#ifndef VEK_TOOLS_INKSTROKES_H
#define VEK_TOOLS_INKSTROKES_H

#include "beautifier/SceneStroke.h"
#include "geometry/Point.h"
#include "ink/InkData.h"

namespace Vek {
namespace Tools {

// The drawing's strokes as the shape library takes them (x and y only).
VectorPointFVectors toShapeStrokes(const InkDrawing& drawing);
// The same with each stroke's style from the file (the default style when it gives none).
Beautifier::SceneStrokeVector toSceneStrokes(const InkDrawing& drawing);

} // namespace Tools
} // namespace Vek

#endif
