#ifndef VEK_BEAUTIFIER_SCENECONNECTORALIGNER_H
#define VEK_BEAUTIFIER_SCENECONNECTORALIGNER_H

#include "beautifier/AxisStraightening.h"
#include "beautifier/SceneObjectImplVisitor.h"

namespace Vek {
namespace Beautifier {

// Straightens the nearly axis-parallel edges of polylines and connectors (a connector's
// list begin, bend points, end). Shapes and polygons are left to SceneShapeAdjuster.
// This is the variant without linking; the linker straightens with its linked ends held.
class SceneConnectorAligner : public SceneObjectImplVisitor {
public:
    // Tolerance in radians.
    explicit SceneConnectorAligner(float polylineAngle);
    ~SceneConnectorAligner() override;

    void visit(SceneObjectShapeImpl& object) override;
    void visit(SceneObjectPolylineImpl& object) override;
    void visit(SceneObjectPolygonImpl& object) override;
    void visit(SceneObjectConnectorImpl& object) override;

    // The straightening of one object, with the ends to hold; false (nothing changed)
    // when it has fewer than two points.
    static bool straighten(SceneObjectPolylineImpl& object, float tolerance, EndExtension extension);
    static bool straighten(SceneObjectConnectorImpl& object, float tolerance, EndExtension extension);

private:
    float m_polylineAngle;
};

} // namespace Beautifier
} // namespace Vek

#endif
