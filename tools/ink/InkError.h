#ifndef VEK_TOOLS_INKERROR_H
#define VEK_TOOLS_INKERROR_H

#include <stdexcept>
#include <string>

namespace Vek {
namespace Tools {

// A file that cannot be used. The message names the file and the place in it:
// "page.json:3:14: ..." or "page.json: stroke 2, point 5: ...".
class InkError : public std::runtime_error {
public:
    InkError(const std::string& where, const std::string& what) : std::runtime_error(where + ": " + what) {}
};

// "file:line:column" of a byte offset (0-based) in a text.
std::string textPosition(const std::string& file, const std::string& text, size_t offset);

} // namespace Tools
} // namespace Vek

#endif
