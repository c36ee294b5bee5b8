#ifndef VEK_RECOGNITION_PROPERTIES_ELLIPSEPROPERTIESBASE_H
#define VEK_RECOGNITION_PROPERTIES_ELLIPSEPROPERTIESBASE_H

#include "geometry/ShapePropertiesBase.h"

namespace Vek {
namespace Recognition {

// A circle or ellipse given by the four corners of its bounding rectangle in
// order around it (p0–p1 one side, p1–p2 the next). With more than four points
// it is drawn as the polyline of the points.
class EllipsePropertiesBase : public ShapePropertiesBase {
public:
    using ShapePropertiesBase::ShapePropertiesBase;
    ~EllipsePropertiesBase() override;

    ShapePropertiesPtr clone() const override;
    bool isClosedShape() const override;
    bool isComplexShape() const override;
    // Perimeter approximation from the two semi-axes; 0 with fewer than 4 points.
    float getLength() const override;
    RectF getBounds() const override;
    // The closed ellipse of `count` points (last equals first); the corners for a
    // count of 4 or less; nothing with fewer than 4 points.
    VectorPointFVectors generatePoints(int count) const override;
};

} // namespace Recognition
} // namespace Vek

#endif
