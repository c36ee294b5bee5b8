#ifndef VEK_TOOLS_SVGWRITER_H
#define VEK_TOOLS_SVGWRITER_H

#include <string>
#include <utility>
#include <vector>

namespace Vek {
namespace Tools {

typedef std::pair<double, double> SvgPoint;
typedef std::vector<SvgPoint> SvgPolyline;

// A picture of ink and the shapes recognized from it: the drawn strokes in light grey
// under the ideal shapes in colour, each with its name. Coordinates are the ink's own
// (y grows downwards, as on screen); the view box fits everything drawn.
class SvgWriter {
public:
    explicit SvgWriter(const std::string& title = std::string());

    void addStroke(const SvgPolyline& stroke);
    // One shape made of several polylines; `colour` picks a colour from a fixed palette.
    void addShape(const std::vector<SvgPolyline>& polylines, const std::string& label, int colour);
    // One path: SVG path data `d` drawn with the SVG `transform` ("" for none). `extent` (the
    // path's corners on the page, not drawn) sizes the picture and places the label.
    void addPath(const std::string& d, const std::string& transform, const SvgPolyline& extent,
                 const std::string& label, int colour);

    std::string toString() const;
    // Throws InkError naming the file when it cannot be written.
    void write(const std::string& path) const;

    static const char* paletteColour(int colour);

private:
    struct Shape {
        std::vector<SvgPolyline> polylines;
        std::string label;
        int colour;
    };
    std::string m_title;
    std::vector<SvgPolyline> m_strokes;
    std::vector<Shape> m_shapes;
    std::vector<Shape> m_paths;  // polylines: the extent; label; colour
    std::vector<std::pair<std::string, std::string>> m_pathData;  // d and transform of each path
};

// A coordinate as the pictures write it: at most two decimals, no trailing zeros.
std::string svgNumber(double v);

} // namespace Tools
} // namespace Vek

#endif
