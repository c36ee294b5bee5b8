/*
 * Reads ink from JSON, either one object per file or one object per non-blank line for JSON Lines.
 * Text first goes through a SAX pass with FaultFinder, only to locate the first syntax fault as
 * file:line:column, and is then parsed again into a DOM that fromJson checks member by member.
 * fromJson turns strokes of [x, y, t, pressure, tilt, orientation] arrays into points, tracks the
 * fewest channels any point had and reads the optional parallel styles array.
 */
#include "ink/JsonInkReader.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "ink/InkError.h"

namespace Vek {
namespace Tools {

namespace {

using nlohmann::json;

// Index i names the i-th value of a point array; readPoint reads at most these six.
const char* const COLUMN_NAMES[] = {"x", "y", "t", "pressure", "tilt", "orientation"};

std::string pointPlace(size_t stroke, size_t point)
{
    return "stroke " + std::to_string(stroke) + ", point " + std::to_string(point);
}

// floatRange also bounds the value to the float range; readPoint passes false only for t, so time
// stamps may exceed it.
double finiteNumber(const json& value, const std::string& source, const std::string& place, const char* name,
                    bool floatRange)
{
    if (!value.is_number())
        throw InkError(source, place + ": " + name + " is not a number");
    const double v = value.get<double>();
    if (!std::isfinite(v))
        throw InkError(source, place + ": " + name + " is not a finite number");
    if (floatRange && std::fabs(v) > FLT_MAX)
        throw InkError(source, place + ": " + name + " is out of range");
    return v;
}

InkPoint readPoint(const json& value, const std::string& source, size_t s, size_t p, int& columns,
                   std::string& fewestAt)
{
    const std::string place = pointPlace(s, p);
    if (!value.is_array())
        throw InkError(source, place + ": expected an array [x, y, ...], found " + value.type_name());
    if (value.size() < 2)
        throw InkError(source, place + ": expected at least 2 numbers [x, y], found " + std::to_string(value.size()));
    double v[6] = {0, 0, 0, 0, 0, 0};
    // Values past the sixth are ignored and missing ones stay 0. For example [1, 2, 30] has n = 3,
    // so t is 30 and pressure 0, and columns drops to 3 if it was higher.
    const size_t n = std::min<size_t>(value.size(), 6);
    for (size_t i = 0; i < n; ++i)
        v[i] = finiteNumber(value[i], source, place, COLUMN_NAMES[i], i != 2);
    // columns is shared across the whole drawing and only decreases; fewestAt records the first
    // point that set the new minimum.
    if (static_cast<int>(n) < columns) {
        columns = static_cast<int>(n);
        fewestAt = place;
    }
    InkPoint point;
    point.x = v[0];
    point.y = v[1];
    point.t = v[2];
    point.pressure = v[3];
    point.tilt = v[4];
    point.orientation = v[5];
    return point;
}

// A style value: a whole number that fits 32 bits; colours up to 0xffffffff keep their bits.
int styleNumber(const json& style, const char* name, const std::string& source, const std::string& place)
{
    const auto member = style.find(name);
    // A missing member gives 0.
    if (member == style.end())
        return 0;
    const double v = finiteNumber(*member, source, place, name, false);
    // Accepts signed ints and unsigned 32-bit values. For example 4294967295 (0xffffffff) passes
    // through int64 and uint32 and keeps its bits as the int -1.
    const double lowest = -2147483648.0, highest = 4294967295.0;
    if (v != std::floor(v) || v < lowest || v > highest)
        throw InkError(source, place + ": " + name + " is not a 32-bit whole number");
    return static_cast<int>(static_cast<uint32_t>(static_cast<int64_t>(v)));
}

// The optional "styles" array: one {"width", "color", "pen"} per stroke.
std::vector<InkStyle> readStyles(const json& doc, size_t strokeCount, const std::string& source)
{
    std::vector<InkStyle> styles;
    const auto list = doc.find("styles");
    if (list == doc.end())
        return styles;
    if (!list->is_array())
        throw InkError(source, std::string("\"styles\": expected an array of styles, found ") + list->type_name());
    // Styles must match strokes one to one, so an empty strokes array allows only an empty or
    // absent styles array.
    if (list->size() != strokeCount)
        throw InkError(source, "\"styles\": expected one style per stroke (" + std::to_string(strokeCount) +
                                   "), found " + std::to_string(list->size()));
    for (size_t s = 0; s < list->size(); ++s) {
        const json& entry = (*list)[s];
        const std::string place = "style " + std::to_string(s);
        if (!entry.is_object())
            throw InkError(source, place + ": expected {\"width\", \"color\", \"pen\"}, found " + entry.type_name());
        InkStyle style;
        style.width = styleNumber(entry, "width", source, place);
        style.color = styleNumber(entry, "color", source, place);
        style.pen = styleNumber(entry, "pen", source, place);
        styles.push_back(style);
    }
    return styles;
}

InkDrawing fromJson(const json& doc, const std::string& source)
{
    if (!doc.is_object())
        throw InkError(source, std::string("expected an ink object {\"strokes\": [...]}, found ") + doc.type_name());
    InkDrawing drawing;
    drawing.source = source;
    // ppi is optional; when present it must be a finite, non-negative number within the float
    // range.
    if (doc.contains("ppi")) {
        drawing.ppi = finiteNumber(doc["ppi"], source, "\"ppi\"", "the density", true);
        if (drawing.ppi < 0)
            throw InkError(source, "\"ppi\": the density is negative");
    }
    if (doc.contains("id")) {
        const json& id = doc["id"];
        if (id.is_string())
            drawing.id = id.get<std::string>();
        else if (id.is_number())
            drawing.id = id.dump();
        else
            throw InkError(source, "\"id\": expected a string or a number");
    }
    if (doc.contains("label")) {
        if (!doc["label"].is_string())
            throw InkError(source, "\"label\": expected a string such as \"Circle|Ellipse\"");
        drawing.label = doc["label"].get<std::string>();
    }
    const auto strokes = doc.find("strokes");
    if (strokes == doc.end())
        throw InkError(source, "no \"strokes\" member");
    if (!strokes->is_array())
        throw InkError(source, std::string("\"strokes\": expected an array of strokes, found ") + strokes->type_name());
    // Starts at the maximum and falls only as readPoint meets shorter points.
    int columns = ColumnsOrientation;
    bool anyPoint = false;
    for (size_t s = 0; s < strokes->size(); ++s) {
        const json& stroke = (*strokes)[s];
        if (!stroke.is_array())
            throw InkError(source, "stroke " + std::to_string(s) + ": expected an array of points, found " +
                                       stroke.type_name());
        InkStroke points;
        points.reserve(stroke.size());
        for (size_t p = 0; p < stroke.size(); ++p)
            points.push_back(readPoint(stroke[p], source, s, p, columns, drawing.fewestColumnsAt));
        anyPoint = anyPoint || !points.empty();
        drawing.strokes.push_back(std::move(points));
    }
    // A drawing whose strokes are all empty reports ColumnsXY.
    drawing.columns = anyPoint ? columns : ColumnsXY;
    // Read after the strokes because their count must equal the stroke count.
    drawing.styles = readStyles(doc, drawing.strokes.size(), source);
    return drawing;
}

// Finds the first fault of a text and its place; nlohmann reports the place only to
// a SAX handler (an overflowing number, for one, comes without it otherwise).
class FaultFinder : public nlohmann::json_sax<json> {
public:
    bool failed = false;
    size_t position = 0;
    std::string message;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t at, const std::string& token, const nlohmann::detail::exception& e) override
    {
        failed = true;
        // A number too large is reported at its end; point at its start instead.
        position = (e.id == 406 && token.size() < at) ? at - token.size() + 1 : at;
        message = e.what();
        return false;
    }
};

// Strips the location prefix, since the place is reported separately. It keeps what follows the
// first ": " after "column ", or else what follows "] ", or else the whole message.
std::string faultMessage(const std::string& what)
{
    std::string message = what;
    const size_t column = message.find("column ");
    if (column != std::string::npos) {
        const size_t colon = message.find(": ", column);
        if (colon != std::string::npos)
            return message.substr(colon + 2);
    }
    const size_t bracket = message.find("] ");
    return bracket == std::string::npos ? message : message.substr(bracket + 2);
}

// A lineNumber of 0 means a whole file; otherwise text is a single corpus line, and the line
// number comes from the caller.
json parseText(const std::string& text, const std::string& file, size_t lineNumber)
{
    FaultFinder finder;
    json::sax_parse(text, &finder);
    if (finder.failed) {
        // finder.position is treated as counting from 1, and offset as 0-based for textPosition.
        const size_t offset = finder.position > 0 ? finder.position - 1 : 0;
        std::string where;
        if (lineNumber == 0) {
            where = textPosition(file, text, offset);
        } else {
            // Inside one line of a corpus: the column counts within that line.
            where = file + ":" + std::to_string(lineNumber) + ":" + std::to_string(offset + 1);
        }
        throw InkError(where, "malformed JSON: " + faultMessage(finder.message));
    }
    // Reached only when the SAX pass found no fault; any exception is still turned into an
    // InkError naming the file.
    try {
        return json::parse(text);
    } catch (const json::exception& e) {
        throw InkError(file, std::string("malformed JSON: ") + e.what());
    }
}

} // namespace

InkDrawing readJsonInk(const std::string& text, const std::string& source)
{
    return fromJson(parseText(text, source, 0), source);
}

InkDrawingVector readJsonLines(const std::string& text, const std::string& file)
{
    InkDrawingVector drawings;
    size_t start = 0;
    size_t lineNumber = 0;
    // Lines are split on '\n' and lose a trailing '\r'. Blank lines are skipped but still counted,
    // so the line numbers match the file's.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        ++lineNumber;
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find_first_not_of(" \t") != std::string::npos) {
            // Each drawing's source is "file:line", so later errors about it name its line.
            const std::string source = file + ":" + std::to_string(lineNumber);
            drawings.push_back(fromJson(parseText(line, file, lineNumber), source));
        }
        start = end + 1;
    }
    return drawings;
}

} // namespace Tools
} // namespace Vek
