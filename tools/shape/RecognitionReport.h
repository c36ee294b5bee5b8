#ifndef VEK_TOOLS_RECOGNITIONREPORT_H
#define VEK_TOOLS_RECOGNITIONREPORT_H

#include <ostream>
#include <string>

#include "geometry/RecognitionResult.h"
#include "ink/InkData.h"

namespace Vek {
namespace Tools {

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
