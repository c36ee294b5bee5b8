/*
 * Reads option values given either as the next argument or after "=", and converts option text to
 * numbers. Whenever the command line cannot be used, it throws UsageError naming the option.
 */
#include "ink/CommandLine.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace Vek {
namespace Tools {

bool CommandLine::value(const std::string& arg, const std::string& name, std::string& value)
{
    if (arg == name) {
        if (done())
            throw UsageError(name + " needs a value");
        value = next();
        return true;
    }
    // Matching the name plus "=" keeps "--ppix" from passing for "--ppi". A bare "--ppi=" gives an
    // empty value.
    if (arg.compare(0, name.size() + 1, name + "=") == 0) {
        value = arg.substr(name.size() + 1);
        return true;
    }
    return false;
}

int CommandLine::toInt(const std::string& option, const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtol sets errno only on failure, so errno is cleared first. The range check matters where
    // long is wider than int.
    errno = 0;
    const long v = std::strtol(begin, &end, 10);
    if (end == begin || *end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX)
        throw UsageError(option + ": expected a whole number, found \"" + text + "\"");
    return static_cast<int>(v);
}

float CommandLine::toFloat(const std::string& option, const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    // Rejects infinity, NaN and magnitudes above 1e30, which keeps the value well inside float
    // range.
    if (end == begin || *end != '\0' || !std::isfinite(v) || std::fabs(v) > 1e30)
        throw UsageError(option + ": expected a number, found \"" + text + "\"");
    return static_cast<float>(v);
}

} // namespace Tools
} // namespace Vek
