#ifndef VEK_SIGTRAIN_COMMANDS_H
#define VEK_SIGTRAIN_COMMANDS_H

#include <iosfwd>
#include <string>
#include <vector>

namespace Vek {
namespace SigTrain {

// sigtrain train|evaluate [options]; returns the exit status (0 done, 2 bad usage or input).
int runSigtrain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// "1-20" or "3" or "1-5,8" as the list of writer numbers; throws std::invalid_argument.
std::vector<int> parseWriters(const std::string& text);

} // namespace SigTrain
} // namespace Vek

#endif
