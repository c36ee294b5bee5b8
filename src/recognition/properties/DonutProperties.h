#ifndef VEK_RECOGNITION_PROPERTIES_DONUTPROPERTIES_H
#define VEK_RECOGNITION_PROPERTIES_DONUTPROPERTIES_H

#include "geometry/ShapePropertiesBase.h"

namespace Vek {
namespace Recognition {

// A ring of two ellipses: p0–p3 the rectangle corners of the outer one, p4–p7
// those of the inner one, each in the order of an ellipse's corners.
class DonutProperties : public ShapePropertiesBase {
public:
    using ShapePropertiesBase::ShapePropertiesBase;
    ~DonutProperties() override;

    ShapePropertiesPtr clone() const override;
    bool isClosedShape() const override;
    bool isComplexShape() const override;
    // A donut reports no drawn length.
    float getLength() const override;
    RectF getBounds() const override;
    // Outer then inner ellipse for a count above 8 (nothing with fewer than 8
    // points); the points as one polyline otherwise.
    VectorPointFVectors generatePoints(int count) const override;
};

} // namespace Recognition
} // namespace Vek

#endif
