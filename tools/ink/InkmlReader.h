#ifndef VEK_TOOLS_INKMLREADER_H
#define VEK_TOOLS_INKMLREADER_H

#include <string>

#include "ink/InkData.h"

namespace Vek {
namespace Tools {

// Reads a W3C InkML document: every <trace> becomes a stroke, read through its trace
// format (X and Y required; T, F and the tilt channels OTx/OTy, OE and OA used when
// present; explicit, first- and second-difference values). Labels come from
// <annotation type="truth"> (or type="label") of the document and of its traceGroups.
// Throws InkError.
InkDrawing readInkML(const std::string& text, const std::string& file);

} // namespace Tools
} // namespace Vek

#endif
