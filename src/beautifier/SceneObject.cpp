#include "beautifier/SceneObject.h"

namespace Vek {
namespace Beautifier {

// Out of line so that the virtual tables have one home.
SceneObject::~SceneObject() = default;
SceneObjectShape::~SceneObjectShape() = default;
SceneObjectPolyline::~SceneObjectPolyline() = default;
SceneObjectPolygon::~SceneObjectPolygon() = default;
SceneObjectConnector::~SceneObjectConnector() = default;

} // namespace Beautifier
} // namespace Vek
