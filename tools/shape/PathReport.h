#ifndef VEK_TOOLS_PATHREPORT_H
#define VEK_TOOLS_PATHREPORT_H

#include <ostream>

#include <nlohmann/json.hpp>

#include "shapepath/ShapeRecognizerExternal.h"

namespace Vek {
namespace Tools {

// One JSON object per path, in order: {"type" (the number), "typeName", "angle" (degrees),
// "bounds" [left, top, right, bottom], "beginKind", "endKind", "segments" [{"command" ("M",
// "L", "Q", "C", "A", "Z"), "values" [the command's numbers]}], "strokes" [input indexes]}.
// `recognizer` is the one that returned the paths (for their strokes).
nlohmann::json pathsJson(const Recognition::ShapePathVector& paths,
                         const Recognition::ShapeRecognizerExternal& recognizer);

// The same as text: a line per path, then a line of its commands.
void printPaths(std::ostream& out, const nlohmann::json& paths);

} // namespace Tools
} // namespace Vek

#endif
