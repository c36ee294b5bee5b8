/*
 * Keeps the scene's objects as shared pointers inside a privately owned data record, so the header
 * shows no storage. Each add method builds its implementation object with an id from nextId and a
 * style from styleOrDefault, then passes it to append, which stores it and returns the raw
 * pointer.
 */
#include "beautifier/Scene.h"

#include "beautifier/SceneObjectConnectorImpl.h"
#include "beautifier/SceneObjectPolygonImpl.h"
#include "beautifier/SceneObjectPolylineImpl.h"
#include "beautifier/SceneObjectShapeImpl.h"

namespace Vek {
namespace Beautifier {

struct SceneData {
    SceneObjectImplPtrVector objects;
    // The last id handed out; the pre-increment in nextId makes the first id 1 and each later one
    // one higher.
    UInt32 lastId = 0;
};

Scene::Scene() : m_data(new SceneData) {}

Scene::~Scene() = default;

size_t Scene::getChildCount() const { return m_data->objects.size(); }

// at() rather than [] so an index at or past the count throws instead of reading past the vector.
SceneObject* Scene::getChildAtIndex(size_t index) const { return m_data->objects.at(index).get(); }

SceneObject* Scene::addShapeObject(const Recognition::ShapeInfo& shapeInfo, const SceneStrokeStyle* style)
{
    return append(std::make_shared<SceneObjectShapeImpl>(nextId(), shapeInfo, styleOrDefault(style)));
}

SceneObject* Scene::addPolylineObject(const PointFVector& points, const SceneStrokeStyle* style)
{
    return append(std::make_shared<SceneObjectPolylineImpl>(nextId(), points, styleOrDefault(style)));
}

SceneObject* Scene::addPolygonObject(const PointFVector& points, const SceneStrokeStyle* style)
{
    return append(std::make_shared<SceneObjectPolygonImpl>(nextId(), points, styleOrDefault(style)));
}

SceneObject* Scene::addConnectorObject(const Recognition::ConnectorInfo& connectorInfo, const SceneStrokeStyle* style)
{
    return append(std::make_shared<SceneObjectConnectorImpl>(nextId(), connectorInfo, styleOrDefault(style)));
}

const SceneObjectImplPtrVector& Scene::getObjects() const { return m_data->objects; }

SceneObject* Scene::append(const SceneObjectImplPtr& object)
{
    m_data->objects.push_back(object);
    // The raw pointer stays usable because the vector keeps holding the shared pointer.
    return object.get();
}

UInt32 Scene::nextId() { return ++m_data->lastId; }

SceneStrokeStyle Scene::styleOrDefault(const SceneStrokeStyle* style)
{
    // A given style is copied, so the caller's style need not outlive the call; null gives a
    // value-initialized SceneStrokeStyle.
    return style ? *style : SceneStrokeStyle();
}

} // namespace Beautifier
} // namespace Vek
