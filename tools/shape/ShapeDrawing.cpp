/*
 * Draws shape recognition results into an SVG: the ink strokes first, then each figure's first
 * candidate as ideal polylines labelled with the figure number and type name. idealPolylines
 * prefers the geometry that generatePoints samples. It falls back to the recognized points when no
 * sampled polyline has a valid point left.
 */
#include "shape/ShapeDrawing.h"

#include <string>

namespace Vek {
namespace Tools {

using namespace Recognition;

namespace {

// Sampling density asked of generatePoints: smooth curves at any size.
const int SAMPLES = 100;

// Invalid points are dropped, so the polyline that comes back may be shorter, or empty.
SvgPolyline toPolyline(const PointFVector& points)
{
    SvgPolyline line;
    line.reserve(points.size());
    for (const PointF& p : points)
        if (p.isValid())
            line.push_back(SvgPoint(p.x, p.y));
    return line;
}

} // namespace

std::vector<SvgPolyline> idealPolylines(const ShapeInfo& shape)
{
    std::vector<SvgPolyline> lines;
    for (const PointFVector& polyline : shape.generatePoints(SAMPLES)) {
        SvgPolyline line = toPolyline(polyline);
        if (!line.empty())
            lines.push_back(line);
    }
    // This fallback draws the recognized points. A closed shape with at least three points gets
    // its first point repeated so the outline joins up.
    if (lines.empty()) {
        SvgPolyline line = toPolyline(shape.getRecognizedPoints());
        if (shape.isClosedShape() && line.size() > 2)
            line.push_back(line.front());
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

void drawRecognition(SvgWriter& svg, const InkDrawing& drawing, const RecognitionResultVector& results)
{
    for (const InkStroke& stroke : drawing.strokes) {
        SvgPolyline line;
        for (const InkPoint& p : stroke)
            line.push_back(SvgPoint(p.x, p.y));
        svg.addStroke(line);
    }
    for (size_t f = 0; f < results.size(); ++f) {
        const ShapeInfoVector& candidates = results[f].getShapeInfos();
        // Figures with no candidates draw nothing, but the numbering still uses f + 1, so labels
        // match the text report.
        if (candidates.empty())
            continue;
        const ShapeInfo& best = candidates.front();
        svg.addShape(idealPolylines(best), std::to_string(f + 1) + " " + ShapeInfo::nameByType(best.getShapeType()),
                     static_cast<int>(f));
    }
}

} // namespace Tools
} // namespace Vek
