#include "shapepath/ConnectorPath.h"

#include "shapepath/ShapePathType.h"

namespace Vek {
namespace Recognition {

namespace {

// Only an open head is drawn by the host; a closed one is drawn as a plain end.
int pathEndKind(int connectorEndKind)
{
    return connectorEndKind == ConnectorInfo::END_OPEN_ARROW ? ConnectorInfo::END_OPEN_ARROW : ConnectorInfo::END_PLAIN;
}

PathSegmentVector polylineThrough(const ConnectorInfo& c)
{
    PathSegmentVector segments;
    segments.push_back(PathSegment(PathSegment::TYPE_MOVETO, c.getBeginPoint().x, c.getBeginPoint().y));
    for (const PointF& p : c.getBendPoints())
        segments.push_back(PathSegment(PathSegment::TYPE_LINETO, p.x, p.y));
    segments.push_back(PathSegment(PathSegment::TYPE_LINETO, c.getEndPoint().x, c.getEndPoint().y));
    return segments;
}

PathSegmentVector curveThrough(const ConnectorInfo& c)
{
    const PointFVector bends = c.getBendPoints();
    // A curved connector's two controls; any other count is not a curve this path can draw.
    const size_t CURVE_CONTROLS = 2;
    if (bends.size() != CURVE_CONTROLS)
        return {};
    const PointF b = c.getBeginPoint(), e = c.getEndPoint();
    return {PathSegment(PathSegment::TYPE_MOVETO, b.x, b.y),
            PathSegment(PathSegment::TYPE_CUBICTO, bends[0].x, bends[0].y, bends[1].x, bends[1].y, e.x, e.y)};
}

} // namespace

ShapePath makeConnectorPath(const ConnectorInfo& connector)
{
    PathSegmentVector segments;
    int type = PATH_UNKNOWN;
    switch (connector.getConnectorType()) {
    case ConnectorInfo::CONNECTOR_STRAIGHT:
        type = PATH_CONNECTOR_STRAIGHT;
        segments = polylineThrough(connector);
        break;
    case ConnectorInfo::CONNECTOR_ELBOW:
        type = PATH_CONNECTOR_ELBOW;
        segments = polylineThrough(connector);
        break;
    case ConnectorInfo::CONNECTOR_CURVED:
        type = PATH_CONNECTOR_CURVED;
        segments = curveThrough(connector);
        break;
    default:
        return ShapePath();
    }
    return ShapePath(type, segments, pathEndKind(connector.getBeginPointType()),
                     pathEndKind(connector.getEndPointType()));
}

} // namespace Recognition
} // namespace Vek
