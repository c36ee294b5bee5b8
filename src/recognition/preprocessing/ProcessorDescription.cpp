/*
 * Builds a processor's one-line description. For example, {0.5, 2} gives "name (0.5, 2)", and an
 * empty list gives "name ()".
 */
#include "recognition/preprocessing/ProcessorDescription.h"

#include <sstream>

namespace Vek {
namespace Recognition {
namespace Preprocessing {

std::string describeProcessor(const std::string& name, std::initializer_list<double> values)
{
    std::ostringstream out;
    out << name << " (";
    bool first = true;
    for (double v : values) {
        if (!first)
            out << ", ";
        out << v;
        first = false;
    }
    out << ")";
    return out.str();
}

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek
