#ifndef VEK_TOOLS_SCENEOPTIONS_H
#define VEK_TOOLS_SCENEOPTIONS_H

#include <string>
#include <vector>

#include "beautifier/SceneRecognizer.h"
#include "shape/ShapeOptions.h"

namespace Vek {
namespace Tools {

// What `inkshape scene` is asked for.
struct SceneOptions {
    ContextOptions context;
    Beautifier::SceneRecognizer::SceneRecognitionMode objects = Beautifier::SceneRecognizer::ShapesAndConnectors;
    int beautify = 0;  // SceneBeautifier stage bits; 0 runs no stage
    bool json = false;
    bool paths = false;
    std::string svg;       // empty: no picture of the scene
    std::string pathsSvg;  // empty: no picture of the paths
    std::string trace;     // empty: no trace file
    std::vector<std::string> files;
};

// "none", "shapes", "connectors" or "all"; throws UsageError for anything else.
Beautifier::SceneRecognizer::SceneRecognitionMode parseObjectsMode(const std::string& name);

// "axis,linking", "all" or a number from 0 to 255 into SceneBeautifier stage bits; throws
// UsageError for an unknown name or a number out of range.
int parseBeautifyFlags(const std::string& list);

} // namespace Tools
} // namespace Vek

#endif
