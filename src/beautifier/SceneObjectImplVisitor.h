#ifndef VEK_BEAUTIFIER_SCENEOBJECTIMPLVISITOR_H
#define VEK_BEAUTIFIER_SCENEOBJECTIMPLVISITOR_H

namespace Vek {
namespace Beautifier {

class SceneObjectShapeImpl;
class SceneObjectPolylineImpl;
class SceneObjectPolygonImpl;
class SceneObjectConnectorImpl;

// The library's own visitor of scene objects (the beautifier stages, the downcaster):
// one overload per implementation class.
class SceneObjectImplVisitor {
public:
    virtual ~SceneObjectImplVisitor();
    virtual void visit(SceneObjectShapeImpl& object) = 0;
    virtual void visit(SceneObjectPolylineImpl& object) = 0;
    virtual void visit(SceneObjectPolygonImpl& object) = 0;
    virtual void visit(SceneObjectConnectorImpl& object) = 0;
};

} // namespace Beautifier
} // namespace Vek

#endif
