#ifndef VEK_BEAUTIFIER_SCENEOBJECTCONNECTORIMPL_H
#define VEK_BEAUTIFIER_SCENEOBJECTCONNECTORIMPL_H

#include "beautifier/SceneObjectImpl.h"

namespace Vek {
namespace Beautifier {

// A connector in a scene: its vertices are the begin point, the bend points and the end
// point; its outline is the body followed by the arrow heads of its two ends.
class SceneObjectConnectorImpl : public SceneObjectImpl, public virtual SceneObjectConnector {
public:
    SceneObjectConnectorImpl(UInt32 id, const Recognition::ConnectorInfo& connectorInfo, const SceneStrokeStyle& style);
    ~SceneObjectConnectorImpl() override;

    void accept(SceneObjectVisitor& visitor) override;
    void accept(SceneObjectImplVisitor& visitor) override;
    const Recognition::ConnectorInfo& getConnectorInfo() const override;

    // Bend count + 2.
    size_t getVertexCount() const override;
    PointF getVertex(size_t index) const override;
    // Bend count + 1; none for a curved connector.
    size_t getMiddlePointCount() const override;
    PointF getMiddlePoint(size_t index) const override;
    void buildOutline() override;

    // The same connector, for the beautifier; call invalidateOutline after a change.
    virtual Recognition::ConnectorInfo& getMutableData();

private:
    Recognition::ConnectorInfo m_connectorInfo;
};

} // namespace Beautifier
} // namespace Vek

#endif
