#ifndef VEK_TOOLS_COMMANDLINE_H
#define VEK_TOOLS_COMMANDLINE_H

#include <stdexcept>
#include <string>
#include <vector>

namespace Vek {
namespace Tools {

// A command line the tool cannot run: unknown option, missing value, bad number.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& what) : std::runtime_error(what) {}
};

// Exit statuses shared by the tools.
const int EXIT_OK = 0;
const int EXIT_REJECTED = 1;  // the command ran; some answer was "no"
const int EXIT_BAD_INPUT = 2; // usage errors, unreadable or malformed files, missing features

// Walks the arguments after the command name. Options take their value as the next
// argument or after "=" ("--ppi 96", "--ppi=96").
class CommandLine {
public:
    explicit CommandLine(const std::vector<std::string>& args) : m_args(args) {}

    bool done() const { return m_next >= m_args.size(); }
    // The next argument; options and plain arguments alike.
    std::string next() { return m_args[m_next++]; }
    // When `arg` is the option `name` (with or without "=value"), stores its value.
    bool value(const std::string& arg, const std::string& name, std::string& value);

    static int toInt(const std::string& option, const std::string& text);
    static float toFloat(const std::string& option, const std::string& text);

private:
    std::vector<std::string> m_args;
    size_t m_next = 0;
};

} // namespace Tools
} // namespace Vek

#endif
