#ifndef VEK_RECOGNITION_PROPERTIES_ARROWPROPERTIES_H
#define VEK_RECOGNITION_PROPERTIES_ARROWPROPERTIES_H

#include "geometry/ShapePropertiesBase.h"

namespace Vek {
namespace Recognition {

// A single-headed arrow: p0 the tip, p1 and p2 the barb ends, p3 the tail end.
class ArrowProperties : public ShapePropertiesBase {
public:
    using ShapePropertiesBase::ShapePropertiesBase;
    ~ArrowProperties() override;

    ShapePropertiesPtr clone() const override;
    bool isClosedShape() const override;
    bool isComplexShape() const override;
    // Arrows report no drawn length.
    float getLength() const override;
    // The three strokes tip-to-barb, tip-to-barb and tip-to-tail; nothing unless
    // there are 4 points and count is above 1.
    VectorPointFVectors generatePoints(int count) const override;
};

} // namespace Recognition
} // namespace Vek

#endif
