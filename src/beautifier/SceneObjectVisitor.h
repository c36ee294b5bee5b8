#ifndef VEK_BEAUTIFIER_SCENEOBJECTVISITOR_H
#define VEK_BEAUTIFIER_SCENEOBJECTVISITOR_H

#include "beautifier/SceneObject.h"

namespace Vek {
namespace Beautifier {

// The host's visitor of scene objects (the Java binding subclasses it). The visited
// object stays owned by its scene.
class SceneObjectVisitor {
public:
    virtual ~SceneObjectVisitor();
    virtual void visit(SceneObjectShape& object) = 0;
    virtual void visit(SceneObjectPolyline& object) = 0;
    virtual void visit(SceneObjectPolygon& object) = 0;
    virtual void visit(SceneObjectConnector& object) = 0;
};

} // namespace Beautifier
} // namespace Vek

#endif
