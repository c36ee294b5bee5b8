#ifndef VEK_BEAUTIFIER_DOWNCASTERVISITOR_H
#define VEK_BEAUTIFIER_DOWNCASTERVISITOR_H

#include "beautifier/SceneObjectImplVisitor.h"

namespace Vek {
namespace Beautifier {

class SceneObjectImpl;

// Finds out which implementation class an object is: each visit stores its argument in
// the matching pointer; the other three stay null.
class DowncasterVisitor : public SceneObjectImplVisitor {
public:
    DowncasterVisitor();
    ~DowncasterVisitor() override;

    void visit(SceneObjectShapeImpl& object) override;
    void visit(SceneObjectPolylineImpl& object) override;
    void visit(SceneObjectPolygonImpl& object) override;
    void visit(SceneObjectConnectorImpl& object) override;

    SceneObjectShapeImpl* shape;
    SceneObjectPolylineImpl* polyline;
    SceneObjectPolygonImpl* polygon;
    SceneObjectConnectorImpl* connector;
};

// The object as its implementation class; null when it is of another kind or null.
SceneObjectShapeImpl* asShape(SceneObjectImpl* object);
SceneObjectPolylineImpl* asPolyline(SceneObjectImpl* object);
SceneObjectPolygonImpl* asPolygon(SceneObjectImpl* object);
SceneObjectConnectorImpl* asConnector(SceneObjectImpl* object);

} // namespace Beautifier
} // namespace Vek

#endif
