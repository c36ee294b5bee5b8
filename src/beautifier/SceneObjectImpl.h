#ifndef VEK_BEAUTIFIER_SCENEOBJECTIMPL_H
#define VEK_BEAUTIFIER_SCENEOBJECTIMPL_H

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "beautifier/OutlinePrimitive.h"
#include "beautifier/SceneObject.h"
#include "geometry/Types.h"

namespace Vek {
namespace Beautifier {

class SceneObjectImplVisitor;
class SceneObjectImpl;

typedef std::shared_ptr<SceneObjectImpl> SceneObjectImplPtr;
typedef std::weak_ptr<SceneObjectImpl> SceneObjectImplWeakPtr;
typedef std::vector<SceneObjectImplWeakPtr> SceneObjectImplWeakPtrVector;

// The library's side of a scene object: its style, the links of fitted shapes, its
// anchors and its cached outline. The beautifier stages work on it through
// SceneObjectImplVisitor.
class SceneObjectImpl : public virtual SceneObject, public std::enable_shared_from_this<SceneObjectImpl> {
public:
    SceneObjectImpl(UInt32 id, const SceneStrokeStyle& style);
    ~SceneObjectImpl() override;
    SceneObjectImpl(const SceneObjectImpl&) = delete;
    SceneObjectImpl& operator=(const SceneObjectImpl&) = delete;

    // The base does nothing; each kind calls its own visit overload.
    void accept(SceneObjectVisitor& visitor) override;
    SceneStrokeStyle getStrokeStyle() const override;

    // Calls the visitor's overload for this object's class.
    virtual void accept(SceneObjectImplVisitor& visitor) = 0;

    // Number of vertex anchor points; 0 when the object's data gives none.
    virtual size_t getVertexCount() const = 0;
    // Vertex anchor point `index`; the infinite point for an index at or beyond the count.
    virtual PointF getVertex(size_t index) const = 0;
    // Number of middle anchor points; 0 when the object's data gives none.
    virtual size_t getMiddlePointCount() const = 0;
    // Middle anchor point `index`; the infinite point for an index at or beyond the count.
    virtual PointF getMiddlePoint(size_t index) const = 0;
    // Computes the outline from the object's current data and stores it in the cache.
    virtual void buildOutline() = 0;

    // The outline in drawing order, built first when the cache is empty. An object
    // whose data gives no outline has an empty one.
    const OutlinePrimitiveVector& getOutline();
    // Forgets the cached outline; every change of the object's geometry calls it.
    void invalidateOutline();

    // The shape this object was fitted into; empty unless circumscribing set it.
    const SceneObjectImplWeakPtr& getParent() const { return m_parent; }
    // The shapes fitted into this one, in the order they were fitted.
    const SceneObjectImplWeakPtrVector& getChildren() const { return m_children; }
    // Sequence number given by the scene, from 1.
    UInt32 getId() const { return m_id; }

    // Links of fitted shapes, for the circumscribing stage only. They are weak, so
    // they never keep an object alive.
    void setParent(const SceneObjectImplWeakPtr& parent) { m_parent = parent; }
    void addChild(const SceneObjectImplWeakPtr& child) { m_children.push_back(child); }
    void setChildren(const SceneObjectImplWeakPtrVector& children) { m_children = children; }

protected:
    // For buildOutline: replaces the cached outline.
    void storeOutline(OutlinePrimitiveVector outline) { m_outline = std::move(outline); }

private:
    SceneStrokeStyle m_style;
    SceneObjectImplWeakPtr m_parent;
    SceneObjectImplWeakPtrVector m_children;
    OutlinePrimitiveVector m_outline;
    UInt32 m_id;
};

} // namespace Beautifier
} // namespace Vek

#endif
