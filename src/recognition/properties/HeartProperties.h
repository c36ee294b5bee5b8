#ifndef VEK_RECOGNITION_PROPERTIES_HEARTPROPERTIES_H
#define VEK_RECOGNITION_PROPERTIES_HEARTPROPERTIES_H

#include "geometry/ShapePropertiesBase.h"

namespace Vek {
namespace Recognition {

// A heart inside its box: p0 top-left and p2 bottom-right of the heart's own
// frame (turned by the angle); the lobes at the top, the point at the bottom.
class HeartProperties : public ShapePropertiesBase {
public:
    using ShapePropertiesBase::ShapePropertiesBase;
    ~HeartProperties() override;

    ShapePropertiesPtr clone() const override;
    bool isClosedShape() const override;
    bool isComplexShape() const override;
    // Length of the open polyline of 100 samples; 0 unless 4 points.
    float getLength() const override;
    RectF getBounds() const override;
    // One polyline of `count` samples starting at the notch between the lobes;
    // nothing unless 4 points or for a count below 1.
    VectorPointFVectors generatePoints(int count) const override;

private:
    PointFVector samples(int count) const;
};

} // namespace Recognition
} // namespace Vek

#endif
