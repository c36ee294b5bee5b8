/*
 * Finds an object's implementation class by visiting it: a fresh visitor is passed to the object's
 * accept, and whichever visit runs records the object in its matching pointer. Each as-function
 * reads one of those pointers, so it is null for objects of another kind.
 */
#include "beautifier/DowncasterVisitor.h"

#include "beautifier/SceneObjectImpl.h"

namespace Vek {
namespace Beautifier {

// All four start null, so every kind that is not visited reads as null.
DowncasterVisitor::DowncasterVisitor() : shape(nullptr), polyline(nullptr), polygon(nullptr), connector(nullptr) {}

DowncasterVisitor::~DowncasterVisitor() = default;

void DowncasterVisitor::visit(SceneObjectShapeImpl& object) { shape = &object; }
void DowncasterVisitor::visit(SceneObjectPolylineImpl& object) { polyline = &object; }
void DowncasterVisitor::visit(SceneObjectPolygonImpl& object) { polygon = &object; }
void DowncasterVisitor::visit(SceneObjectConnectorImpl& object) { connector = &object; }

namespace {

DowncasterVisitor downcast(SceneObjectImpl* object)
{
    DowncasterVisitor visitor;
    // A null object is skipped, leaving every pointer null.
    if (object)
        object->accept(visitor);
    return visitor;
}

} // namespace

// Each call uses its own visitor, so no state carries over between calls.
SceneObjectShapeImpl* asShape(SceneObjectImpl* object) { return downcast(object).shape; }
SceneObjectPolylineImpl* asPolyline(SceneObjectImpl* object) { return downcast(object).polyline; }
SceneObjectPolygonImpl* asPolygon(SceneObjectImpl* object) { return downcast(object).polygon; }
SceneObjectConnectorImpl* asConnector(SceneObjectImpl* object) { return downcast(object).connector; }

} // namespace Beautifier
} // namespace Vek
