/*
 * Visits scene objects and snaps the nearly axis-parallel edges of polylines and connectors to the
 * axes, within the angle given at construction; shapes and polygons are passed over. A polyline's
 * points are edited in place. A connector's begin, bend and end points are gathered into one list,
 * straightened, and written back into its data. After any change the cached outline is dropped, so
 * the next getOutline rebuilds it from the new points.
 */
#include "beautifier/SceneConnectorAligner.h"

#include "beautifier/ConnectorOutline.h"
#include "beautifier/SceneObjectConnectorImpl.h"
#include "beautifier/SceneObjectPolylineImpl.h"

namespace Vek {
namespace Beautifier {

SceneConnectorAligner::SceneConnectorAligner(float polylineAngle) : m_polylineAngle(polylineAngle) {}

SceneConnectorAligner::~SceneConnectorAligner() = default;

void SceneConnectorAligner::visit(SceneObjectShapeImpl&) {}

void SceneConnectorAligner::visit(SceneObjectPolylineImpl& object)
{
    // The visitor passes a default-constructed EndExtension; callers that need other ends use the
    // static straighten directly.
    straighten(object, m_polylineAngle, EndExtension());
}

void SceneConnectorAligner::visit(SceneObjectPolygonImpl&) {}

void SceneConnectorAligner::visit(SceneObjectConnectorImpl& object)
{
    straighten(object, m_polylineAngle, EndExtension());
}

bool SceneConnectorAligner::straighten(SceneObjectPolylineImpl& object, float tolerance, EndExtension extension)
{
    if (!straightenToAxes(object.getMutableData(), tolerance, extension))
        return false;
    object.invalidateOutline();
    return true;
}

bool SceneConnectorAligner::straighten(SceneObjectConnectorImpl& object, float tolerance, EndExtension extension)
{
    PointFVector vertices = connectorVertices(object.getConnectorInfo());
    // The connector's data is touched only on success: when straightenToAxes returns false, the
    // copy is discarded and the outline cache is kept.
    if (!straightenToAxes(vertices, tolerance, extension))
        return false;
    // Writing back must be followed by invalidateOutline, or getOutline would keep returning the
    // old geometry.
    setConnectorVertices(object.getMutableData(), vertices);
    object.invalidateOutline();
    return true;
}

} // namespace Beautifier
} // namespace Vek
