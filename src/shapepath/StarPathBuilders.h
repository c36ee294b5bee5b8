#ifndef VEK_SHAPEPATH_STARPATHBUILDERS_H
#define VEK_SHAPEPATH_STARPATHBUILDERS_H

#include "shapepath/ShapePathBuilder.h"

namespace Vek {
namespace Recognition {

// Stars, tips and inner corners alternating, clockwise from the corner after the top tip.
class StarPathBuilder : public PolygonPathBuilder {
public:
    explicit StarPathBuilder(size_t corners) : m_corners(corners) {}
    void normalizePoints(PointFVector& points) const override;
    size_t minimumPoints() const override { return m_corners; }

protected:
    // The tip before the first corner is the top one: the box runs along the line from it
    // to the figure's centre turned by a right angle.
    float referenceDirection(const PointFVector& points) const override;

private:
    size_t m_corners;
};

class Star4PathBuilder : public StarPathBuilder {
public:
    Star4PathBuilder() : StarPathBuilder(8) {}
};

class Star5PathBuilder : public StarPathBuilder {
public:
    Star5PathBuilder() : StarPathBuilder(10) {}
};

class Star6PathBuilder : public StarPathBuilder {
public:
    Star6PathBuilder() : StarPathBuilder(12) {}
};

// A pentagram drawn as its five tips: the ten corners of its outline.
class PentagramPathBuilder : public PolygonPathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    PointFVector boundingQuad(const PointFVector& points) const override;
    size_t minimumPoints() const override { return 5; }
};

} // namespace Recognition
} // namespace Vek

#endif
