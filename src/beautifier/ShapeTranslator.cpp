/*
 * Moves the descendants of a shape depth first: each child shape is refitted into the image of its
 * own alignment box under the parent's old-to-new box map. Polylines, polygons and connectors stay
 * where they are, but their own children are still walked.
 */
#include "beautifier/ShapeTranslator.h"

#include "beautifier/SceneObjectShapeImpl.h"
#include "beautifier/ShapeRefit.h"

namespace Vek {
namespace Beautifier {

ShapeTranslator::ShapeTranslator(const BoxMap& parentMap) : m_map(parentMap) {}

ShapeTranslator::~ShapeTranslator() = default;

void ShapeTranslator::translateChildren(SceneObjectImpl& parent)
{
    // Marking the root first means a child that links back to it cannot make it move.
    m_visited.insert(&parent);
    // A copy: refitting a child never changes links, but the list is the parent's own.
    const SceneObjectImplWeakPtrVector children = parent.getChildren();
    for (const SceneObjectImplWeakPtr& link : children) {
        const SceneObjectImplPtr child = link.lock();
        if (!child || !m_visited.insert(child.get()).second)
            continue;
        child->accept(*this);
        translateChildren(*child);
    }
}

void ShapeTranslator::visit(SceneObjectShapeImpl& object)
{
    const RectF box = alignmentBox(object.getShapeInfo());
    refitShape(object, BoxMap(box, m_map.map(box)));
}

void ShapeTranslator::visit(SceneObjectPolylineImpl&) {}

void ShapeTranslator::visit(SceneObjectPolygonImpl&) {}

void ShapeTranslator::visit(SceneObjectConnectorImpl&) {}

} // namespace Beautifier
} // namespace Vek
