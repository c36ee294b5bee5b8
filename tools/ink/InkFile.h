#ifndef VEK_TOOLS_INKFILE_H
#define VEK_TOOLS_INKFILE_H

#include <string>

#include "ink/InkData.h"
#include "ink/TimeConditioning.h"

namespace Vek {
namespace Tools {

enum class InkFormat { Auto, Json, JsonLines, InkML, Svc2004 };

// The whole file as bytes. Throws InkError naming the file when it cannot be read.
std::string readTextFile(const std::string& path);

// The format by extension (.json, .jsonl/.ndjson, .inkml/.xml, .txt), else by content.
InkFormat detectFormat(const std::string& path, const std::string& text);

// Every drawing of a file: one for JSON, InkML and SVC2004, one a line for JSON Lines,
// with its time stamps conditioned as asked (the signature tools ask for
// HOST_TIME_CONDITIONING; shapes take the stamps as recorded). Throws InkError.
InkDrawingVector readInkFile(const std::string& path, InkFormat format = InkFormat::Auto,
                             TimeConditioning conditioning = TimeConditioning::None);

// Throws InkError unless every point of the drawing carries at least `columns` channels
// (for instance ColumnsPressure for a signature: x, y, t and pressure).
void requireColumns(const InkDrawing& drawing, int columns);

} // namespace Tools
} // namespace Vek

#endif
