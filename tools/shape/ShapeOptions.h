#ifndef VEK_TOOLS_SHAPEOPTIONS_H
#define VEK_TOOLS_SHAPEOPTIONS_H

#include <string>
#include <vector>

#include "geometry/RecognitionContext.h"
#include "geometry/ShapeType.h"
#include "ink/InkData.h"

namespace Vek {
namespace Tools {

// What --ppi, --enable and --mode ask for.
struct ContextOptions {
    float ppi = 0;           // 0: the file's density, else the library's default
    bool enabledGiven = false;
    Recognition::ShapeTypeVector enabled;
    int mode = 0;

    // The density used for a drawing: --ppi, else the file's, else 0 (the library's 160).
    float densityFor(const InkDrawing& drawing) const;
    Recognition::RecognitionContext contextFor(const InkDrawing& drawing) const;
};

class CommandLine;

// Reads --ppi, --enable and --mode into `options` when `arg` is one of them; false otherwise.
// Throws UsageError for a bad value.
bool readContextOption(CommandLine& line, const std::string& arg, ContextOptions& options);

// "a,b,,c" into its non-empty items.
std::vector<std::string> splitList(const std::string& list);

// "Circle,Rect,14" into shape types (names as the library spells them, or numbers).
// Throws UsageError for a name or number it does not know.
Recognition::ShapeTypeVector parseShapeTypes(const std::string& list);

// The type of a name such as "Rect"; false when there is none.
bool shapeTypeByName(const std::string& name, Recognition::ShapeType& type);

} // namespace Tools
} // namespace Vek

#endif
