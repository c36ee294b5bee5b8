#ifndef VEK_BEAUTIFIER_COORDINATECOLLECTOR_H
#define VEK_BEAUTIFIER_COORDINATECOLLECTOR_H

#include "beautifier/CoordinateClusters.h"
#include "beautifier/SceneObjectImplVisitor.h"
#include "geometry/Rect.h"

namespace Vek {
namespace Beautifier {

class SceneObjectImpl;

// Whether aligning moves this shape: it has no parent (a fitted shape moves with its
// parent instead), its angle is within 0.001 rad of a multiple of π/2, and it has points
// and a finite alignment box (written to `box`).
bool takesPartInAligning(SceneObjectShapeImpl& object, RectF& box);

// Gathers the x and the y coordinates that aligning clusters, from the shapes that take
// part; polylines, polygons and connectors give none.
class CoordinateCollector : public SceneObjectImplVisitor {
public:
    CoordinateCollector();
    ~CoordinateCollector() override;

    void visit(SceneObjectShapeImpl& object) override;
    void visit(SceneObjectPolylineImpl& object) override;
    void visit(SceneObjectPolygonImpl& object) override;
    void visit(SceneObjectConnectorImpl& object) override;

    const TaggedCoordinateVector& xs() const { return m_xs; }
    const TaggedCoordinateVector& ys() const { return m_ys; }

protected:
    // The coordinates of one taking part shape's box.
    virtual void collect(const RectF& box, UInt32 object) = 0;

    TaggedCoordinateVector m_xs;
    TaggedCoordinateVector m_ys;
};

// The centre of each box.
class CenterCoordinateCollector : public CoordinateCollector {
protected:
    void collect(const RectF& box, UInt32 object) override;
};

// Left and right of each box as x, top and bottom as y.
class BoundsCoordinateCollector : public CoordinateCollector {
protected:
    void collect(const RectF& box, UInt32 object) override;
};

} // namespace Beautifier
} // namespace Vek

#endif
