#ifndef VEK_SHAPEPATH_TRIANGLEPATHBUILDERS_H
#define VEK_SHAPEPATH_TRIANGLEPATHBUILDERS_H

#include "shapepath/ShapePathBuilder.h"

namespace Vek {
namespace Recognition {

// Triangles: the apex first, the base P1 → P2 (P0 → P2 for the right triangle) along
// the canonical pose's bottom.

// Equilateral: the most horizontal edge becomes the base.
class EquilateralTrianglePathBuilder : public PolygonPathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;

protected:
    float referenceDirection(const PointFVector& points) const override;
};

// Isosceles (and right-angled isosceles): the apex P2 of the layout first.
class IsoscelesTrianglePathBuilder : public PolygonPathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;

protected:
    std::pair<size_t, size_t> referenceEdge(const PointFVector& points) const override;
};

// Right-angled: the right angle's corner P0, the top P1, the far base corner P2.
class RightTrianglePathBuilder : public PolygonPathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;

protected:
    std::pair<size_t, size_t> referenceEdge(const PointFVector& points) const override;
};

// Any triangle: the most axis-parallel edge becomes the base.
class TrianglePathBuilder : public PolygonPathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;

protected:
    float referenceDirection(const PointFVector& points) const override;
};

} // namespace Recognition
} // namespace Vek

#endif
