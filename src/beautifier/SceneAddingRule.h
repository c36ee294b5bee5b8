#ifndef VEK_BEAUTIFIER_SCENEADDINGRULE_H
#define VEK_BEAUTIFIER_SCENEADDINGRULE_H

#include "beautifier/Scene.h"
#include "beautifier/SceneStrokeStyle.h"
#include "geometry/ShapeInfo.h"

namespace Vek {
namespace Beautifier {

// The two forms of the rule: the shape pass adds everything it can; the closed-shape pass
// leaves lines, angles, brackets, arcs, arrows and the open figures to the later passes.
enum class AddingForm { Full, Restricted };

// Adds to the scene the object the adding rule makes of a recognized shape, with the style
// given (null: the default style): a connector for lines, angles, brackets and arrows, a
// polyline, a polygon, or a shape object. False, and nothing added, where the rule adds
// nothing (Unknown, the open figures in restricted form) or where the shape lacks the
// points its row reads (two for a line, four for an arrow).
bool addRecognizedShape(Scene& scene, const Recognition::ShapeInfo& shape, const SceneStrokeStyle* style,
                        AddingForm form);

} // namespace Beautifier
} // namespace Vek

#endif
