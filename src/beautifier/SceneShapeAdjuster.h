#ifndef VEK_BEAUTIFIER_SCENESHAPEADJUSTER_H
#define VEK_BEAUTIFIER_SCENESHAPEADJUSTER_H

#include "beautifier/SceneObjectImplVisitor.h"

namespace Vek {
namespace Beautifier {

// Turns shapes that lie nearly along the axes onto them and straightens the nearly
// axis-parallel edges of polygons. Polylines and connectors are left to
// SceneConnectorAligner.
class SceneShapeAdjuster : public SceneObjectImplVisitor {
public:
    // Tolerances in radians: `shapeAngle` for shapes (a Wave uses π/4), `polylineAngle`
    // for the edges of polygons.
    SceneShapeAdjuster(float shapeAngle, float polylineAngle);
    ~SceneShapeAdjuster() override;

    void visit(SceneObjectShapeImpl& object) override;
    void visit(SceneObjectPolylineImpl& object) override;
    void visit(SceneObjectPolygonImpl& object) override;
    void visit(SceneObjectConnectorImpl& object) override;

private:
    float m_shapeAngle;
    float m_polylineAngle;
};

} // namespace Beautifier
} // namespace Vek

#endif
