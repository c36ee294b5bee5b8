#ifndef VEK_RECOGNITION_PROPERTIES_BRACEPROPERTIES_H
#define VEK_RECOGNITION_PROPERTIES_BRACEPROPERTIES_H

#include "geometry/ShapePropertiesBase.h"

namespace Vek {
namespace Recognition {

// A curly brace drawn as two cubic halves inside its box: p0 top-left, p1
// top-right, p2 bottom-right, p3 bottom-left of the brace's own frame.
class BraceProperties : public ShapePropertiesBase {
public:
    using ShapePropertiesBase::ShapePropertiesBase;
    ~BraceProperties() override;

    ShapePropertiesPtr clone() const override;
    bool isClosedShape() const override;
    bool isComplexShape() const override;
    // Twice the length of the upper half; 0 unless 4 points.
    float getLength() const override;
    // Upper half then lower half as one polyline of max(count, 8) points (the
    // halves' control points for counts up to 9); nothing unless 4 points.
    VectorPointFVectors generatePoints(int count) const override;

    // Control points of the upper and lower half for the brace of `type` whose
    // box corners p0 and p2 are given, in a frame turned by `angle`.
    static PointFVector upperHalf(ShapeType type, const PointF& p0, const PointF& p2, float angle);
    static PointFVector lowerHalf(ShapeType type, const PointF& p0, const PointF& p2, float angle);
};

} // namespace Recognition
} // namespace Vek

#endif
