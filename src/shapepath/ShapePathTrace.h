#ifndef VEK_SHAPEPATH_SHAPEPATHTRACE_H
#define VEK_SHAPEPATH_SHAPEPATHTRACE_H

#include <vector>

#include "geometry/Point.h"
#include "shapepath/ShapePath.h"

namespace Vek {
namespace Recognition {

// The external recognizer's diagnostic trace, line by line on the shape-path log.

// "PPI", "inPath start" and every stroke with its points.
void traceInput(float ppi, const VectorPointFVectors& strokes);
// "outPath start", every path's type and strokes (`strokes[i]` of path i), "outPath size",
// then every path's type, angle, boxes, pivots and commands.
void traceOutput(const ShapePathVector& paths, const std::vector<SizeTVector>& strokes);

} // namespace Recognition
} // namespace Vek

#endif
