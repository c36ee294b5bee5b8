/*
 * Turns a drawing and the shape recognizer's results into a report, either as indented text or as
 * one JSON line. Both forms begin with the same drawing header: the source, the id and label when
 * they are not empty, and the ppi that effectivePPI gives for the density. Figures and their
 * candidates then follow in the recognizer's order. The text form shows at most TEXT_POINTS points
 * per candidate, while the JSON form writes every point and turns non-finite numbers into null.
 */
#include "shape/RecognitionReport.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "geometry/RecognitionContext.h"
#include "geometry/ShapeInfo.h"

namespace Vek {
namespace Tools {

using namespace Recognition;

namespace {

// Text output lists this many ideal points of a candidate; JSON lists all.
const size_t TEXT_POINTS = 12;

// Joins stroke indexes with single spaces, so {0, 2, 5} gives "0 2 5". An empty list gives "-" so
// that the column is never blank.
std::string strokeList(const SizeTVector& indexes)
{
    std::string out;
    for (size_t i : indexes)
        out += (out.empty() ? "" : " ") + std::to_string(i);
    return out.empty() ? "-" : out;
}

} // namespace

// 48 bytes hold any float printed with one decimal: the largest finite float has 39 integer
// digits, and a sign, the point, one decimal and the terminator add only four more.
std::string coordinate(float v)
{
    char buffer[48];
    std::snprintf(buffer, sizeof(buffer), "%.1f", static_cast<double>(v));
    return buffer;
}

// Non-finite values have no JSON form; the library's missing-point marker is large but finite.
nlohmann::json jsonNumber(float v)
{
    return std::isfinite(v) ? nlohmann::json(static_cast<double>(v)) : nlohmann::json(nullptr);
}

// Ends without a newline, so callers can append their own counts on the same line, as
// printRecognition and printScene do.
void printDrawingHeader(std::ostream& out, const InkDrawing& drawing, float density)
{
    out << drawing.source;
    if (!drawing.id.empty())
        out << " (" << drawing.id << ")";
    out << ": " << drawing.strokes.size() << (drawing.strokes.size() == 1 ? " stroke" : " strokes") << ", "
        << effectivePPI(density) << " ppi";
}

// id and label are left out when empty instead of being written as empty strings.
nlohmann::json drawingJson(const InkDrawing& drawing, float density)
{
    nlohmann::json doc;
    doc["source"] = drawing.source;
    if (!drawing.id.empty())
        doc["id"] = drawing.id;
    if (!drawing.label.empty())
        doc["label"] = drawing.label;
    doc["ppi"] = effectivePPI(density);
    return doc;
}

void printRecognition(std::ostream& out, const InkDrawing& drawing, float density,
                      const RecognitionResultVector& results)
{
    printDrawingHeader(out, drawing, density);
    out << ", " << results.size() << (results.size() == 1 ? " figure" : " figures");
    if (!drawing.label.empty())
        out << ", labelled " << drawing.label;
    out << "\n";
    // Figures are numbered from 1 in the output, while the "strokes" list keeps the recognizer's
    // 0-based stroke indexes.
    for (size_t f = 0; f < results.size(); ++f) {
        const RecognitionResult& r = results[f];
        out << "  figure " << f + 1 << ": strokes " << strokeList(r.getIndexesOfGestures()) << "\n";
        const ShapeInfoVector& candidates = r.getShapeInfos();
        for (size_t c = 0; c < candidates.size(); ++c) {
            const ShapeInfo& s = candidates[c];
            char relevance[32];
            std::snprintf(relevance, sizeof(relevance), "%.3f", static_cast<double>(s.getRelevance()));
            out << "    " << c + 1 << ". " << ShapeInfo::nameByType(s.getShapeType()) << " (" << s.getShapeType()
                << ")  relevance " << relevance << "  points";
            const PointFVector points = s.getRecognizedPoints();
            // With 20 points the line shows the first 12 and then "... (20 points)"; a candidate
            // with no points gets " none" instead.
            for (size_t i = 0; i < points.size() && i < TEXT_POINTS; ++i)
                out << " (" << coordinate(points[i].x) << ", " << coordinate(points[i].y) << ")";
            if (points.size() > TEXT_POINTS)
                out << " ... (" << points.size() << " points)";
            if (points.empty())
                out << " none";
            out << "\n";
        }
    }
}

// Keeps the same order as printRecognition. Relevance and coordinates go through jsonNumber, so a
// non-finite value becomes null and the dump stays valid JSON.
std::string recognitionJson(const InkDrawing& drawing, float density, const RecognitionResultVector& results)
{
    nlohmann::json doc = drawingJson(drawing, density);
    doc["figures"] = nlohmann::json::array();
    for (const RecognitionResult& r : results) {
        nlohmann::json figure;
        figure["strokes"] = r.getIndexesOfGestures();
        figure["candidates"] = nlohmann::json::array();
        for (const ShapeInfo& s : r.getShapeInfos()) {
            nlohmann::json candidate;
            candidate["type"] = ShapeInfo::nameByType(s.getShapeType());
            candidate["number"] = static_cast<int>(s.getShapeType());
            candidate["relevance"] = jsonNumber(s.getRelevance());
            nlohmann::json points = nlohmann::json::array();
            for (const PointF& p : s.getRecognizedPoints())
                points.push_back(nlohmann::json::array({jsonNumber(p.x), jsonNumber(p.y)}));
            candidate["points"] = points;
            figure["candidates"].push_back(candidate);
        }
        doc["figures"].push_back(figure);
    }
    return doc.dump();
}

} // namespace Tools
} // namespace Vek
