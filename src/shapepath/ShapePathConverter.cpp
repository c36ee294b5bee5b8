/*
 * Visits one scene object and stores the path that fits its kind. A shape goes through the builder
 * registry, a connector through makeConnectorPath, and polylines and polygons get a default path.
 */
#include "shapepath/ShapePathConverter.h"

#include "shapepath/ConnectorPath.h"
#include "shapepath/ShapePathBuilderRegistry.h"

namespace Vek {
namespace Recognition {

void ShapePathConverter::visit(Beautifier::SceneObjectShape& object) { m_path = buildShapePath(object.getShapeInfo()); }

void ShapePathConverter::visit(Beautifier::SceneObjectPolyline&) { m_path = ShapePath(); }

void ShapePathConverter::visit(Beautifier::SceneObjectPolygon&) { m_path = ShapePath(); }

void ShapePathConverter::visit(Beautifier::SceneObjectConnector& object)
{
    m_path = makeConnectorPath(object.getConnectorInfo());
}

ShapePath convertToShapePath(Beautifier::SceneObject& object)
{
    // A fresh converter is made for each call, so no path from an earlier object carries over.
    ShapePathConverter converter;
    object.accept(converter);
    return converter.getPath();
}

} // namespace Recognition
} // namespace Vek
