/*
 * Snaps shape bounding boxes onto clustered x and y coordinates. Each shape visit asks the
 * subclass for an aligned box; when it gets one, a box-to-box map refits the shape, its children
 * move by the same map, and the changed flag is set. The centre variant shifts the whole box by
 * its centre's snap offset, while the bounds variant snaps each edge and repairs an edge pair that
 * collapses. Polylines, polygons and connectors are left alone.
 */
#include "beautifier/ShapeAligner.h"

#include <cfloat>
#include <cmath>

#include "beautifier/BoxMap.h"
#include "beautifier/CoordinateCollector.h"
#include "beautifier/Midpoint.h"
#include "beautifier/SceneObjectShapeImpl.h"
#include "beautifier/ShapeRefit.h"
#include "beautifier/ShapeTranslator.h"

namespace Vek {
namespace Beautifier {

namespace {

// A centre that would move less than this in both axes is already in line.
const double MIN_CENTRE_MOVE = 0.01;

// Snapped edges lo and hi of one axis; when they would collapse, the edge that moved
// less stays and the other goes back to the old extent from it.
void keepExtent(float oldLo, float oldHi, float& lo, float& hi)
{
    // Only a pair whose snapped extent fell below FLT_EPSILON, for example both edges snapping to
    // one value, is corrected.
    if (double(hi) - double(lo) >= double(FLT_EPSILON))
        return;
    const double extent = double(oldHi) - double(oldLo);
    // Example: old 10..30 snapped to 12..12, so lo moved 2 and hi moved 18; lo stays and hi
    // becomes 12 + 20 = 32.
    if (std::fabs(double(lo) - oldLo) <= std::fabs(double(hi) - oldHi))
        hi = static_cast<float>(lo + extent);
    else
        lo = static_cast<float>(hi - extent);
}

} // namespace

ShapeAligner::ShapeAligner(const CoordinateClusters& xs, const CoordinateClusters& ys)
    : m_xs(xs), m_ys(ys), m_changed(false)
{
}

ShapeAligner::~ShapeAligner() = default;

void ShapeAligner::visit(SceneObjectShapeImpl& object)
{
    RectF box;
    RectF aligned;
    // A shape that takes no part, or whose box stays, is left untouched and does not set the
    // changed flag.
    if (!takesPartInAligning(object, box) || !alignedBox(box, aligned))
        return;
    const BoxMap map(box, aligned);
    refitShape(object, map);
    ShapeTranslator(map).translateChildren(object);
    m_changed = true;
}

void ShapeAligner::visit(SceneObjectPolylineImpl&) {}

void ShapeAligner::visit(SceneObjectPolygonImpl&) {}

void ShapeAligner::visit(SceneObjectConnectorImpl&) {}

bool CenterShapeAligner::alignedBox(const RectF& box, RectF& aligned) const
{
    const PointF centre = midpoint(box.getLeftTop(), box.getRightBottom());
    const double dx = double(m_xs.snap(centre.x)) - centre.x;
    const double dy = double(m_ys.snap(centre.y)) - centre.y;
    if (std::fabs(dx) < MIN_CENTRE_MOVE && std::fabs(dy) < MIN_CENTRE_MOVE)
        return false;
    aligned = box;
    aligned.left = static_cast<float>(box.left + dx);
    aligned.right = static_cast<float>(box.right + dx);
    aligned.top = static_cast<float>(box.top + dy);
    aligned.bottom = static_cast<float>(box.bottom + dy);
    return true;
}

bool BoundsShapeAligner::alignedBox(const RectF& box, RectF& aligned) const
{
    aligned.left = m_xs.snap(box.left);
    aligned.right = m_xs.snap(box.right);
    aligned.top = m_ys.snap(box.top);
    aligned.bottom = m_ys.snap(box.bottom);
    keepExtent(box.left, box.right, aligned.left, aligned.right);
    keepExtent(box.top, box.bottom, aligned.top, aligned.bottom);
    // Exact comparison: any snapped edge that differs from the old one at all counts as a change.
    return aligned.left != box.left || aligned.right != box.right || aligned.top != box.top ||
           aligned.bottom != box.bottom;
}

} // namespace Beautifier
} // namespace Vek
