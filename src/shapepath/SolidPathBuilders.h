#ifndef VEK_SHAPEPATH_SOLIDPATHBUILDERS_H
#define VEK_SHAPEPATH_SOLIDPATHBUILDERS_H

#include "shapepath/ShapePathBuilder.h"

namespace Vek {
namespace Recognition {

// Figures with their own quads: solids, the wave and the flowchart symbols. Their
// rotation is the direction of the quad's side P3 → P2.

// The direction of quad P3 → P2, radians in [0, 2π); 0 without a direction.
float quadBaseDirection(const PointFVector& quad);

// A cube: front face P0 … P3, the back corner P4 seen above P1.
class CubePathBuilder : public ShapePathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    PointFVector boundingQuad(const PointFVector& points) const override;
    float shapeAngle(const PointFVector& quad) const override;
    PathSegmentVector buildSegments(const PointFVector& points) const override;
    size_t minimumPoints() const override { return 5; }
};

// A cylinder: side corners P0 (bottom-left), P1 (top-left), P2 (top-right), P3
// (bottom-right) and P4 on the top ellipse's far rim.
class CylinderPathBuilder : public ShapePathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    PointFVector boundingQuad(const PointFVector& points) const override;
    float shapeAngle(const PointFVector& quad) const override;
    PathSegmentVector buildSegments(const PointFVector& points) const override;
    size_t minimumPoints() const override { return 5; }
};

// A cylinder drawn in one stroke, upside down when its P0 is above its P1.
class CylinderFusionPathBuilder : public CylinderPathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
};

// A wave: curve P0 … P3, side P3 – P4, curve P4 … P7, side P7 – P0.
class WavePathBuilder : public ShapePathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    PointFVector boundingQuad(const PointFVector& points) const override;
    PathSegmentVector buildSegments(const PointFVector& points) const override;
    size_t minimumPoints() const override { return 8; }
};

} // namespace Recognition
} // namespace Vek

#endif
