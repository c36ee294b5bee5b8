#ifndef VEK_BEAUTIFIER_SHAPETRANSLATOR_H
#define VEK_BEAUTIFIER_SHAPETRANSLATOR_H

#include <unordered_set>

#include "beautifier/BoxMap.h"
#include "beautifier/SceneObjectImplVisitor.h"

namespace Vek {
namespace Beautifier {

class SceneObjectImpl;

// Moves the shapes fitted into a shape along with it: every child, and their children in
// turn, gets its box mapped through the parent's old-to-new box map and is refitted into
// the mapped box. Each object moves at most once per call, so parent links that loop
// back cannot make it run for ever.
class ShapeTranslator : public SceneObjectImplVisitor {
public:
    explicit ShapeTranslator(const BoxMap& parentMap);
    ~ShapeTranslator() override;

    // Moves the children of `parent` (not `parent` itself).
    void translateChildren(SceneObjectImpl& parent);

    void visit(SceneObjectShapeImpl& object) override;
    void visit(SceneObjectPolylineImpl& object) override;
    void visit(SceneObjectPolygonImpl& object) override;
    void visit(SceneObjectConnectorImpl& object) override;

private:
    BoxMap m_map;
    std::unordered_set<const SceneObjectImpl*> m_visited;
};

} // namespace Beautifier
} // namespace Vek

#endif
