#ifndef VEK_RECOGNITION_PROPERTIES_MOONPROPERTIES_H
#define VEK_RECOGNITION_PROPERTIES_MOONPROPERTIES_H

#include "geometry/ShapePropertiesBase.h"

namespace Vek {
namespace Recognition {

// A crescent of two arcs between the tips: p0 tip A, p1 apex of the first arc,
// p2 tip B, p3 apex of the second arc, p4 and p5 the two arcs' centres. With
// more than six points it is drawn as the polyline of the points.
class MoonProperties : public ShapePropertiesBase {
public:
    using ShapePropertiesBase::ShapePropertiesBase;
    ~MoonProperties() override;

    ShapePropertiesPtr clone() const override;
    bool isClosedShape() const override;
    bool isComplexShape() const override;
    // Sum of the two arc lengths; 0 with fewer than 6 points.
    float getLength() const override;
    RectF getBounds() const override;
    // Both arcs as one polyline of `count` points, shared by arc length; the six
    // points for a count of 6 or less; nothing with fewer than 6 points.
    VectorPointFVectors generatePoints(int count) const override;

    // The Arc properties of the first (A to B) and second (B back to A) arc.
    ShapePropertiesPtr firstArc() const;
    ShapePropertiesPtr secondArc() const;
};

} // namespace Recognition
} // namespace Vek

#endif
