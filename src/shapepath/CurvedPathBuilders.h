#ifndef VEK_SHAPEPATH_CURVEDPATHBUILDERS_H
#define VEK_SHAPEPATH_CURVEDPATHBUILDERS_H

#include "shapepath/ShapePathBuilder.h"

namespace Vek {
namespace Recognition {

// Round figures drawn with arcs and curves.

// A circle (its box's corners): one whole arc of its box, drawn where it lies.
class CirclePathBuilder : public ShapePathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    float shapeAngle(const PointFVector& quad) const override;
    PathSegmentVector buildSegments(const PointFVector& points) const override;
    size_t minimumPoints() const override { return 4; }
};

// An ellipse (its box's corners): one whole arc of the box turned back to the axes.
class EllipsePathBuilder : public ShapePathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    PointFVector boundingQuad(const PointFVector& points) const override;
    PathSegmentVector buildSegments(const PointFVector& points) const override;
    size_t minimumPoints() const override { return 4; }
};

// A crescent (tips P0 and P2, arc points P1 and P3, centres P4 and P5): the outer half
// circle and the inner arc.
class MoonPathBuilder : public ShapePathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    PointFVector boundingQuad(const PointFVector& points) const override;
    PathSegmentVector buildSegments(const PointFVector& points) const override;
    size_t minimumPoints() const override { return 6; }
};

// Two rings (outer box corners P0 … P3, inner P4 … P7), drawn where they lie.
class DonutPathBuilder : public ShapePathBuilder {
public:
    float shapeAngle(const PointFVector& quad) const override;
    PathSegmentVector buildSegments(const PointFVector& points) const override;
    size_t minimumPoints() const override { return 8; }
};

// A heart (the corners of its own box, turned by its angle): six cubics in its box.
class HeartPathBuilder : public ShapePathBuilder {
public:
    PointFVector boundingQuad(const PointFVector& points) const override;
    PathSegmentVector buildSegments(const PointFVector& points) const override;
    size_t minimumPoints() const override { return 4; }
};

// An oval callout (box P0 … P3, the tail's base P4 and P5 on the ellipse, its tip P6).
class OvalCalloutPathBuilder : public ShapePathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    PointFVector boundingQuad(const PointFVector& points) const override;
    PathSegmentVector buildSegments(const PointFVector& points) const override;
    size_t minimumPoints() const override { return 7; }
};

} // namespace Recognition
} // namespace Vek

#endif
