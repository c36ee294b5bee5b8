#ifndef VEK_TOOLS_INKSHAPECOMMAND_H
#define VEK_TOOLS_INKSHAPECOMMAND_H

#include <ostream>
#include <string>
#include <vector>

#include "ink/InkData.h"

namespace Vek {
namespace Tools {

// The inkshape program: `recognize FILE...`, `scene FILE...` and `eval CORPUS...`. `args` excludes the
// program name. Returns the exit status: 0 done, 2 for bad usage, bad input or a build
// without the shape recognizer.
int runInkshape(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Every drawing of the files, in order; throws InkError for the first bad one.
InkDrawingVector readAllDrawings(const std::vector<std::string>& files);

// OUT.svg for one drawing; OUT-1.svg, OUT-2.svg, ... for several.
std::string svgName(const std::string& out, size_t index, size_t count);

} // namespace Tools
} // namespace Vek

#endif
