#include "beautifier/SceneAddingRule.h"

#include "geometry/ConnectorInfo.h"

namespace Vek {
namespace Beautifier {

using Recognition::ConnectorInfo;
using Recognition::ShapeInfo;

namespace {

// A straight or elbow connector (`type`) through the recognized points: begin and end the first and
// the last, the points between as bends; false without two points.
bool addPolylineConnector(Scene& scene, const PointFVector& points, int type, const SceneStrokeStyle* style)
{
    if (points.size() < 2)
        return false;
    const PointFVector bends(points.begin() + 1, points.end() - 1);
    scene.addConnectorObject(ConnectorInfo(type, points.front(), points.back(), ConnectorInfo::END_PLAIN,
                                           ConnectorInfo::END_PLAIN, bends),
                             style);
    return true;
}

// A straight connector from the tip P[0] to P[3] (the tail of an arrow, the second tip of a
// double arrow) with a head at the tip, and at P[3] too when `doubleHeaded`.
bool addArrowConnector(Scene& scene, const PointFVector& points, bool doubleHeaded, const SceneStrokeStyle* style)
{
    if (points.size() < 4)
        return false;
    scene.addConnectorObject(ConnectorInfo(ConnectorInfo::CONNECTOR_STRAIGHT, points[0], points[3],
                                           ConnectorInfo::END_OPEN_ARROW,
                                           doubleHeaded ? ConnectorInfo::END_OPEN_ARROW : ConnectorInfo::END_PLAIN,
                                           PointFVector()),
                             style);
    return true;
}

// The rows that add nothing in the restricted form.
bool isLeftToLaterPasses(Recognition::ShapeType type)
{
    switch (type) {
    case Recognition::Line:
    case Recognition::Angle:
    case Recognition::LeftSquareBracket:
    case Recognition::Arc:
    case Recognition::Elliptic_Arc:
    case Recognition::Arrow:
    case Recognition::DoubleArrow:
    case Recognition::Radical:
    case Recognition::Sigma:
        return true;
    default:
        return false;
    }
}

} // namespace

bool addRecognizedShape(Scene& scene, const ShapeInfo& shape, const SceneStrokeStyle* style, AddingForm form)
{
    const Recognition::ShapeType type = shape.getShapeType();
    if (type == Recognition::Unknown || (form == AddingForm::Restricted && isLeftToLaterPasses(type)))
        return false;
    const PointFVector points = shape.getRecognizedPoints();
    switch (type) {
    case Recognition::Line:
        return addPolylineConnector(scene, points, ConnectorInfo::CONNECTOR_STRAIGHT, style);
    case Recognition::Angle:
    case Recognition::LeftSquareBracket:
        return addPolylineConnector(scene, points, ConnectorInfo::CONNECTOR_ELBOW, style);
    case Recognition::Arrow:
        return addArrowConnector(scene, points, false, style);
    case Recognition::DoubleArrow:
        return addArrowConnector(scene, points, true, style);
    case Recognition::Radical:
    case Recognition::Sigma:
    case Recognition::Polyline:
        scene.addPolylineObject(points, style);
        return true;
    case Recognition::Polygon:
        scene.addPolygonObject(points, style);
        return true;
    default:
        // Arc, Elliptic_Arc and every closed or composite shape.
        scene.addShapeObject(shape, style);
        return true;
    }
}

} // namespace Beautifier
} // namespace Vek
