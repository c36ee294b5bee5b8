#ifndef VEK_RECOGNITION_PROPERTIES_CLOSEDPOLYGONPROPERTIES_H
#define VEK_RECOGNITION_PROPERTIES_CLOSEDPOLYGONPROPERTIES_H

#include "recognition/properties/PolylineProperties.h"

namespace Vek {
namespace Recognition {

// A closed polygon: the corners in drawing order, the edge back to the first
// corner implied.
class ClosedPolygonProperties : public PolylineProperties {
public:
    using PolylineProperties::PolylineProperties;
    ~ClosedPolygonProperties() override;

    ShapePropertiesPtr clone() const override;
    bool isClosedShape() const override;
    // Perimeter; 0 with fewer than 3 corners.
    float getLength() const override;
    // The closed outline resampled; the last point repeats the first.
    VectorPointFVectors generatePoints(int count) const override;
};

} // namespace Recognition
} // namespace Vek

#endif
