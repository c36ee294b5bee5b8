/*
 * An open polyline object that owns its point list. The vertices are the points themselves. Middle
 * points and outline segments come from the shared helpers called with CLOSED cleared, so no side
 * joins the last point back to the first. Edits go through getMutableData, after which the caller
 * must call invalidateOutline.
 */
#include "beautifier/SceneObjectPolylineImpl.h"

#include <utility>

#include "beautifier/PolylineOutline.h"
#include "beautifier/SceneObjectImplVisitor.h"
#include "beautifier/SceneObjectVisitor.h"

namespace Vek {
namespace Beautifier {

namespace {
// The same flag goes to the count, midpoint and outline calls, so none of them adds a side from
// the last point back to the first.
const bool CLOSED = false;
}

SceneObjectPolylineImpl::SceneObjectPolylineImpl(UInt32 id, const PointFVector& points, const SceneStrokeStyle& style)
    : SceneObjectImpl(id, style), m_points(points)
{
}

SceneObjectPolylineImpl::~SceneObjectPolylineImpl() = default;

// The cast selects the host visitor's polyline overload.
void SceneObjectPolylineImpl::accept(SceneObjectVisitor& visitor) { visitor.visit(static_cast<SceneObjectPolyline&>(*this)); }

void SceneObjectPolylineImpl::accept(SceneObjectImplVisitor& visitor) { visitor.visit(*this); }

const PointFVector& SceneObjectPolylineImpl::getPoints() const { return m_points; }

PointFVector& SceneObjectPolylineImpl::getMutableData() { return m_points; }

// Every stored point is a vertex anchor, so an empty list gives none.
size_t SceneObjectPolylineImpl::getVertexCount() const { return m_points.size(); }

PointF SceneObjectPolylineImpl::getVertex(size_t index) const { return pointOrMissing(m_points, index); }

size_t SceneObjectPolylineImpl::getMiddlePointCount() const { return sideCount(m_points.size(), CLOSED); }

PointF SceneObjectPolylineImpl::getMiddlePoint(size_t index) const { return sideMidpoint(m_points, index, CLOSED); }

void SceneObjectPolylineImpl::buildOutline()
{
    OutlinePrimitiveVector outline;
    appendSides(m_points, CLOSED, outline);
    storeOutline(std::move(outline));
}

} // namespace Beautifier
} // namespace Vek
