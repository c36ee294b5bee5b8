#ifndef VEK_TOOLS_SHAPEDRAWING_H
#define VEK_TOOLS_SHAPEDRAWING_H

#include <vector>

#include "geometry/RecognitionResult.h"
#include "geometry/ShapeInfo.h"
#include "ink/InkData.h"
#include "ink/SvgWriter.h"

namespace Vek {
namespace Tools {

// The polylines that draw a shape's ideal geometry (generatePoints); its ideal points
// as one polyline when the shape generates none.
std::vector<SvgPolyline> idealPolylines(const Recognition::ShapeInfo& shape);

// The drawing's strokes in grey and every figure's best candidate in colour, labelled
// "<figure number> <type name>".
void drawRecognition(SvgWriter& svg, const InkDrawing& drawing, const Recognition::RecognitionResultVector& results);

} // namespace Tools
} // namespace Vek

#endif
