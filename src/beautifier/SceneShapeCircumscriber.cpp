/*
 * Fits shapes to the shapes their boxes meet, records each pairing as a parent and child link, and
 * moves every fitted shape's recognized points. process runs findFits, linkParents and applyFits
 * in that order over one FitTable indexed by the scene's object order. The first step stores the
 * fits and each shape's best partner. The second turns partners into links and clears any partner
 * it cannot link. The third follows the partners that remain.
 */
#include "beautifier/SceneShapeCircumscriber.h"

#include <algorithm>
#include <cmath>

#include "beautifier/DowncasterVisitor.h"
#include "beautifier/FiniteBox.h"
#include "beautifier/Scene.h"
#include "beautifier/SceneObjectShapeImpl.h"
#include "beautifier/ShapeFit.h"

namespace Vek {
namespace Beautifier {

namespace {

// The boxes intersect or touch.
bool boxesMeet(const RectF& a, const RectF& b)
{
    // The comparisons are closed, so boxes that share only an edge, such as right 3 and left 3,
    // count as meeting.
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool hasParent(const SceneObjectImpl& object) { return object.getParent().lock() != nullptr; }

// Whether `ancestor` is `object` or lies on its parent chain (followed for at most
// `limit` links, so that links already in a loop end the walk).
bool isAncestorOrSelf(const SceneObjectImpl* ancestor, const SceneObjectImpl* object, size_t limit)
{
    SceneObjectImplPtr current;
    // step <= limit lets the walk look at limit + 1 objects, enough for any chain of distinct
    // objects, and stops it when the parent links loop.
    for (size_t step = 0; object && step <= limit; ++step) {
        if (object == ancestor)
            return true;
        current = object->getParent().lock();
        object = current.get();
    }
    return false;
}

} // namespace

FitResourcesPtr SceneShapeCircumscriber::FitTable::fit(size_t i, size_t j) const
{
    const auto found = fits.find(std::make_pair(i, j));
    return found == fits.end() ? FitResourcesPtr() : found->second;
}

SceneShapeCircumscriber::SceneShapeCircumscriber(const SceneCircumscriberSettings& settings) : m_settings(settings) {}

bool SceneShapeCircumscriber::process(Scene& scene) const
{
    if (scene.getChildCount() == 0)
        return false;
    // Linking has to come before applying: it clears the partners of shapes it cannot link, and
    // only shapes that keep a partner are moved.
    FitTable table = findFits(scene);
    linkParents(scene, table);
    applyFits(scene, table);
    return true;
}

SceneShapeCircumscriber::FitTable SceneShapeCircumscriber::findFits(const Scene& scene) const
{
    const SceneObjectImplPtrVector& objects = scene.getObjects();
    const size_t n = objects.size();
    FitTable table(n);
    // The shapes with a usable box, in scene order.
    std::vector<size_t> shapes;
    std::vector<RectF> boxes(n);
    for (size_t i = 0; i < n; ++i) {
        SceneObjectShapeImpl* shape = asShape(objects[i].get());
        if (!shape)
            continue;
        boxes[i] = shape->getShapeInfo().getBounds();
        if (isFiniteBox(boxes[i]))
            shapes.push_back(i);
    }
    for (size_t i : shapes) {
        // A shape that already has a parent from an earlier run is not fitted again, but it can
        // still be the reference for others.
        if (hasParent(*objects[i]))
            continue;
        const Recognition::ShapeInfo& fitted = asShape(objects[i].get())->getShapeInfo();
        // best starts at 0 and must be beaten strictly. Fits scoring 0 or less are stored but give
        // no partner, and among equal scores the first in scene order wins.
        float best = 0;
        for (size_t j : shapes) {
            if (j == i || !boxesMeet(boxes[i], boxes[j]))
                continue;
            const FitResourcesPtr fit = fitShapeTo(fitted, asShape(objects[j].get())->getShapeInfo(), m_settings);
            if (!fit)
                continue;
            table.fits[std::make_pair(i, j)] = fit;
            if (fit->score > best) {
                best = fit->score;
                table.partners[i] = j;
            }
        }
    }
    return table;
}

void SceneShapeCircumscriber::linkParents(const Scene& scene, FitTable& table) const
{
    const SceneObjectImplPtrVector& objects = scene.getObjects();
    const size_t n = std::min(objects.size(), table.size);
    table.partners.resize(table.size, table.size);
    // Makes `child` a child of `parent`; a child that has a parent already, or a parent
    // that descends from the child, would break the forest: then the child keeps no
    // partner and does not move.
    const auto link = [&](size_t parent, size_t child) {
        SceneObjectImpl* p = objects[parent].get();
        SceneObjectImpl* c = objects[child].get();
        // isAncestorOrSelf(c, p, n) asks whether the child already lies above the parent; linking
        // then would close a loop.
        if (hasParent(*c) || isAncestorOrSelf(c, p, n)) {
            table.partners[child] = table.size;
            return;
        }
        c->setParent(p->shared_from_this());
        p->addChild(c->shared_from_this());
    };
    for (size_t i = 0; i < n; ++i) {
        if (!table.hasPartner(i) || hasParent(*objects[i]))
            continue;
        const size_t a = table.partners[i];
        if (a >= n)
            continue;
        // Mutual partners keep one link, in the direction with the higher fit. Example: i fits a
        // with 0.6 and a fits i with 0.8, so i becomes a's parent and loses its partner. On equal
        // scores i stays the child.
        if (table.partners[a] == i) {
            const FitResourcesPtr mine = table.fit(i, a), theirs = table.fit(a, i);
            const float myScore = mine ? mine->score : 0, theirScore = theirs ? theirs->score : 0;
            if (myScore < theirScore) {
                link(i, a);
                table.partners[i] = table.size;
                continue;
            }
            table.partners[a] = table.size;
        }
        // The partner becomes the parent of the fitted shape.
        link(a, i);
    }
}

void SceneShapeCircumscriber::applyFits(const Scene& scene, const FitTable& table) const
{
    const SceneObjectImplPtrVector& objects = scene.getObjects();
    const size_t n = std::min(objects.size(), table.size);
    for (size_t i = 0; i < n; ++i) {
        SceneObjectShapeImpl* shape = asShape(objects[i].get());
        if (!shape || !table.hasPartner(i))
            continue;
        Recognition::ShapeInfo& info = shape->getMutableData();
        PointFVector points = info.getRecognizedPoints();
        // Along the chain of partners; n steps reach its end unless the partners loop.
        size_t current = i;
        // Each step applies the fit from the current shape to its partner, so a shape fitted to a
        // shape that is itself fitted moves with both fits in turn.
        for (size_t step = 0; step < n && table.hasPartner(current); ++step) {
            const FitResourcesPtr fit = table.fit(current, table.partners[current]);
            // A missing fit or transformer ends the chain; the steps already applied are kept.
            if (!fit || !fit->transformer)
                break;
            fit->transformer->apply(points);
            current = table.partners[current];
        }
        // The points are written back and the outline invalidated even when no step was applied.
        info.setRecognizedPoints(points);
        shape->invalidateOutline();
    }
}

} // namespace Beautifier
} // namespace Vek
