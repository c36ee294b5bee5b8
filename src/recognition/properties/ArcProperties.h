#ifndef VEK_RECOGNITION_PROPERTIES_ARCPROPERTIES_H
#define VEK_RECOGNITION_PROPERTIES_ARCPROPERTIES_H

#include "geometry/ShapePropertiesBase.h"

namespace Vek {
namespace Recognition {

// An arc: p0 the start, p1 the apex (its middle point), p2 the end, p3 the centre.
class ArcProperties : public ShapePropertiesBase {
public:
    using ShapePropertiesBase::ShapePropertiesBase;
    ~ArcProperties() override;

    ShapePropertiesPtr clone() const override;
    bool isClosedShape() const override;
    bool isComplexShape() const override;
    // Length of the circular arc through start, apex and end; 0 unless 4 points.
    float getLength() const override;
    RectF getBounds() const override;
    // The elliptic arc about the centre through start, apex and end, `count`
    // points from start to end; the 4 points for a count of 4 or less; nothing
    // without 4 points or when the apex coincides with the centre.
    VectorPointFVectors generatePoints(int count) const override;
};

} // namespace Recognition
} // namespace Vek

#endif
