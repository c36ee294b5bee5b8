/*
 * A recognized-shape object whose anchors and outline are all computed from its shape type and the
 * recognized point list held in its ShapeInfo's properties. The ShapeInfo copy shares its
 * properties with the caller's, so edits through getMutableData reach both; after such edits,
 * invalidateOutline must be called. Every anchor and outline call goes through points(), which
 * falls back to an empty list when the shape has no properties.
 */
#include "beautifier/SceneObjectShapeImpl.h"

#include "beautifier/SceneObjectImplVisitor.h"
#include "beautifier/SceneObjectVisitor.h"
#include "beautifier/ShapeAnchors.h"
#include "beautifier/ShapeOutlines.h"

namespace Vek {
namespace Beautifier {

using Recognition::ShapeInfo;

SceneObjectShapeImpl::SceneObjectShapeImpl(UInt32 id, const ShapeInfo& shapeInfo, const SceneStrokeStyle& style)
    : SceneObjectImpl(id, style), m_shapeInfo(shapeInfo)
{
}

SceneObjectShapeImpl::~SceneObjectShapeImpl() = default;

void SceneObjectShapeImpl::accept(SceneObjectVisitor& visitor) { visitor.visit(static_cast<SceneObjectShape&>(*this)); }

void SceneObjectShapeImpl::accept(SceneObjectImplVisitor& visitor) { visitor.visit(*this); }

const ShapeInfo& SceneObjectShapeImpl::getShapeInfo() const { return m_shapeInfo; }

ShapeInfo& SceneObjectShapeImpl::getMutableData() { return m_shapeInfo; }

const PointFVector& SceneObjectShapeImpl::points() const
{
    // The recognized points are the properties' own list, read in place; a shape type
    // without properties has none.
    const Recognition::ShapePropertiesPtr properties = m_shapeInfo.getProperties();
    // A function-local static empty list gives a reference that outlives the call, which a
    // temporary could not.
    static const PointFVector NO_POINTS;
    return properties ? properties->getPointsByRef() : NO_POINTS;
}

size_t SceneObjectShapeImpl::getVertexCount() const { return shapeVertexCount(m_shapeInfo.getShapeType(), points()); }

PointF SceneObjectShapeImpl::getVertex(size_t index) const
{
    return shapeVertex(m_shapeInfo.getShapeType(), points(), index);
}

size_t SceneObjectShapeImpl::getMiddlePointCount() const
{
    return shapeMiddlePointCount(m_shapeInfo.getShapeType(), points());
}

PointF SceneObjectShapeImpl::getMiddlePoint(size_t index) const
{
    return shapeMiddlePoint(m_shapeInfo.getShapeType(), points(), index);
}

// The outline is rebuilt from the current points only when the cache is empty, so it follows edits
// only after invalidateOutline.
void SceneObjectShapeImpl::buildOutline() { storeOutline(shapeOutline(m_shapeInfo.getShapeType(), points())); }

} // namespace Beautifier
} // namespace Vek
