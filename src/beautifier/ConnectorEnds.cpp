/*
 * Maps a ConnectorEnd value onto the begin or end fields of a ConnectorInfo record, so callers can
 * treat both ends with one code path. endNeighbourOf and endLineOf give an end's direction from
 * the nearest bend point or, without bends, from the opposite end.
 */
#include "beautifier/ConnectorEnds.h"

namespace Vek {
namespace Recognition {
namespace Connectors {

PointF endPointOf(const ConnectorInfo& info, ConnectorEnd end)
{
    return end == ConnectorEnd::Begin ? info.getBeginPoint() : info.getEndPoint();
}

int endPointTypeOf(const ConnectorInfo& info, ConnectorEnd end)
{
    return end == ConnectorEnd::Begin ? info.getBeginPointType() : info.getEndPointType();
}

PointF endNeighbourOf(const ConnectorInfo& info, ConnectorEnd end)
{
    const PointFVector bends = info.getBendPoints();
    // Without bend points the connector is one straight span, so each end's neighbour is the other
    // end point and endLineOf spans the whole connector.
    if (bends.empty())
        return end == ConnectorEnd::Begin ? info.getEndPoint() : info.getBeginPoint();
    return end == ConnectorEnd::Begin ? bends.front() : bends.back();
}

LineF endLineOf(const ConnectorInfo& info, ConnectorEnd end)
{
    return LineF(endPointOf(info, end), endNeighbourOf(info, end));
}

// Only the chosen end's type and point change; the other end and the bend points stay as they
// were.
void setEnd(ConnectorInfo& info, ConnectorEnd end, int pointType, const PointF& point)
{
    if (end == ConnectorEnd::Begin) {
        info.setBeginPointType(pointType);
        info.setBeginPoint(point);
    } else {
        info.setEndPointType(pointType);
        info.setEndPoint(point);
    }
}

float beginEndDistance(const ConnectorInfo& info) { return info.getBeginPoint().distanceTo(info.getEndPoint()); }

} // namespace Connectors
} // namespace Recognition
} // namespace Vek
