/*
 * Keeps a connector's fields in a ConnectorInfoData that each object allocates and owns alone.
 * Copying builds a fresh block and assignment copies fields across, so two objects never share
 * state. The shorter constructors delegate to the full one and make straight connectors with no
 * bend points; the default one has type 0.
 */
#include "geometry/ConnectorInfo.h"

namespace Vek {
namespace Recognition {

struct ConnectorInfoData {
    int connectorType = 0;
    PointF beginPoint;
    PointF endPoint;
    int beginPointType = 0;
    int endPointType = 0;
    PointFVector bendPoints;
};

ConnectorInfo::ConnectorInfo() : m_data(new ConnectorInfoData) {}

// Both ends get end type 0.
ConnectorInfo::ConnectorInfo(const PointF& begin, const PointF& end) : ConnectorInfo(begin, end, 0, 0) {}

// Ends given this way always make a straight connector, even when begin and end coincide.
ConnectorInfo::ConnectorInfo(const PointF& begin, const PointF& end, int beginPointType, int endPointType)
    : ConnectorInfo(CONNECTOR_STRAIGHT, begin, end, beginPointType, endPointType, PointFVector())
{
}

ConnectorInfo::ConnectorInfo(int connectorType, const PointF& begin, const PointF& end, int beginPointType,
                             int endPointType, const PointFVector& bendPoints)
    : m_data(new ConnectorInfoData)
{
    m_data->connectorType = connectorType;
    m_data->beginPoint = begin;
    m_data->endPoint = end;
    m_data->beginPointType = beginPointType;
    m_data->endPointType = endPointType;
    m_data->bendPoints = bendPoints;
}

ConnectorInfo::ConnectorInfo(const ConnectorInfo& other) : m_data(new ConnectorInfoData(*other.m_data)) {}

ConnectorInfo& ConnectorInfo::operator=(const ConnectorInfo& other)
{
    // Self-assignment is skipped; otherwise the existing data block is kept and overwritten field
    // by field.
    if (this != &other)
        *m_data = *other.m_data;
    return *this;
}

ConnectorInfo::~ConnectorInfo() = default;

int ConnectorInfo::getConnectorType() const { return m_data->connectorType; }
PointF ConnectorInfo::getBeginPoint() const { return m_data->beginPoint; }
void ConnectorInfo::setBeginPoint(const PointF& p) { m_data->beginPoint = p; }
PointF ConnectorInfo::getEndPoint() const { return m_data->endPoint; }
void ConnectorInfo::setEndPoint(const PointF& p) { m_data->endPoint = p; }
int ConnectorInfo::getBeginPointType() const { return m_data->beginPointType; }
void ConnectorInfo::setBeginPointType(int type) { m_data->beginPointType = type; }
int ConnectorInfo::getEndPointType() const { return m_data->endPointType; }
void ConnectorInfo::setEndPointType(int type) { m_data->endPointType = type; }
// Returns a copy, so edits to it change the connector only once passed to setBendPoints.
PointFVector ConnectorInfo::getBendPoints() const { return m_data->bendPoints; }
void ConnectorInfo::setBendPoints(const PointFVector& points) { m_data->bendPoints = points; }

void ConnectorInfo::removeBendPoint(size_t index)
{
    // With 3 bend points, index 3 or more leaves the list as it is.
    if (index < m_data->bendPoints.size())
        m_data->bendPoints.erase(m_data->bendPoints.begin() + static_cast<std::ptrdiff_t>(index));
}

} // namespace Recognition
} // namespace Vek
