/*
 * Visitor that turns scene objects toward the axes: shapes through their ShapeInfo's own axis
 * adjustment, polygons through straightenToAxes, while polylines and connectors are left
 * unchanged. An object's outline is invalidated only when its adjustment reports a change.
 */
#include "beautifier/SceneShapeAdjuster.h"

#include "beautifier/AxisStraightening.h"
#include "beautifier/SceneObjectPolygonImpl.h"
#include "beautifier/SceneObjectShapeImpl.h"

namespace Vek {
namespace Beautifier {

using namespace Recognition;

namespace {
// A wave is drawn across its box more freely than other shapes: it is put level within 45°.
const float WAVE_AXIS_TOLERANCE = 0.7853982f;
}

SceneShapeAdjuster::SceneShapeAdjuster(float shapeAngle, float polylineAngle)
    : m_shapeAngle(shapeAngle), m_polylineAngle(polylineAngle)
{
}

SceneShapeAdjuster::~SceneShapeAdjuster() = default;

void SceneShapeAdjuster::visit(SceneObjectShapeImpl& object)
{
    ShapeInfo& shape = object.getMutableData();
    // A wave always uses the fixed π/4 tolerance, whatever shapeAngle the adjuster was built with.
    const float tolerance = shape.getShapeType() == Wave ? WAVE_AXIS_TOLERANCE : m_shapeAngle;
    if (shape.adjustToAxis(tolerance))
        object.invalidateOutline();
}

void SceneShapeAdjuster::visit(SceneObjectPolylineImpl&) {}

void SceneShapeAdjuster::visit(SceneObjectPolygonImpl& object)
{
    // m_polylineAngle is the tolerance for polygon edges, despite its name.
    if (straightenToAxes(object.getMutableData(), m_polylineAngle))
        object.invalidateOutline();
}

void SceneShapeAdjuster::visit(SceneObjectConnectorImpl&) {}

} // namespace Beautifier
} // namespace Vek
