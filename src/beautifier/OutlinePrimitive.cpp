/*
 * Each constructor sets the kind tag and copies its one argument into the matching member, leaving
 * the other two default-constructed.
 */
#include "beautifier/OutlinePrimitive.h"

namespace Vek {
namespace Beautifier {

OutlinePrimitive::OutlinePrimitive(const LineF& line) : m_kind(LINE), m_line(line) {}

OutlinePrimitive::OutlinePrimitive(const OutlineArc& arc) : m_kind(ARC), m_arc(arc) {}

OutlinePrimitive::OutlinePrimitive(const RecognitionAlgorithms::CubicBezier& curve) : m_kind(CURVE), m_curve(curve) {}

} // namespace Beautifier
} // namespace Vek
