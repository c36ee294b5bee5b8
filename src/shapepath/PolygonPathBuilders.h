#ifndef VEK_SHAPEPATH_POLYGONPATHBUILDERS_H
#define VEK_SHAPEPATH_POLYGONPATHBUILDERS_H

#include "shapepath/ShapePathBuilder.h"

namespace Vek {
namespace Recognition {

// Polygons of five and more corners, each with its own canonical start.

class RegularPentagonPathBuilder : public PolygonPathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    size_t minimumPoints() const override { return 5; }
};

class RegularHexagonPathBuilder : public PolygonPathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    size_t minimumPoints() const override { return 6; }

protected:
    // Its first side, the most axis-parallel one, folded onto a quarter turn.
    float referenceDirection(const PointFVector& points) const override;
};

class LShapePathBuilder : public PolygonPathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    size_t minimumPoints() const override { return 6; }
};

class CrossPathBuilder : public PolygonPathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    size_t minimumPoints() const override { return 12; }
};

class ChevronPathBuilder : public PolygonPathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    size_t minimumPoints() const override { return 6; }

protected:
    // The top side: its slanted sides may lie nearer an axis once turned.
    std::pair<size_t, size_t> referenceEdge(const PointFVector& points) const override;
};

class ElongatedHexagonPathBuilder : public PolygonPathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    size_t minimumPoints() const override { return 6; }

protected:
    // The top side: its slanted sides may lie nearer an axis once turned.
    std::pair<size_t, size_t> referenceEdge(const PointFVector& points) const override;
};

class RightPentagonPathBuilder : public PolygonPathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    size_t minimumPoints() const override { return 5; }
};

class BlockArrowPathBuilder : public PolygonPathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    size_t minimumPoints() const override { return 7; }

protected:
    // The shaft's first side: the head's sides may lie nearer an axis once turned.
    std::pair<size_t, size_t> referenceEdge(const PointFVector& points) const override;
};

class BlockDoubleArrowPathBuilder : public PolygonPathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    size_t minimumPoints() const override { return 10; }

protected:
    // The shaft's first side: the head's sides may lie nearer an axis once turned.
    std::pair<size_t, size_t> referenceEdge(const PointFVector& points) const override;
};

class NotchedArrowPathBuilder : public PolygonPathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    size_t minimumPoints() const override { return 8; }
};

// The body's corners and the tail's three points in one outline; six points (the tail at
// a corner) gain the corner as the tail's third point.
class RectCalloutPathBuilder : public PolygonPathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    size_t minimumPoints() const override { return 6; }
};

// A rectangle with one corner cut.
class FlowchartCardPathBuilder : public PolygonPathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    size_t minimumPoints() const override { return 5; }
};

} // namespace Recognition
} // namespace Vek

#endif
