#ifndef VEK_BEAUTIFIER_SCENEOBJECTPOLYGONIMPL_H
#define VEK_BEAUTIFIER_SCENEOBJECTPOLYGONIMPL_H

#include "beautifier/SceneObjectImpl.h"

namespace Vek {
namespace Beautifier {

// A free closed polygon in a scene: its points are its vertices, the midpoints of its
// sides (the closing one last) its middle points, and its outline one segment per side.
class SceneObjectPolygonImpl : public SceneObjectImpl, public virtual SceneObjectPolygon {
public:
    SceneObjectPolygonImpl(UInt32 id, const PointFVector& points, const SceneStrokeStyle& style);
    ~SceneObjectPolygonImpl() override;

    void accept(SceneObjectVisitor& visitor) override;
    void accept(SceneObjectImplVisitor& visitor) override;
    const PointFVector& getPoints() const override;

    size_t getVertexCount() const override;
    PointF getVertex(size_t index) const override;
    // n for n points.
    size_t getMiddlePointCount() const override;
    PointF getMiddlePoint(size_t index) const override;
    void buildOutline() override;

    // The same points, for the beautifier; call invalidateOutline after a change.
    virtual PointFVector& getMutableData();

private:
    PointFVector m_points;
};

} // namespace Beautifier
} // namespace Vek

#endif
