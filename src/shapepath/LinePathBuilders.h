#ifndef VEK_SHAPEPATH_LINEPATHBUILDERS_H
#define VEK_SHAPEPATH_LINEPATHBUILDERS_H

#include "shapepath/ShapePathBuilder.h"

namespace Vek {
namespace Recognition {

// Open figures, drawn where they lie (angle 0).

// Anything unrecognized: the open polyline of its points.
class UnknownPathBuilder : public ShapePathBuilder {
public:
    float shapeAngle(const PointFVector& quad) const override;
};

// A line P0 → P1.
class LinePathBuilder : public ShapePathBuilder {
public:
    PointFVector boundingQuad(const PointFVector& points) const override;
    float shapeAngle(const PointFVector& quad) const override;
    PathSegmentVector buildSegments(const PointFVector& points) const override;
    size_t minimumPoints() const override { return 2; }
};

// An arrow (tip P0, barbs P1 and P2, tail P3): its shaft; the host draws the head.
class ArrowPathBuilder : public ShapePathBuilder {
public:
    PointFVector boundingQuad(const PointFVector& points) const override;
    float shapeAngle(const PointFVector& quad) const override;
    PathSegmentVector buildSegments(const PointFVector& points) const override;
    size_t minimumPoints() const override { return 4; }
};

// A double arrow (tips P0 and P3): the shaft between the tips.
class DoubleArrowPathBuilder : public ShapePathBuilder {
public:
    float shapeAngle(const PointFVector& quad) const override;
    PathSegmentVector buildSegments(const PointFVector& points) const override;
    size_t minimumPoints() const override { return 6; }
};

} // namespace Recognition
} // namespace Vek

#endif
