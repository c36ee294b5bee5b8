#ifndef VEK_TOOLS_INKSHAPECOMMAND_H
#define VEK_TOOLS_INKSHAPECOMMAND_H

#include <ostream>
#include <string>
#include <vector>

namespace Vek {
namespace Tools {

// The inkshape program: `recognize FILE...` and `eval CORPUS...`. `args` excludes the
// program name. Returns the exit status: 0 done, 2 for bad usage, bad input or a build
// without the shape recognizer.
int runInkshape(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace Tools
} // namespace Vek

#endif
