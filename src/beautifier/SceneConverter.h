#ifndef VEK_BEAUTIFIER_SCENECONVERTER_H
#define VEK_BEAUTIFIER_SCENECONVERTER_H

#include <cstddef>

#include "beautifier/Scene.h"
#include "beautifier/SceneStroke.h"

namespace Vek {
namespace Beautifier {

// Turns scene objects back into ink: one stroke per piece of an object's outline, with a
// copy of the object's style. Arcs and curves give 128 points, segments 5; a piece that
// cannot be drawn (a segment of no length, a piece with a non-finite point) gives a
// stroke without points, so that strokes and pieces stay in step. The scene is only read,
// apart from outlines built on first use.
class SceneConverter {
public:
    // The strokes of the object at `index`; empty for an index at or beyond the count.
    static SceneStrokeVector convert2Strokes(const Scene& scene, size_t index);
    // One entry per object in the scene's order, empty for an object without outline.
    static VectorSceneStrokeVector convert2Strokes(const Scene& scene);
};

} // namespace Beautifier
} // namespace Vek

#endif
