/*
 * A closed polygon object that owns its point list. The vertices are the points themselves. Middle
 * points and outline sides come from the shared helpers called with CLOSED set, so the side from
 * the last point back to the first is included. Edits go through getMutableData, after which the
 * caller must call invalidateOutline.
 */
#include "beautifier/SceneObjectPolygonImpl.h"

#include <utility>

#include "beautifier/PolylineOutline.h"
#include "beautifier/SceneObjectImplVisitor.h"
#include "beautifier/SceneObjectVisitor.h"

namespace Vek {
namespace Beautifier {

namespace {
// The same flag goes to the count, midpoint and outline calls, so all three agree on including the
// closing side.
const bool CLOSED = true;
}

SceneObjectPolygonImpl::SceneObjectPolygonImpl(UInt32 id, const PointFVector& points, const SceneStrokeStyle& style)
    : SceneObjectImpl(id, style), m_points(points)
{
}

SceneObjectPolygonImpl::~SceneObjectPolygonImpl() = default;

// The cast selects the host visitor's polygon overload.
void SceneObjectPolygonImpl::accept(SceneObjectVisitor& visitor) { visitor.visit(static_cast<SceneObjectPolygon&>(*this)); }

void SceneObjectPolygonImpl::accept(SceneObjectImplVisitor& visitor) { visitor.visit(*this); }

const PointFVector& SceneObjectPolygonImpl::getPoints() const { return m_points; }

PointFVector& SceneObjectPolygonImpl::getMutableData() { return m_points; }

// Every stored point is a vertex anchor, so an empty list gives none.
size_t SceneObjectPolygonImpl::getVertexCount() const { return m_points.size(); }

PointF SceneObjectPolygonImpl::getVertex(size_t index) const { return pointOrMissing(m_points, index); }

size_t SceneObjectPolygonImpl::getMiddlePointCount() const { return sideCount(m_points.size(), CLOSED); }

PointF SceneObjectPolygonImpl::getMiddlePoint(size_t index) const { return sideMidpoint(m_points, index, CLOSED); }

void SceneObjectPolygonImpl::buildOutline()
{
    OutlinePrimitiveVector outline;
    appendSides(m_points, CLOSED, outline);
    storeOutline(std::move(outline));
}

} // namespace Beautifier
} // namespace Vek
