#ifndef VEK_SHAPEPATH_SHAPEPATHBUILDER_H
#define VEK_SHAPEPATH_SHAPEPATHBUILDER_H

#include <cstddef>
#include <memory>
#include <utility>

#include "geometry/Point.h"
#include "shapepath/PathSegment.h"
#include "shapepath/ShapePath.h"

namespace Vek {
namespace Recognition {

// Turns one recognized shape's points into a path: puts them into the family's canonical
// order, finds the shape's rotation from a quad round it, turns the points back to an
// axis-parallel pose and writes the commands of that pose; the path carries the rotation.
// Stateless.
class ShapePathBuilder {
public:
    virtual ~ShapePathBuilder();

    // The path of `points` (in the order of the shape type's layout) as a path of
    // `pathType`. A default path (no properties) when there are fewer points than the
    // layout has, or when the points give no drawable commands (a zero-length side to
    // divide by).
    ShapePath build(const PointFVector& points, int pathType) const;

    // Puts the points into the canonical order; the base leaves them.
    virtual void normalizePoints(PointFVector& points) const;
    // Four points round the shape whose side P3 → P2 runs along its base; the base gives
    // the corners of the bounding box: (left, top), (right, top), (right, bottom), (left, bottom).
    virtual PointFVector boundingQuad(const PointFVector& points) const;
    // The rotation of the quad, radians in [0, 2π): the direction of P3 → P2 (P2 → P3 when
    // P0 → P1 → P2 turns anticlockwise); 0 for a quad without a direction.
    virtual float shapeAngle(const PointFVector& quad) const;
    // The commands of the canonical, unrotated points; the base an open polyline. Empty
    // when the points cannot be drawn.
    virtual PathSegmentVector buildSegments(const PointFVector& points) const;
    // How many points the family's layout has.
    virtual size_t minimumPoints() const { return 1; }
};

typedef std::shared_ptr<const ShapePathBuilder> ShapePathBuilderPtr;

// A closed polygon: the base's commands with CLOSE. Its quad is the box of the points
// along the builder's reference direction: that of its reference edge when it names one,
// else the length-weighted mean of its edges' directions folded onto a quarter turn, so
// that the canonical pose has angle 0 and a turned copy the turn.
class PolygonPathBuilder : public ShapePathBuilder {
public:
    PointFVector boundingQuad(const PointFVector& points) const override;
    PathSegmentVector buildSegments(const PointFVector& points) const override;
    size_t minimumPoints() const override { return 3; }

protected:
    // The edge (from, to) that lies horizontal, left to right, in the canonical pose;
    // NO_REFERENCE_EDGE twice by default.
    static constexpr size_t NO_REFERENCE_EDGE = static_cast<size_t>(-1);
    virtual std::pair<size_t, size_t> referenceEdge(const PointFVector& points) const;
    // The direction (radians) the quad's box is taken along; the reference edge's by default.
    virtual float referenceDirection(const PointFVector& points) const;
};

// The direction of `edge` folded into [−45°, 45°) (into [−90°, 90°) when `horizontalOnly`):
// the turn of a figure whose most axis-parallel edge it is, whichever axis it lies along.
float foldedEdgeDirection(const PointF& edge, bool horizontalOnly);

} // namespace Recognition
} // namespace Vek

#endif
