/*
 * Turns a 0-based byte offset into a 1-based "file:line:column" by counting newlines before it; an
 * offset past the end is clamped to the text's length.
 */
#include "ink/InkError.h"

#include <algorithm>

namespace Vek {
namespace Tools {

std::string textPosition(const std::string& file, const std::string& text, size_t offset)
{
    offset = std::min(offset, text.size());
    size_t line = 1;
    size_t column = 1;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return file + ":" + std::to_string(line) + ":" + std::to_string(column);
}

} // namespace Tools
} // namespace Vek
