#ifndef VEK_TOOLS_SCENEREPORT_H
#define VEK_TOOLS_SCENEREPORT_H

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "beautifier/Scene.h"
#include "ink/InkData.h"

namespace Vek {
namespace Tools {

// The kind of a scene object: "shape", "polyline", "polygon" or "connector".
std::string sceneObjectKind(Beautifier::SceneObject& object);
// "Rect" for a shape, "Straight" (the connector type) for a connector, "" otherwise.
std::string sceneObjectTypeName(Beautifier::SceneObject& object);

// One line for the drawing, then one per object in scene order: id, kind, style and
// geometry. `density` as used (0: the library's default).
void printScene(std::ostream& out, const InkDrawing& drawing, float density, const Beautifier::Scene& scene);

// The same as one JSON object, the objects under "objects".
nlohmann::json sceneJson(const InkDrawing& drawing, float density, const Beautifier::Scene& scene);

} // namespace Tools
} // namespace Vek

#endif
