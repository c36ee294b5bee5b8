/*
 * Runs a command callable on an argument list with in-memory output and error streams and keeps
 * its status and both texts, and counts how often a substring occurs in a text.
 */
#ifndef VEK_TESTS_TOOLS_COMMANDRUN_H
#define VEK_TESTS_TOOLS_COMMANDRUN_H

#include <sstream>
#include <string>
#include <vector>

namespace Vek {
namespace Tools {
namespace Testing {

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

template <typename Command>
CommandRun runCommand(Command command, const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int status = command(args, out, err);
    return CommandRun{status, out.str(), err.str()};
}

inline size_t countOf(const std::string& text, const std::string& part)
{
    size_t n = 0;
    // Each search resumes after the previous match, so overlapping hits count once: "aaaa" holds
    // "aa" twice, at 0 and 2.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

} // namespace Testing
} // namespace Tools
} // namespace Vek

#endif
