#ifndef VEK_TOOLS_JSONINKREADER_H
#define VEK_TOOLS_JSONINKREADER_H

#include <string>

#include "ink/InkData.h"

namespace Vek {
namespace Tools {

// Reads one ink object {"ppi": 160, "strokes": [[[x, y, t, pressure, tilt, orientation], ...], ...]}
// (only x and y required; "id" and "label" optional). `source` names the file in messages.
// Throws InkError.
InkDrawing readJsonInk(const std::string& text, const std::string& source);

// Reads a corpus: one ink object a line; blank lines are skipped. Messages name the line.
InkDrawingVector readJsonLines(const std::string& text, const std::string& file);

} // namespace Tools
} // namespace Vek

#endif
