#ifndef VEK_TOOLS_RECOGNITIONREPORT_H
#define VEK_TOOLS_RECOGNITIONREPORT_H

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "geometry/RecognitionResult.h"
#include "ink/InkData.h"

namespace Vek {
namespace Tools {

// A coordinate as the text reports print it: one decimal.
std::string coordinate(float v);
// A number for JSON; null for a non-finite one, which JSON cannot hold.
nlohmann::json jsonNumber(float v);
// "file (id): N strokes, P ppi", the first line of a drawing's report.
void printDrawingHeader(std::ostream& out, const InkDrawing& drawing, float density);
// {"source", "id", "label", "ppi"}: the members every JSON report of a drawing starts with.
nlohmann::json drawingJson(const InkDrawing& drawing, float density);

// Per figure: its stroke indexes and its candidates (type name and number, relevance,
// ideal points), figures numbered from 1 in the recognizer's order.
void printRecognition(std::ostream& out, const InkDrawing& drawing, float density,
                      const Recognition::RecognitionResultVector& results);

// The same as one line of JSON: {"source", "id", "label", "ppi", "figures": [{"strokes",
// "candidates": [{"type", "number", "relevance", "points"}]}]}.
std::string recognitionJson(const InkDrawing& drawing, float density,
                            const Recognition::RecognitionResultVector& results);

} // namespace Tools
} // namespace Vek

#endif
