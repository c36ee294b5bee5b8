#ifndef VEK_BEAUTIFIER_SCENESTROKE_H
#define VEK_BEAUTIFIER_SCENESTROKE_H

#include <vector>

#include "beautifier/SceneStrokeStyle.h"
#include "geometry/Point.h"

namespace Vek {
namespace Beautifier {

// One stroke of ink with its look: an input stroke of a scene, or a stroke the
// converter makes from an object's outline.
struct SceneStroke {
    PointFVector points;     // in the host's coordinates, in drawing order
    SceneStrokeStyle style;  // a copy, never shared

    // No points, default style.
    SceneStroke();
    // The points with the default style.
    explicit SceneStroke(const PointFVector& points);
    // The points with a copy of the style.
    SceneStroke(const PointFVector& points, const SceneStrokeStyle& style);
};

typedef std::vector<SceneStroke> SceneStrokeVector;
typedef std::vector<SceneStrokeVector> VectorSceneStrokeVector;

} // namespace Beautifier
} // namespace Vek

#endif
