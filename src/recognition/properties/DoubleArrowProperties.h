#ifndef VEK_RECOGNITION_PROPERTIES_DOUBLEARROWPROPERTIES_H
#define VEK_RECOGNITION_PROPERTIES_DOUBLEARROWPROPERTIES_H

#include "geometry/ShapePropertiesBase.h"

namespace Vek {
namespace Recognition {

// A double-headed arrow: p0 the first tip, p1 and p2 its barb ends, p3 the second
// tip, p4 and p5 its barb ends.
class DoubleArrowProperties : public ShapePropertiesBase {
public:
    using ShapePropertiesBase::ShapePropertiesBase;
    ~DoubleArrowProperties() override;

    ShapePropertiesPtr clone() const override;
    bool isClosedShape() const override;
    bool isComplexShape() const override;
    // Arrows report no drawn length.
    float getLength() const override;
    // The five strokes (two barbs at each tip and the shaft); nothing unless there
    // are 6 points and count is above 1.
    VectorPointFVectors generatePoints(int count) const override;
};

} // namespace Recognition
} // namespace Vek

#endif
