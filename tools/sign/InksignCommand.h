#ifndef VEK_TOOLS_INKSIGNCOMMAND_H
#define VEK_TOOLS_INKSIGNCOMMAND_H

#include <ostream>
#include <string>
#include <vector>

namespace Vek {
namespace Tools {

// The inksign program: `enrol SIG... -o MODEL` and `verify MODEL SIG...`. `args` excludes
// the program name. Exit status: 0 done (verify: every signature accepted), 1 verify
// rejected one or enrol kept too few samples for a model, 2 bad usage or bad input.
int runInksign(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace Tools
} // namespace Vek

#endif
