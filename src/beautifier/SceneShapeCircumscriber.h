#ifndef VEK_BEAUTIFIER_SCENESHAPECIRCUMSCRIBER_H
#define VEK_BEAUTIFIER_SCENESHAPECIRCUMSCRIBER_H

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "beautifier/FitResources.h"
#include "beautifier/SceneBeautifierSettings.h"

namespace Vek {
namespace Beautifier {

class Scene;

// Fits shapes drawn inside or around other shapes to them and records which shape was
// fitted to which in the objects' parent and children links. Three steps: every shape
// without a parent is scored against every shape whose box meets its box and takes the
// best as its partner; the partners become parents (of a pair that chose each other, the
// better direction wins); each shape is then moved along its chain of partners.
class SceneShapeCircumscriber {
public:
    // The fits of one run: a sparse n × n table and each object's partner.
    struct FitTable {
        size_t size = 0;               // n, the scene's object count
        std::vector<size_t> partners;  // the object each is fitted to; n for none
        std::map<std::pair<size_t, size_t>, FitResourcesPtr> fits;  // (fitted, reference)

        explicit FitTable(size_t n = 0) : size(n), partners(n, n) {}
        // The fit of object i to object j; empty when there is none.
        FitResourcesPtr fit(size_t i, size_t j) const;
        bool hasPartner(size_t i) const { return i < partners.size() && partners[i] < size; }
    };

    explicit SceneShapeCircumscriber(const SceneCircumscriberSettings& settings);

    // The three steps; false for an empty scene, else true.
    bool process(Scene& scene) const;

    // Step 1: the fits of every shape without a parent to the shapes whose boxes meet its
    // box (touching counts), and each one's best partner (the first of equal scores).
    FitTable findFits(const Scene& scene) const;
    // Step 2: partners become parents. A link that would make a shape its own ancestor
    // (partners in a cycle, or a descendant chosen in a later run) is not made, and the
    // shape loses its partner, so the parent links stay a forest.
    void linkParents(const Scene& scene, FitTable& table) const;
    // Step 3: each shape with a partner moves through the fits of its partner chain (at
    // most n steps) and its outline is dropped.
    void applyFits(const Scene& scene, const FitTable& table) const;

private:
    SceneCircumscriberSettings m_settings;
};

} // namespace Beautifier
} // namespace Vek

#endif
