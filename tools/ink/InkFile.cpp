/*
 * Loads an ink file from disk and hands it to the JSON, JSON Lines, InkML or SVC2004 reader.
 * readInkFile reads the bytes once, takes the caller's format or, for Auto, asks detectFormat,
 * then conditions the time stamps of every drawing it gets back. Detection trusts a known
 * extension first and only then looks at the first non-blank character. requireColumns is a
 * separate check that callers run afterwards on a drawing, using the column count and
 * fewestColumnsAt that the readers record.
 */
#include "ink/InkFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "ink/InkError.h"
#include "ink/InkmlReader.h"
#include "ink/JsonInkReader.h"
#include "ink/Svc2004Reader.h"

namespace Vek {
namespace Tools {

namespace {

// Compares the last dot with the last slash, so a dot in a directory name such as "a.b/file" gives
// no extension; "Page.JSON" gives "json".
std::string lowerExtension(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::string();
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

} // namespace

std::string readTextFile(const std::string& path)
{
    // stat runs first so that a missing path reports its errno text and a directory gets its own
    // message rather than a read error.
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        throw InkError(path, std::string("cannot open: ") + std::strerror(errno));
    if (S_ISDIR(info.st_mode))
        throw InkError(path, "cannot open: is a directory");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw InkError(path, std::string("cannot open: ") + std::strerror(errno));
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad())
        throw InkError(path, "read error");
    return buffer.str();
}

InkFormat detectFormat(const std::string& path, const std::string& text)
{
    const std::string ext = lowerExtension(path);
    if (ext == "json")
        return InkFormat::Json;
    if (ext == "jsonl" || ext == "ndjson")
        return InkFormat::JsonLines;
    if (ext == "inkml" || ext == "xml")
        return InkFormat::InkML;
    if (ext == "txt")
        return InkFormat::Svc2004;
    // Content sniffing: blank text goes to the JSON reader, a leading '<' means XML, and anything
    // other than '{' falls to SVC2004.
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return InkFormat::Json;
    if (text[first] == '<')
        return InkFormat::InkML;
    if (text[first] == '{') {
        // Several lines that each open an object: a corpus.
        size_t objects = 0;
        size_t start = 0;
        // Stops after two lines that open an object. For example "{...}\n{...}" counts 2 and is
        // JSON Lines, while a pretty-printed object whose inner lines start with quotes or
        // brackets counts 1 and stays JSON.
        while (start < text.size() && objects < 2) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            const size_t b = text.find_first_not_of(" \t\r", start);
            if (b != std::string::npos && b < end && text[b] == '{')
                ++objects;
            start = end + 1;
        }
        return objects >= 2 ? InkFormat::JsonLines : InkFormat::Json;
    }
    return InkFormat::Svc2004;
}

namespace {

InkDrawingVector readAsRecorded(const std::string& path, InkFormat format)
{
    const std::string text = readTextFile(path);
    if (format == InkFormat::Auto)
        format = detectFormat(path, text);
    switch (format) {
    case InkFormat::JsonLines:
        return readJsonLines(text, path);
    case InkFormat::InkML:
        return InkDrawingVector{readInkML(text, path)};
    case InkFormat::Svc2004:
        return InkDrawingVector{readSvc2004(text, path)};
    case InkFormat::Json:
    // Auto is listed so the switch covers every enumerator; after detection it cannot reach here,
    // and both cases fall through to the single-object reader below.
    case InkFormat::Auto:
        break;
    }
    return InkDrawingVector{readJsonInk(text, path)};
}

} // namespace

InkDrawingVector readInkFile(const std::string& path, InkFormat format, TimeConditioning conditioning)
{
    InkDrawingVector drawings = readAsRecorded(path, format);
    for (InkDrawing& d : drawings)
        conditionTimes(d, conditioning);
    return drawings;
}

void requireColumns(const InkDrawing& drawing, int columns)
{
    static const char* const NAMES[] = {"x", "y", "t", "pressure", "tilt", "orientation"};
    // A drawing with no points passes whatever its column count. Otherwise, for example, columns 4
    // against a drawing with 3 names "x, y, t, pressure", capped at the six known names.
    if (drawing.columns >= columns || drawing.pointCount() == 0)
        return;
    std::string wanted;
    for (int i = 0; i < columns && i < 6; ++i)
        wanted += std::string(i ? ", " : "") + NAMES[i];
    // fewestColumnsAt, when a reader set it, names the first point that had the fewest channels.
    const std::string place = drawing.fewestColumnsAt.empty() ? "" : drawing.fewestColumnsAt + ": ";
    throw InkError(drawing.source, place + "every point needs [" + wanted + "], found " +
                                       std::to_string(drawing.columns) + " channels");
}

} // namespace Tools
} // namespace Vek
