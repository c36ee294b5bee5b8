/*
 * Collects ink strokes, recognized shapes and SVG paths, then renders them as one SVG document
 * with pugixml. The add methods only store their input. toString measures a bounding box over
 * every usable point, path extents included, and derives the margin, font size, line width and
 * view box from the box's larger side. It then emits a white background, a grey group of strokes,
 * a group of coloured shapes and, when there are any, a group of paths. Every label goes through
 * `placeLabel`, which keeps it inside the picture and moves overlapping labels down. write saves
 * the toString result to a file.
 */
#include "ink/SvgWriter.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include <pugixml.hpp>

#include "ink/InkError.h"

namespace Vek {
namespace Tools {

namespace {

// Eight colours; paletteColour wraps any int onto this list.
const char* const PALETTE[] = {"#d62728", "#1f77b4", "#2ca02c", "#9467bd", "#ff7f0e", "#17becf", "#8c564b", "#e377c2"};
const int PALETTE_SIZE = sizeof(PALETTE) / sizeof(PALETTE[0]);

// Used by both pointList and Box, so the points that size the picture are exactly the points
// drawn.
bool usable(const SvgPoint& p)
{
    // Far-away markers (the library's "no point") would squash the picture.
    return std::isfinite(p.first) && std::isfinite(p.second) && std::fabs(p.first) < 1e15 &&
           std::fabs(p.second) < 1e15;
}

} // namespace

// Rounds to two decimals, then strips trailing zeros and a bare point: 3.10 gives "3.1", 100 gives
// "100.00" and then "100", and -0.001 gives "-0.00", then "-0", then "0". Zeros before the point
// are never stripped, because "%.2f" always writes a point for finite values.
std::string svgNumber(double v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%.2f", v);
    std::string s = buffer;
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s == "-0" ? "0" : s;
}

namespace {

std::string number(double v)
{
    return svgNumber(v);
}

// Width of a label's character in font sizes: wide enough for sans-serif capitals and
// digits, so an estimate of the label's width errs on the wide side.
const double LABEL_CHAR_WIDTH = 0.62;

// Lines a label may move down to keep clear of the labels before it.
const int MAX_LABEL_SHIFTS = 4;

// Counts bytes, not characters: 10 bytes at font 10 estimate 62 units.
double labelWidth(const std::string& label, double font)
{
    return static_cast<double>(label.size()) * font * LABEL_CHAR_WIDTH;
}

// Builds "x,y x,y" from the usable points only. The result is empty when none are usable, and
// callers then skip the polyline.
std::string pointList(const SvgPolyline& line)
{
    std::string out;
    for (const SvgPoint& p : line) {
        if (!usable(p))
            continue;
        if (!out.empty())
            out += ' ';
        out += number(p.first) + "," + number(p.second);
    }
    return out;
}

// Starts inverted, so the first usable point sets all four sides. empty() stays true until then.
struct Box {
    double left = DBL_MAX, top = DBL_MAX, right = -DBL_MAX, bottom = -DBL_MAX;
    void add(const SvgPolyline& line)
    {
        for (const SvgPoint& p : line) {
            if (!usable(p))
                continue;
            left = std::min(left, p.first);
            right = std::max(right, p.first);
            top = std::min(top, p.second);
            bottom = std::max(bottom, p.second);
        }
    }
    bool empty() const { return left > right; }
};

} // namespace

SvgWriter::SvgWriter(const std::string& title) : m_title(title) {}

void SvgWriter::addStroke(const SvgPolyline& stroke)
{
    m_strokes.push_back(stroke);
}

void SvgWriter::addShape(const std::vector<SvgPolyline>& polylines, const std::string& label, int colour)
{
    m_shapes.push_back(Shape{polylines, label, colour});
}

// `m_paths` and `m_pathData` are pushed together, so index i of one matches index i of the other;
// toString relies on this pairing.
void SvgWriter::addPath(const std::string& d, const std::string& transform, const SvgPolyline& extent,
                        const std::string& label, int colour)
{
    m_paths.push_back(Shape{{extent}, label, colour});
    m_pathData.push_back(std::make_pair(d, transform));
}

const char* SvgWriter::paletteColour(int colour)
{
    // The double modulo also wraps negative colours: -1 gives -1 % 8 = -1, then +8 and % 8 give 7,
    // which is "#e377c2". Colour 9 gives 1.
    const int i = ((colour % PALETTE_SIZE) + PALETTE_SIZE) % PALETTE_SIZE;
    return PALETTE[i];
}

std::string SvgWriter::toString() const
{
    Box box;
    for (const SvgPolyline& s : m_strokes)
        box.add(s);
    for (const std::vector<Shape>* list : {&m_shapes, &m_paths})
        for (const Shape& shape : *list)
            for (const SvgPolyline& s : shape.polylines)
                box.add(s);
    // With nothing usable, a 0..100 square is used so that an empty writer still yields a valid
    // picture.
    if (box.empty()) {
        box.left = box.top = 0;
        box.right = box.bottom = 100;
    }
    // Example: a 200 by 100 box gives size 200, margin 16, font 6.25 and line width 1. The floor
    // of 1 keeps a single point or a flat line from giving a zero size.
    const double size = std::max({box.right - box.left, box.bottom - box.top, 1.0});
    const double margin = size * 0.06 + 4;
    const double font = std::max(size / 32, 2.0);
    const double width = size / 400 + 0.5;
    // The extra font height at the top leaves room for a label above the topmost shape.
    const double viewX = box.left - margin, viewY = box.top - margin - font;
    double viewW = box.right - box.left + 2 * margin;
    const double viewH = box.bottom - box.top + 2 * margin + font;
    // Labels stay inside the picture: a label wider than the picture widens it, and every
    // label is moved left as far as it must (placeLabel).
    for (const std::vector<Shape>* list : {&m_shapes, &m_paths})
        for (const Shape& shape : *list)
            viewW = std::max(viewW, labelWidth(shape.label, font) + font);
    // Shown at most 1000 pixels on its longer side.
    const double scale = 1000 / std::max(viewW, viewH);

    pugi::xml_document doc;
    pugi::xml_node svg = doc.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("width") = number(viewW * scale).c_str();
    svg.append_attribute("height") = number(viewH * scale).c_str();
    svg.append_attribute("viewBox") =
        (number(viewX) + " " + number(viewY) + " " + number(viewW) + " " + number(viewH)).c_str();
    // A title element is written only for a non-empty title.
    if (!m_title.empty())
        svg.append_child("title").text() = m_title.c_str();
    pugi::xml_node background = svg.append_child("rect");
    background.append_attribute("x") = number(viewX).c_str();
    background.append_attribute("y") = number(viewY).c_str();
    background.append_attribute("width") = number(viewW).c_str();
    background.append_attribute("height") = number(viewH).c_str();
    background.append_attribute("fill") = "white";

    pugi::xml_node ink = svg.append_child("g");
    ink.append_attribute("id") = "strokes";
    ink.append_attribute("fill") = "none";
    ink.append_attribute("stroke") = "#c8c8c8";
    ink.append_attribute("stroke-width") = number(width * 2).c_str();
    ink.append_attribute("stroke-linecap") = "round";
    ink.append_attribute("stroke-linejoin") = "round";
    // Strokes without usable points are left out instead of being written as empty polylines.
    for (const SvgPolyline& s : m_strokes) {
        const std::string points = pointList(s);
        if (points.empty())
            continue;
        pugi::xml_node line = ink.append_child("polyline");
        line.append_attribute("points") = points.c_str();
    }

    // A label sits just above the top left of what it names, moved left when it would
    // run past the right edge of the picture.
    struct LabelBox {
        double left, right, baseline;
    };
    // Labels placed so far, shared across shapes and paths, so a path label also avoids shape
    // labels.
    std::vector<LabelBox> placed;
    const auto placeLabel = [&](pugi::xml_node group, const std::string& label, double left, double top,
                                const char* colour) {
        if (label.empty())
            return;
        const double w = labelWidth(label, font);
        // The right edge is clamped first, then the left edge. Since viewW was widened to at least
        // the label width plus one font, both bounds hold together.
        const double x = std::max(viewX + font * 0.5, std::min(left, viewX + viewW - font * 0.5 - w));
        double y = top - font * 0.35;
        // A label that would cover one placed before it goes a line lower, within the picture.
        for (int tries = 0; tries < MAX_LABEL_SHIFTS && y + font < viewY + viewH; ++tries) {
            const bool covers = std::any_of(placed.begin(), placed.end(), [&](const LabelBox& b) {
                // Overlap means the horizontal spans intersect and the baselines are less than one
                // font height apart.
                return x < b.right && b.left < x + w && y - font < b.baseline && b.baseline - font < y;
            });
            if (!covers)
                break;
            y += font * 1.1;
        }
        placed.push_back(LabelBox{x, x + w, y});
        pugi::xml_node text = group.append_child("text");
        text.append_attribute("x") = number(x).c_str();
        text.append_attribute("y") = number(y).c_str();
        text.append_attribute("fill") = colour;
        text.append_attribute("stroke") = "none";
        text.append_attribute("font-family") = "sans-serif";
        text.append_attribute("font-size") = number(font).c_str();
        text.text() = label.c_str();
    };

    pugi::xml_node shapes = svg.append_child("g");
    shapes.append_attribute("id") = "shapes";
    shapes.append_attribute("fill") = "none";
    shapes.append_attribute("stroke-width") = number(width * 1.5).c_str();
    shapes.append_attribute("stroke-linejoin") = "round";
    for (const Shape& shape : m_shapes) {
        const char* colour = paletteColour(shape.colour);
        pugi::xml_node group = shapes.append_child("g");
        group.append_attribute("stroke") = colour;
        // Bounds come only from polylines that produced points, so the label sits at the top left
        // of what is drawn. A shape with nothing drawn gets no label.
        Box bounds;
        for (const SvgPolyline& s : shape.polylines) {
            const std::string points = pointList(s);
            if (points.empty())
                continue;
            bounds.add(s);
            pugi::xml_node line = group.append_child("polyline");
            line.append_attribute("points") = points.c_str();
        }
        if (!bounds.empty())
            placeLabel(group, shape.label, bounds.left, bounds.top, colour);
    }

    // The paths group is emitted only when a path was added.
    if (!m_paths.empty()) {
        pugi::xml_node paths = svg.append_child("g");
        paths.append_attribute("id") = "paths";
        paths.append_attribute("fill") = "none";
        paths.append_attribute("stroke-width") = number(width * 1.5).c_str();
        paths.append_attribute("stroke-linejoin") = "round";
        for (size_t i = 0; i < m_paths.size(); ++i) {
            const Shape& shape = m_paths[i];
            const char* colour = paletteColour(shape.colour);
            pugi::xml_node group = paths.append_child("g");
            group.append_attribute("stroke") = colour;
            // An empty `d` writes no path element, but the label is still placed from the extent.
            if (!m_pathData[i].first.empty()) {
                pugi::xml_node path = group.append_child("path");
                path.append_attribute("d") = m_pathData[i].first.c_str();
                if (!m_pathData[i].second.empty())
                    path.append_attribute("transform") = m_pathData[i].second.c_str();
            }
            Box bounds;
            for (const SvgPolyline& s : shape.polylines)
                bounds.add(s);
            if (!bounds.empty())
                placeLabel(group, shape.label, bounds.left, bounds.top, colour);
        }
    }

    std::ostringstream out;
    doc.save(out, "  ");
    return out.str();
}

void SvgWriter::write(const std::string& path) const
{
    // Truncates any existing file, and binary mode keeps the newlines pugixml writes unchanged.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        throw InkError(path, std::string("cannot write: ") + std::strerror(errno));
    out << toString();
    // Closing flushes the stream, so the second check catches errors that occur only while
    // writing.
    out.close();
    if (!out)
        throw InkError(path, "cannot write");
}

} // namespace Tools
} // namespace Vek
