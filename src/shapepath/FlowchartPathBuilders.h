#ifndef VEK_SHAPEPATH_FLOWCHARTPATHBUILDERS_H
#define VEK_SHAPEPATH_FLOWCHARTPATHBUILDERS_H

#include "shapepath/ShapePathBuilder.h"

namespace Vek {
namespace Recognition {

// Flowchart symbols; rotation along the quad's side P3 → P2.

// A box P0 … P3 with two bars P4 – P5 and P6 – P7 inside.
class FlowchartPredefinedProcessPathBuilder : public ShapePathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    PointFVector boundingQuad(const PointFVector& points) const override;
    float shapeAngle(const PointFVector& quad) const override;
    PathSegmentVector buildSegments(const PointFVector& points) const override;
    size_t minimumPoints() const override { return 8; }
};

// A document: curve P0 … P3, sides P3 – P4, P4 – P5, P5 – P0 as recognized.
class FlowchartDocumentPathBuilder : public ShapePathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    PointFVector boundingQuad(const PointFVector& points) const override;
    PathSegmentVector buildSegments(const PointFVector& points) const override;
    size_t minimumPoints() const override { return 6; }
};

// A delay: arc P0 → P1 → P2, straight sides P2 – P3, P3 – P4, P4 – P0 as recognized.
class FlowchartDelayPathBuilder : public ShapePathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    PointFVector boundingQuad(const PointFVector& points) const override;
    float shapeAngle(const PointFVector& quad) const override;
    PathSegmentVector buildSegments(const PointFVector& points) const override;
    size_t minimumPoints() const override { return 5; }
};

// Two rounded ends: arcs P0 → P1 → P2 and P3 → P4 → P5, straight sides P2 – P3 and P5 – P0.
class FlowchartRoundedShapePathBuilder : public ShapePathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    float shapeAngle(const PointFVector& quad) const override;
    size_t minimumPoints() const override { return 6; }

protected:
    // The end arcs and the side between them; the second arc's sweep and the last command
    // differ between the two symbols.
    PathSegmentVector roundedSegments(const PointFVector& points, float secondSweep) const;
};

class FlowchartTerminatorPathBuilder : public FlowchartRoundedShapePathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    PointFVector boundingQuad(const PointFVector& points) const override;
    PathSegmentVector buildSegments(const PointFVector& points) const override;
};

class FlowchartStoredDataPathBuilder : public FlowchartRoundedShapePathBuilder {
public:
    void normalizePoints(PointFVector& points) const override;
    PointFVector boundingQuad(const PointFVector& points) const override;
    PathSegmentVector buildSegments(const PointFVector& points) const override;
};

} // namespace Recognition
} // namespace Vek

#endif
