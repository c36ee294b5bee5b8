#ifndef VEK_SHAPEPATH_QUADRILATERALPATHBUILDERS_H
#define VEK_SHAPEPATH_QUADRILATERALPATHBUILDERS_H

#include "shapepath/ShapePathBuilder.h"

namespace Vek {
namespace Recognition {

// Four-cornered figures, clockwise on screen from the top-left corner of the canonical pose.

// Rectangles and squares: from the top corner, or the one before it, whichever starts
// the more horizontal edge.
class RectanglePathBuilder : public PolygonPathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    size_t minimumPoints() const override { return 4; }
};

class ParallelogramPathBuilder : public PolygonPathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    size_t minimumPoints() const override { return 4; }

protected:
    std::pair<size_t, size_t> referenceEdge(const PointFVector& points) const override;
};

// The long base at the bottom (P2 → P3 of the canonical order, drawn right to left).
class IsoscelesTrapezoidPathBuilder : public PolygonPathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    size_t minimumPoints() const override { return 4; }

protected:
    std::pair<size_t, size_t> referenceEdge(const PointFVector& points) const override;
};

// Drawn where it lies (angle 0).
class DiamondPathBuilder : public PolygonPathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    float shapeAngle(const PointFVector& quad) const override;
    size_t minimumPoints() const override { return 4; }
};

// The right angles on the left; a short side under half the long one is widened.
class RightTrapezoidPathBuilder : public PolygonPathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    PointFVector boundingQuad(const PointFVector& points) const override;
    size_t minimumPoints() const override { return 4; }
};

// Any four corners: the most axis-parallel edge decides.
class QuadrilateralPathBuilder : public PolygonPathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    size_t minimumPoints() const override { return 4; }

protected:
    float referenceDirection(const PointFVector& points) const override;
};

// Puts four corners clockwise (P1 and P3 swapped when anticlockwise) and starts at the top
// corner or the one before it, whichever starts the more horizontal edge. Shared by the
// rectangle, the ellipse and the oval callout's box.
void startRectangleAtTop(PointFVector& points);

} // namespace Recognition
} // namespace Vek

#endif
