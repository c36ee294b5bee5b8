/*
 * A scene connector that holds its own copy of ConnectorInfo and shows it to host visitors as a
 * SceneObjectConnector and to library stages as itself. Its vertices are the begin point, the bend
 * points and the end point, as built by connectorVertices. Middle points are midpoints of
 * consecutive vertices, and connectorMiddlePointCount decides how many there are. The outline
 * comes from connectorOutline and stays cached by the base until a caller edits getMutableData and
 * invalidates it.
 */
#include "beautifier/SceneObjectConnectorImpl.h"

#include "beautifier/ConnectorOutline.h"
#include "beautifier/Midpoint.h"
#include "beautifier/PolylineOutline.h"
#include "beautifier/SceneObjectImplVisitor.h"
#include "beautifier/SceneObjectVisitor.h"

namespace Vek {
namespace Beautifier {

using Recognition::ConnectorInfo;

SceneObjectConnectorImpl::SceneObjectConnectorImpl(UInt32 id, const ConnectorInfo& connectorInfo,
                                                   const SceneStrokeStyle& style)
    : SceneObjectImpl(id, style), m_connectorInfo(connectorInfo)
{
}

SceneObjectConnectorImpl::~SceneObjectConnectorImpl() = default;

void SceneObjectConnectorImpl::accept(SceneObjectVisitor& visitor)
{
    // The cast picks the host visitor's connector overload.
    visitor.visit(static_cast<SceneObjectConnector&>(*this));
}

void SceneObjectConnectorImpl::accept(SceneObjectImplVisitor& visitor) { visitor.visit(*this); }

const ConnectorInfo& SceneObjectConnectorImpl::getConnectorInfo() const { return m_connectorInfo; }

ConnectorInfo& SceneObjectConnectorImpl::getMutableData() { return m_connectorInfo; }

// The count is at least 2 even with no bends, because the begin and end points are vertices.
size_t SceneObjectConnectorImpl::getVertexCount() const { return m_connectorInfo.getBendPoints().size() + 2; }

PointF SceneObjectConnectorImpl::getVertex(size_t index) const
{
    return pointOrMissing(connectorVertices(m_connectorInfo), index);
}

size_t SceneObjectConnectorImpl::getMiddlePointCount() const { return connectorMiddlePointCount(m_connectorInfo); }

PointF SceneObjectConnectorImpl::getMiddlePoint(size_t index) const
{
    // An index at or past the count returns the infinite point before any vertex list is built.
    if (index >= getMiddlePointCount())
        return PointF::infinitePoint();
    const PointFVector vertices = connectorVertices(m_connectorInfo);
    return midpoint(vertices[index], vertices[index + 1]);
}

void SceneObjectConnectorImpl::buildOutline() { storeOutline(connectorOutline(m_connectorInfo)); }

} // namespace Beautifier
} // namespace Vek
