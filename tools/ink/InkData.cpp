/*
 * Counts a drawing's points and splits a label into its alternative names.
 */
#include "ink/InkData.h"

namespace Vek {
namespace Tools {

size_t InkDrawing::pointCount() const
{
    size_t n = 0;
    for (const InkStroke& s : strokes)
        n += s.size();
    return n;
}

std::vector<std::string> splitLabel(const std::string& label)
{
    std::vector<std::string> names;
    std::string current;
    // The appended '|' flushes the last name. Blank names are dropped, so " Circle | |Ellipse"
    // gives Circle and Ellipse.
    for (char c : label + "|") {
        if (c != '|') {
            current += c;
            continue;
        }
        const size_t b = current.find_first_not_of(" \t");
        const size_t e = current.find_last_not_of(" \t");
        if (b != std::string::npos)
            names.push_back(current.substr(b, e - b + 1));
        current.clear();
    }
    return names;
}

} // namespace Tools
} // namespace Vek
