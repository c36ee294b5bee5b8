#ifndef VEK_BEAUTIFIER_SCENEOBJECTPOLYLINEIMPL_H
#define VEK_BEAUTIFIER_SCENEOBJECTPOLYLINEIMPL_H

#include "beautifier/SceneObjectImpl.h"

namespace Vek {
namespace Beautifier {

// A free open polyline in a scene: its points are its vertices, the midpoints of
// consecutive points its middle points, and its outline one segment per pair.
class SceneObjectPolylineImpl : public SceneObjectImpl, public virtual SceneObjectPolyline {
public:
    SceneObjectPolylineImpl(UInt32 id, const PointFVector& points, const SceneStrokeStyle& style);
    ~SceneObjectPolylineImpl() override;

    void accept(SceneObjectVisitor& visitor) override;
    void accept(SceneObjectImplVisitor& visitor) override;
    const PointFVector& getPoints() const override;

    size_t getVertexCount() const override;
    PointF getVertex(size_t index) const override;
    // n − 1 for n points, 0 for none.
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
