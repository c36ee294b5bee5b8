#ifndef VEK_BEAUTIFIER_SCENEOBJECTSHAPEIMPL_H
#define VEK_BEAUTIFIER_SCENEOBJECTSHAPEIMPL_H

#include "beautifier/SceneObjectImpl.h"

namespace Vek {
namespace Beautifier {

// A recognized shape in a scene. Its ShapeInfo is a copy of the one given and so
// shares that one's properties: the beautifier's edits show in the caller's copy.
// Anchors and outline follow the shape type's rules over the recognized points; a
// shape with fewer points than its type's rules read has neither.
class SceneObjectShapeImpl : public SceneObjectImpl, public virtual SceneObjectShape {
public:
    SceneObjectShapeImpl(UInt32 id, const Recognition::ShapeInfo& shapeInfo, const SceneStrokeStyle& style);
    ~SceneObjectShapeImpl() override;

    void accept(SceneObjectVisitor& visitor) override;
    void accept(SceneObjectImplVisitor& visitor) override;
    const Recognition::ShapeInfo& getShapeInfo() const override;

    size_t getVertexCount() const override;
    PointF getVertex(size_t index) const override;
    size_t getMiddlePointCount() const override;
    PointF getMiddlePoint(size_t index) const override;
    void buildOutline() override;

    // The same ShapeInfo, for the beautifier; call invalidateOutline after a change.
    virtual Recognition::ShapeInfo& getMutableData();

private:
    const PointFVector& points() const;

    Recognition::ShapeInfo m_shapeInfo;
};

} // namespace Beautifier
} // namespace Vek

#endif
