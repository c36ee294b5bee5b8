/*
 * Defines the stroke constructors; they copy the given points and, when passed, the style.
 */
#include "beautifier/SceneStroke.h"

namespace Vek {
namespace Beautifier {

SceneStroke::SceneStroke() = default;

SceneStroke::SceneStroke(const PointFVector& p) : points(p) {}

SceneStroke::SceneStroke(const PointFVector& p, const SceneStrokeStyle& s) : points(p), style(s) {}

} // namespace Beautifier
} // namespace Vek
