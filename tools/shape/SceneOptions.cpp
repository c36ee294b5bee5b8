/*
 * Turns the scene subcommand's --objects and --beautify values into a recognition mode and
 * SceneBeautifier stage bits. Stage names are looked up in the STAGES table, and whole numbers are
 * accepted directly. Anything that is not recognized throws UsageError, with a message listing
 * what is accepted.
 */
#include "shape/SceneOptions.h"

#include <cstdlib>
#include <utility>

#include "beautifier/SceneBeautifier.h"
#include "ink/CommandLine.h"

namespace Vek {
namespace Tools {

using Beautifier::SceneBeautifier;
using Beautifier::SceneRecognizer;

namespace {

// Each name that matches ORs its bit into the flags; "all" adds PROCESS_ALL.
const std::pair<const char*, int> STAGES[] = {
    {"shape-axis", SceneBeautifier::PROCESS_SHAPE_AXIS_ADJUSTING},
    {"connector-axis", SceneBeautifier::PROCESS_CONNECTOR_AXIS_ADJUSTING},
    {"aligning", SceneBeautifier::PROCESS_ADJUSTING},
    {"standardize", SceneBeautifier::PROCESS_STANDARTIZE},
    {"circumscribing", SceneBeautifier::PROCESS_CIRCUMSCRIBING},
    {"linking", SceneBeautifier::PROCESS_LINKING},
    {"all", SceneBeautifier::PROCESS_ALL},
};

} // namespace

SceneRecognizer::SceneRecognitionMode parseObjectsMode(const std::string& name)
{
    if (name == "none")
        return SceneRecognizer::None;
    if (name == "shapes")
        return SceneRecognizer::Shapes;
    if (name == "connectors")
        return SceneRecognizer::Connectors;
    if (name == "all")
        return SceneRecognizer::ShapesAndConnectors;
    throw UsageError("--objects: expected none, shapes, connectors or all, found \"" + name + "\"");
}

// Each item in the list is either a whole number or a stage name, and the results are ORed
// together. "shape-axis,linking" gives both bits, and "3,linking" ORs the value 3 with the linking
// bit.
int parseBeautifyFlags(const std::string& list)
{
    int flags = 0;
    const std::vector<std::string> names = splitList(list);
    for (const std::string& name : names) {
        char* stop = nullptr;
        const long number = std::strtol(name.c_str(), &stop, 10);
        // Only an item that strtol reads to its very end counts as a number; "3x" falls through to
        // the name lookup and is rejected there.
        if (*stop == '\0') {
            if (number < 0 || number > SceneBeautifier::PROCESS_ALL)
                throw UsageError("--beautify: expected stage bits from 0 to 255, found " + name);
            flags |= static_cast<int>(number);
            continue;
        }
        bool known = false;
        for (const auto& stage : STAGES) {
            if (name == stage.first) {
                flags |= stage.second;
                known = true;
            }
        }
        if (!known)
            throw UsageError("--beautify: unknown stage \"" + name +
                             "\" (shape-axis, connector-axis, aligning, standardize, circumscribing, linking, all)");
    }
    // Checked after the loop because only an empty list can reach this point; every item either
    // adds flags or throws.
    if (names.empty())
        throw UsageError("--beautify: expected stages such as \"shape-axis,linking\" or a number");
    return flags;
}

} // namespace Tools
} // namespace Vek
