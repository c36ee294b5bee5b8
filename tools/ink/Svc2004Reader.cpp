/*
 * Parses an SVC2004 signature text into one InkDrawing. The text is split into lines, and the
 * first non-blank line must hold the point count. That many seven-number point lines follow; blank
 * lines are skipped and not counted. Every field goes through `words` and `toNumber`, and each
 * error throws InkError naming `file:line`. A pen-up sample closes the stroke being built, and any
 * non-blank line after the announced count is an error.
 */
#include "ink/Svc2004Reader.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "ink/InkError.h"

namespace Vek {
namespace Tools {

namespace {

// Converts tenths of a degree to radians in the azimuth and altitude conversions.
const double PI = 3.14159265358979323846;
// Quoted in the error message when a point line has the wrong number of fields.
const char* const FIELDS = "x y timestamp button azimuth altitude pressure";

// Splits on runs of whitespace, so leading, trailing or repeated blanks give no empty words. A
// blank line gives an empty vector, which callers treat as a line to skip.
std::vector<std::string> words(const std::string& line)
{
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        size_t j = i;
        while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j])))
            ++j;
        if (j > i)
            out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// Accepts the word only if strtod consumed all of it: "12" passes, "12a" stops at 'a', and an
// empty word fails because end stays at begin.
bool toNumber(const std::string& word, double& value)
{
    const char* begin = word.c_str();
    char* end = nullptr;
    value = std::strtod(begin, &end);
    return end != begin && *end == '\0';
}

} // namespace

InkDrawing readSvc2004(const std::string& text, const std::string& file)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // Splits on '\n' only, and a trailing newline adds no empty line. A stray '\r' stays in the
    // line, but `words` treats it as whitespace.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // Line numbers in messages are 1-based.
    auto where = [&](size_t i) { return file + ":" + std::to_string(i + 1); };

    size_t first = 0;
    while (first < lines.size() && words(lines[first]).empty())
        ++first;
    if (first == lines.size())
        throw InkError(file, "empty file: expected the number of points on the first line");
    const std::vector<std::string> header = words(lines[first]);
    double count = 0;
    // The count must be a whole number from 0 to 1e8: "250" passes, while "2.5" and "-1" throw.
    if (header.size() != 1 || !toNumber(header[0], count) || count < 0 || count != std::floor(count) || count > 1e8)
        throw InkError(where(first), "expected the number of points, found \"" + lines[first] + "\"");

    InkDrawing drawing;
    drawing.source = file;
    drawing.columns = ColumnsOrientation;
    InkStroke stroke;
    size_t points = 0;
    size_t i = first + 1;
    // Stops after `count` counted point lines; `i` is kept for the later check on trailing lines.
    for (; i < lines.size() && points < static_cast<size_t>(count); ++i) {
        const std::vector<std::string> fields = words(lines[i]);
        if (fields.empty())
            continue;
        if (fields.size() != 7)
            throw InkError(where(i), "expected 7 numbers (" + std::string(FIELDS) + "), found " +
                                         std::to_string(fields.size()));
        double v[7];
        for (size_t k = 0; k < 7; ++k) {
            if (!toNumber(fields[k], v[k]))
                throw InkError(where(i), "field " + std::to_string(k + 1) + " is not a number: \"" + fields[k] + "\"");
            // Rejects infinities, NaN and magnitudes beyond FLT_MAX, so every value fits in a
            // float.
            if (!std::isfinite(v[k]) || std::fabs(v[k]) > FLT_MAX)
                throw InkError(where(i), "field " + std::to_string(k + 1) + " is not a finite number");
        }
        // Pen-up samples count toward the announced total even though they are dropped.
        ++points;
        // Repeated pen-ups add no empty stroke, because only a non-empty stroke is pushed.
        if (v[3] == 0) {
            if (!stroke.empty())
                drawing.strokes.push_back(stroke);
            stroke.clear();
            continue;
        }
        InkPoint p;
        p.x = v[0];
        p.y = v[1];
        p.t = v[2];
        // Azimuth 2700 gives 270 degrees, which is 3*pi/2 and becomes -pi/2 after the remainder.
        // Altitude 900 gives tilt 0, and altitude 450 gives pi/4.
        p.orientation = std::remainder(v[4] / 10.0 * PI / 180.0, 2 * PI);
        p.tilt = (90.0 - v[5] / 10.0) * PI / 180.0;
        p.pressure = v[6] / 1023.0;
        stroke.push_back(p);
    }
    if (!stroke.empty())
        drawing.strokes.push_back(stroke);
    if (points < static_cast<size_t>(count))
        throw InkError(file, "the first line announces " + std::to_string(static_cast<size_t>(count)) +
                                 " points, the file has " + std::to_string(points));
    // Any non-blank line after the last counted point is an error.
    for (; i < lines.size(); ++i)
        if (!words(lines[i]).empty())
            throw InkError(where(i), "more points than the " + std::to_string(points) + " the first line announces");
    return drawing;
}

} // namespace Tools
} // namespace Vek
