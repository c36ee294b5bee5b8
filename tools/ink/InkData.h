#ifndef VEK_TOOLS_INKDATA_H
#define VEK_TOOLS_INKDATA_H

#include <cstddef>
#include <string>
#include <vector>

namespace Vek {
namespace Tools {

// One pen sample as read from a file. Time in milliseconds; pressure, tilt and
// orientation in the host's units (pressure 0 .. 1, tilt and orientation in radians).
struct InkPoint {
    double x = 0;
    double y = 0;
    double t = 0;
    double pressure = 0;
    double tilt = 0;
    double orientation = 0;
};

typedef std::vector<InkPoint> InkStroke;

// Strokes that a file marks as belonging together, with the file's label for them.
struct InkGroup {
    std::string label;
    std::vector<size_t> strokes;
};

// The look of a stroke as the file gives it; the tools pass the values on untouched.
struct InkStyle {
    int width = 0;  // pen width in the host's unit
    int color = 0;  // colour in the host's encoding, e.g. ARGB 0xff000000 as a 32-bit value
    int pen = 0;    // pen kind in the host's numbering
};

// The channels every point of a drawing carries, in column order: x and y always,
// then time, pressure, tilt and orientation.
enum InkColumns {
    ColumnsXY = 2,
    ColumnsTime = 3,
    ColumnsPressure = 4,
    ColumnsTilt = 5,
    ColumnsOrientation = 6
};

// One drawing: a JSON ink object, one line of a corpus, an InkML document or a
// signature file.
struct InkDrawing {
    std::string source;  // where it came from, as used in messages: "file" or "file:line"
    std::string id;
    std::string label;
    double ppi = 0;      // 0 when the file gives none
    int columns = ColumnsXY;  // channels that every point carries (the fewest of any point)
    std::string fewestColumnsAt;  // the first point with that fewest number, e.g. "stroke 2, point 5"
    std::vector<InkStroke> strokes;
    std::vector<InkGroup> groups;
    std::vector<InkStyle> styles;  // one per stroke when the file gives styles, else empty

    size_t pointCount() const;
};

typedef std::vector<InkDrawing> InkDrawingVector;

// Splits "Circle|Ellipse" into its names; empty names are dropped.
std::vector<std::string> splitLabel(const std::string& label);

} // namespace Tools
} // namespace Vek

#endif
