#ifndef VEK_BEAUTIFIER_SCENEOBJECT_H
#define VEK_BEAUTIFIER_SCENEOBJECT_H

#include "beautifier/SceneStrokeStyle.h"
#include "geometry/ConnectorInfo.h"
#include "geometry/Point.h"
#include "geometry/ShapeInfo.h"

namespace Vek {
namespace Beautifier {

class SceneObjectVisitor;

// What the host sees of one object of a scene. Objects are made only by the
// scene's add operations and live as long as the scene.
class SceneObject {
public:
    virtual ~SceneObject();
    // Calls exactly one visit overload of the visitor: the one of this object's kind.
    virtual void accept(SceneObjectVisitor& visitor) = 0;
    // A copy of the object's stroke style; changing it does not change the object.
    virtual SceneStrokeStyle getStrokeStyle() const = 0;
};

// A recognized shape.
class SceneObjectShape : public virtual SceneObject {
public:
    ~SceneObjectShape() override;
    // The shape as recognized or beautified; it shares its properties with the
    // ShapeInfo the object was made from.
    virtual const Recognition::ShapeInfo& getShapeInfo() const = 0;
};

// A free open polyline.
class SceneObjectPolyline : public virtual SceneObject {
public:
    ~SceneObjectPolyline() override;
    // The points in drawing order; may be empty.
    virtual const PointFVector& getPoints() const = 0;
};

// A free closed polygon.
class SceneObjectPolygon : public virtual SceneObject {
public:
    ~SceneObjectPolygon() override;
    // The corners in drawing order; the closing side back to the first is implied,
    // the first point is not repeated. May be empty.
    virtual const PointFVector& getPoints() const = 0;
};

// A connector: a straight, elbow or curved line with plain or arrow ends.
class SceneObjectConnector : public virtual SceneObject {
public:
    ~SceneObjectConnector() override;
    // The connector as recognized or beautified: its type, end points and end kinds, and
    // its bend points (the control points of a curved one), in the host's coordinates.
    virtual const Recognition::ConnectorInfo& getConnectorInfo() const = 0;
};

} // namespace Beautifier
} // namespace Vek

#endif
