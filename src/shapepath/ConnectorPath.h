#ifndef VEK_SHAPEPATH_CONNECTORPATH_H
#define VEK_SHAPEPATH_CONNECTORPATH_H

#include "geometry/ConnectorInfo.h"
#include "shapepath/ShapePath.h"

namespace Vek {
namespace Recognition {

// The path of a connector, untidied and at angle 0: straight and elbow connectors as a
// polyline from the begin point through the bend points to the end point (types 41, 42);
// a curved one (43) as one cubic with its two bend points as controls, or without commands
// when it has any other number of bend points. An end's kind is 1 for an open arrow head,
// else 0. A connector of type 0 or an unknown type gives a path without properties.
ShapePath makeConnectorPath(const ConnectorInfo& connector);

} // namespace Recognition
} // namespace Vek

#endif
