#ifndef VEK_SHAPEPATH_PATHPROPERTIESKINDS_H
#define VEK_SHAPEPATH_PATHPROPERTIESKINDS_H

#include "shapepath/ShapePathProperties.h"

namespace Vek {
namespace Recognition {

// The path properties of the types whose tidying or bounds differ from the base.

// Lines and arrows (types 1 … 3): keep the angle as built.
class ArrowPathProperties : public ShapePathProperties {
public:
    using ShapePathProperties::ShapePathProperties;
    void adjustToAxis(float toleranceDegrees) override;
};

// Moons (17): arcs are not merged; the bounds are the left half of the first arc's box.
class MoonPathProperties : public ShapePathProperties {
public:
    using ShapePathProperties::ShapePathProperties;
    void rectifyPoints(float tolerance) override;
    RectF computeBounds() const override;
};

// Rectangular callouts (26): the bounds are the body's (commands 0, 1, 2 and 6), not the tail's.
class RectCalloutPathProperties : public ShapePathProperties {
public:
    using ShapePathProperties::ShapePathProperties;
    RectF computeBounds() const override;
};

// Oval callouts (27): not merged; the bounds are the body ellipse's box (the first arc).
class OvalCalloutPathProperties : public ShapePathProperties {
public:
    using ShapePathProperties::ShapePathProperties;
    void rectifyPoints(float tolerance) override;
    RectF computeBounds() const override;
};

// Waves (34): bounds of the two curves' ends and bulges (MOVETO P0, CUBICTO P1 P2 P3,
// LINETO P4, CUBICTO P5 P6 P7), not of their control points.
class WavePathProperties : public ShapePathProperties {
public:
    using ShapePathProperties::ShapePathProperties;
    RectF computeBounds() const override;
};

// Documents (36): bounds of P0, P1, P2 (MOVETO, LINETO, LINETO) and of the curve P2 … P5
// (CUBICTO) where it bulges across P0 → P1.
class FlowchartDocumentPathProperties : public ShapePathProperties {
public:
    using ShapePathProperties::ShapePathProperties;
    RectF computeBounds() const override;
};

// Stored data (38): bounds of commands 0, 1 and 3 (the back arc's box is left out).
class FlowchartStoredDataPathProperties : public ShapePathProperties {
public:
    using ShapePathProperties::ShapePathProperties;
    RectF computeBounds() const override;
};

// Connectors (41 … 43): keep the angle as built.
class ConnectorPathProperties : public ShapePathProperties {
public:
    using ShapePathProperties::ShapePathProperties;
    void adjustToAxis(float toleranceDegrees) override;
};

} // namespace Recognition
} // namespace Vek

#endif
