/*
 * Turns recognized shape paths into JSON and prints that JSON as text. pathsJson records each
 * path's type, angle, bounds, end kinds, segment commands and the stroke indexes the given
 * recognizer reports for it. segmentJson uses commandOf to keep only the numbers each command
 * reads. printPaths works only from that JSON, so it relies on the keys pathsJson writes.
 */
#include "shape/PathReport.h"

#include <cstdio>
#include <string>

#include "shape/RecognitionReport.h"

namespace Vek {
namespace Tools {

using Recognition::PathSegment;
using Recognition::ShapePath;

namespace {

// The command's letter (as in SVG, A for the arc) and how many numbers it reads.
std::pair<const char*, int> commandOf(int type)
{
    switch (type) {
    case PathSegment::TYPE_MOVETO:
        return {"M", 2};
    case PathSegment::TYPE_LINETO:
        return {"L", 2};
    case PathSegment::TYPE_QUADTO:
        return {"Q", 4};
    case PathSegment::TYPE_CUBICTO:
        return {"C", 6};
    case PathSegment::TYPE_ARCTO:
        return {"A", 6};
    case PathSegment::TYPE_CLOSE:
        return {"Z", 0};
    default:
        // An unknown type prints "?" with all six numbers, so no field is dropped.
        return {"?", 6};
    }
}

nlohmann::json segmentJson(const PathSegment& s)
{
    const std::pair<const char*, int> command = commandOf(s.type);
    // The fields in the order commands read them: a quadratic (4 numbers) writes x, y, x1, y1, and
    // a close writes none.
    const float all[6] = {s.x, s.y, s.x1, s.y1, s.x2, s.y2};
    nlohmann::json values = nlohmann::json::array();
    for (int i = 0; i < command.second; ++i)
        values.push_back(jsonNumber(all[i]));
    return {{"command", command.first}, {"values", values}};
}

std::string numberText(const nlohmann::json& v)
{
    // Any value that is not a JSON number, such as null, prints as "none" instead of reaching
    // get<double>.
    if (!v.is_number())
        return "none";
    char buffer[48];
    // One decimal: 12.345 prints as "12.3".
    std::snprintf(buffer, sizeof(buffer), "%.1f", v.get<double>());
    return buffer;
}

} // namespace

nlohmann::json pathsJson(const Recognition::ShapePathVector& paths,
                         const Recognition::ShapeRecognizerExternal& recognizer)
{
    nlohmann::json list = nlohmann::json::array();
    for (const ShapePath& path : paths) {
        nlohmann::json doc;
        doc["type"] = path.getType();
        doc["typeName"] = path.getTypeString();
        doc["angle"] = jsonNumber(path.getAngleOfShape());
        const RectF b = path.getBounds();
        doc["bounds"] = {jsonNumber(b.left), jsonNumber(b.top), jsonNumber(b.right), jsonNumber(b.bottom)};
        doc["beginKind"] = path.getBeginPointType();
        doc["endKind"] = path.getEndPointType();
        doc["segments"] = nlohmann::json::array();
        for (const PathSegment& s : path.getPathSegments())
            doc["segments"].push_back(segmentJson(s));
        doc["strokes"] = recognizer.getIndexesOfStrokesForShapePath(path);
        list.push_back(doc);
    }
    return list;
}

void printPaths(std::ostream& out, const nlohmann::json& paths)
{
    // Singular for one path: "1 path", otherwise e.g. "2 paths" or "0 paths".
    out << "  " << paths.size() << (paths.size() == 1 ? " path" : " paths") << "\n";
    for (size_t i = 0; i < paths.size(); ++i) {
        const nlohmann::json& p = paths[i];
        out << "  path " << i + 1 << ": " << p["typeName"].get<std::string>() << " (" << p["type"].get<int>()
            << "), angle " << numberText(p["angle"]) << ", bounds";
        for (const nlohmann::json& v : p["bounds"])
            out << " " << numberText(v);
        out << ", ends " << p["beginKind"].get<int>() << " " << p["endKind"].get<int>() << ", strokes";
        // A path with no strokes prints "-" so the field is never blank; the loop below then adds
        // nothing.
        if (p["strokes"].empty())
            out << " -";
        for (const nlohmann::json& s : p["strokes"])
            out << " " << s.get<size_t>();
        // The commands go on a second, further indented line.
        out << "\n   ";
        if (p["segments"].empty())
            out << " no commands";
        for (const nlohmann::json& s : p["segments"]) {
            out << " " << s["command"].get<std::string>();
            for (const nlohmann::json& v : s["values"])
                out << " " << numberText(v);
        }
        out << "\n";
    }
}

} // namespace Tools
} // namespace Vek
