/*
 * Base of scene objects: it holds the style, the id and an outline cache that getOutline fills
 * lazily through buildOutline and invalidateOutline clears.
 */
#include "beautifier/SceneObjectImpl.h"

namespace Vek {
namespace Beautifier {

SceneObjectImpl::SceneObjectImpl(UInt32 id, const SceneStrokeStyle& style) : m_style(style), m_id(id) {}

SceneObjectImpl::~SceneObjectImpl() = default;

void SceneObjectImpl::accept(SceneObjectVisitor&) {}

SceneStrokeStyle SceneObjectImpl::getStrokeStyle() const { return m_style; }

const OutlinePrimitiveVector& SceneObjectImpl::getOutline()
{
    // An object whose outline builds empty rebuilds it on every call.
    if (m_outline.empty())
        buildOutline();
    return m_outline;
}

void SceneObjectImpl::invalidateOutline() { m_outline.clear(); }

} // namespace Beautifier
} // namespace Vek
