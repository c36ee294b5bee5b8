#ifndef VEK_TOOLS_SCENECOMMAND_H
#define VEK_TOOLS_SCENECOMMAND_H

#include <ostream>

#include "ink/CommandLine.h"

namespace Vek {
namespace Tools {

// `inkshape scene [options] FILE...`: each drawing recognized as a scene, beautified and
// printed (text or --json), drawn with --svg; --paths adds the one-call path recognizer's
// paths. Throws UsageError or InkError for bad usage or input; returns EXIT_OK otherwise.
int runScene(CommandLine& line, std::ostream& out, std::ostream& err);

} // namespace Tools
} // namespace Vek

#endif
