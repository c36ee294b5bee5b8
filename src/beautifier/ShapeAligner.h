#ifndef VEK_BEAUTIFIER_SHAPEALIGNER_H
#define VEK_BEAUTIFIER_SHAPEALIGNER_H

#include "beautifier/CoordinateClusters.h"
#include "beautifier/SceneObjectImplVisitor.h"
#include "geometry/Rect.h"

namespace Vek {
namespace Beautifier {

// Snaps the boxes of the shapes that take part in aligning onto clustered coordinates;
// a shape whose box changes is refitted into the new box and its children move with it.
class ShapeAligner : public SceneObjectImplVisitor {
public:
    // The clusters of x and y coordinates; they must outlive the aligner.
    ShapeAligner(const CoordinateClusters& xs, const CoordinateClusters& ys);
    ~ShapeAligner() override;

    void visit(SceneObjectShapeImpl& object) override;
    void visit(SceneObjectPolylineImpl& object) override;
    void visit(SceneObjectPolygonImpl& object) override;
    void visit(SceneObjectConnectorImpl& object) override;

    // Whether any shape moved.
    bool changed() const { return m_changed; }

protected:
    // The snapped box; false when the box stays.
    virtual bool alignedBox(const RectF& box, RectF& aligned) const = 0;

    const CoordinateClusters& m_xs;
    const CoordinateClusters& m_ys;

private:
    bool m_changed;
};

// Moves each box so that its centre lies on the nearest cluster values; a centre that
// would move by less than 0.01 in both axes stays.
class CenterShapeAligner : public ShapeAligner {
public:
    using ShapeAligner::ShapeAligner;

protected:
    bool alignedBox(const RectF& box, RectF& aligned) const override;
};

// Snaps each of the four edges on its own. An edge pair that would collapse (width or
// height below FLT_EPSILON) keeps the edge that moved less and puts the other one at the
// old extent from it.
class BoundsShapeAligner : public ShapeAligner {
public:
    using ShapeAligner::ShapeAligner;

protected:
    bool alignedBox(const RectF& box, RectF& aligned) const override;
};

} // namespace Beautifier
} // namespace Vek

#endif
