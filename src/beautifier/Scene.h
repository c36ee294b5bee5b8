#ifndef VEK_BEAUTIFIER_SCENE_H
#define VEK_BEAUTIFIER_SCENE_H

#include <cstddef>
#include <memory>
#include <vector>

#include "beautifier/SceneObjectImpl.h"
#include "beautifier/SceneStrokeStyle.h"
#include "geometry/ConnectorInfo.h"
#include "geometry/Point.h"
#include "geometry/ShapeInfo.h"

namespace Vek {
namespace Beautifier {

struct SceneData;

typedef std::vector<SceneObjectImplPtr> SceneObjectImplPtrVector;

// An ordered list of scene objects: recognized shapes, free polylines and polygons and
// connectors, each with the style of the ink it came from. The scene owns its objects;
// the pointers it hands out stay valid until it is destroyed.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Number of objects, in insertion order.
    size_t getChildCount() const;
    // The object at `index`; throws std::out_of_range for an index at or beyond the count.
    SceneObject* getChildAtIndex(size_t index) const;

    // Each add makes an object from a copy of the data with the next id (the first object
    // gets 1), copies the style when one is given (else width, colour and pen are 0),
    // appends it and returns it. A shape object's ShapeInfo shares the caller's properties.
    SceneObject* addShapeObject(const Recognition::ShapeInfo& shapeInfo, const SceneStrokeStyle* style = nullptr);
    SceneObject* addPolylineObject(const PointFVector& points, const SceneStrokeStyle* style = nullptr);
    SceneObject* addPolygonObject(const PointFVector& points, const SceneStrokeStyle* style = nullptr);
    SceneObject* addConnectorObject(const Recognition::ConnectorInfo& connectorInfo,
                                    const SceneStrokeStyle* style = nullptr);

    // The objects themselves, for the library's own stages.
    const SceneObjectImplPtrVector& getObjects() const;

private:
    SceneObject* append(const SceneObjectImplPtr& object);
    UInt32 nextId();
    static SceneStrokeStyle styleOrDefault(const SceneStrokeStyle* style);

    std::unique_ptr<SceneData> m_data;
};

} // namespace Beautifier
} // namespace Vek

#endif
