#ifndef VEK_RECOGNITION_PROPERTIES_OVALCALLOUTPROPERTIES_H
#define VEK_RECOGNITION_PROPERTIES_OVALCALLOUTPROPERTIES_H

#include "recognition/properties/PolylineProperties.h"

namespace Vek {
namespace Recognition {

// An oval speech bubble: p0–p3 the rectangle corners of the ellipse, p4 where the
// outline ends at the tail, p5 where it starts again, p6 the tail tip.
class OvalCalloutProperties : public PolylineProperties {
public:
    using PolylineProperties::PolylineProperties;
    ~OvalCalloutProperties() override;

    ShapePropertiesPtr clone() const override;
    bool isClosedShape() const override;
    bool isComplexShape() const override;
    // A callout reports no drawn length.
    float getLength() const override;
    // The outline from p5 round to p4, out to the tail tip and back to p5; the
    // points unchanged when there are at least `count`; nothing otherwise
    // unless there are exactly 7 points.
    VectorPointFVectors generatePoints(int count) const override;
};

} // namespace Recognition
} // namespace Vek

#endif
