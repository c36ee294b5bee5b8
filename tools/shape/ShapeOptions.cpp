/*
 * Turns the tool's context options into a recognition context for each drawing, and parses
 * shape-type lists. readContextOption consumes one argument at a time into a ContextOptions.
 * contextFor later builds each drawing's RecognitionContext from those fields, taking the density
 * from densityFor. parseShapeTypes splits its list with splitList and resolves each name through
 * shapeTypeByName, or reads it as a number.
 */
#include "shape/ShapeOptions.h"

#include <cstdlib>

#include "geometry/ShapeInfo.h"
#include "ink/CommandLine.h"

namespace Vek {
namespace Tools {

using namespace Recognition;

float ContextOptions::densityFor(const InkDrawing& drawing) const
{
    // A positive ppi can only come from --ppi, because readContextOption rejects values at or
    // below 0. So 0 stays the "not given" mark, and any given value overrides the file's density.
    if (ppi > 0)
        return ppi;
    return static_cast<float>(drawing.ppi);
}

RecognitionContext ContextOptions::contextFor(const InkDrawing& drawing) const
{
    const float density = densityFor(drawing);
    // With --enable, exactly the listed types are used with whatever mode is set, 0 included.
    if (enabledGiven)
        return RecognitionContext(density, enabled, mode);
    if (mode != 0) {
        // The default context with another mode: every type but the default disabled ones.
        ShapeTypeVector types;
        // A default context is built only to copy its enabled-type list.
        const RecognitionContext defaults(density);
        for (ShapeType t : defaults.getEnabledTypes())
            types.push_back(t);
        return RecognitionContext(density, types, mode);
    }
    // No --enable and mode 0: the density-only constructor, so the library chooses everything
    // else.
    return RecognitionContext(density);
}

bool readContextOption(CommandLine& line, const std::string& arg, ContextOptions& options)
{
    std::string value;
    if (line.value(arg, "--ppi", value)) {
        options.ppi = CommandLine::toFloat("--ppi", value);
        if (options.ppi <= 0)
            throw UsageError("--ppi: expected a positive density, found \"" + value + "\"");
    } else if (line.value(arg, "--enable", value)) {
        options.enabled = parseShapeTypes(value);
        options.enabledGiven = true;
    } else if (line.value(arg, "--mode", value)) {
        options.mode = CommandLine::toInt("--mode", value);
    } else {
        return false;
    }
    return true;
}

std::vector<std::string> splitList(const std::string& list)
{
    std::vector<std::string> items;
    size_t start = 0;
    // The `<=` lets the last item be read after the final comma. For "a,,b" this yields "a", then
    // an empty span (start 2, end 2) that is skipped, then "b". For "" or ",," the result is
    // empty.
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string::npos)
            end = list.size();
        if (end > start)
            items.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

bool shapeTypeByName(const std::string& name, ShapeType& type)
{
    // Linear search with an exact, case-sensitive match; the first entry with that name wins.
    for (const auto& entry : shapeTypeNames()) {
        if (entry.second == name) {
            type = entry.first;
            return true;
        }
    }
    return false;
}

ShapeTypeVector parseShapeTypes(const std::string& list)
{
    ShapeTypeVector types;
    for (const std::string& name : splitList(list)) {
        ShapeType type;
        char* stop = nullptr;
        const long number = std::strtol(name.c_str(), &stop, 10);
        // The name counts as a number only when strtol consumed all of it. So "14" is a number,
        // while "Circle" or "14a" goes to the name lookup.
        if (*stop == '\0') {
            // The second test rejects a long outside int range even when its truncated value
            // happens to be a valid type.
            if (!isShapeTypeValue(static_cast<int>(number)) || number != static_cast<int>(number))
                throw UsageError("--enable: no shape type has the number " + name);
            type = static_cast<ShapeType>(number);
        } else if (!shapeTypeByName(name, type)) {
            throw UsageError("--enable: unknown shape type \"" + name + "\" (names as in \"Circle,Rect,Line\")");
        }
        // Duplicates are kept, so "Circle,Circle" gives two entries.
        types.push_back(type);
    }
    // A list with no items, such as "" or ",,", is a usage error, not an empty enable list.
    if (types.empty())
        throw UsageError("--enable: expected shape types, such as \"Circle,Rect,Line\"");
    return types;
}

} // namespace Tools
} // namespace Vek
