#ifndef VEK_BEAUTIFIER_CONNECTORENDS_H
#define VEK_BEAUTIFIER_CONNECTORENDS_H

#include "geometry/ConnectorInfo.h"
#include "geometry/Line.h"
#include "geometry/Point.h"

namespace Vek {
namespace Recognition {
namespace Connectors {

// The two ends of a connector, in the order the recognizer treats them.
enum class ConnectorEnd { Begin, End };

const ConnectorEnd BOTH_ENDS[2] = {ConnectorEnd::Begin, ConnectorEnd::End};

// The end's point (begin or end point of the record).
PointF endPointOf(const ConnectorInfo& info, ConnectorEnd end);
// The end's point type: 0 plain, 1 open head, 2 closed head.
int endPointTypeOf(const ConnectorInfo& info, ConnectorEnd end);
// The point next to the end along the connector: the first bend point for the begin, the
// last for the end, the other end point when there are no bend points.
PointF endNeighbourOf(const ConnectorInfo& info, ConnectorEnd end);
// The end line: from the end's point to its neighbour.
LineF endLineOf(const ConnectorInfo& info, ConnectorEnd end);
// Writes the end's point type and point.
void setEnd(ConnectorInfo& info, ConnectorEnd end, int pointType, const PointF& point);

// Distance between the begin and the end point, in input units.
float beginEndDistance(const ConnectorInfo& info);

} // namespace Connectors
} // namespace Recognition
} // namespace Vek

#endif
