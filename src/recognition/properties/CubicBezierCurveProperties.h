#ifndef VEK_RECOGNITION_PROPERTIES_CUBICBEZIERCURVEPROPERTIES_H
#define VEK_RECOGNITION_PROPERTIES_CUBICBEZIERCURVEPROPERTIES_H

#include "geometry/ShapePropertiesBase.h"

namespace Vek {
namespace Recognition {

// A cubic Bézier curve: start, first inner, second inner and end control point.
class CubicBezierCurveProperties : public ShapePropertiesBase {
public:
    using ShapePropertiesBase::ShapePropertiesBase;
    ~CubicBezierCurveProperties() override;

    ShapePropertiesPtr clone() const override;
    bool isClosedShape() const override;
    bool isComplexShape() const override;
    // Trapezoid rule over 50 parameter steps; 0 unless 4 points.
    float getLength() const override;
    RectF getBounds() const override;
    // `count` samples at equal parameter steps; the control points for a count of
    // 4 or less; nothing unless 4 points.
    VectorPointFVectors generatePoints(int count) const override;

    // The curve and its derivative at t for the control points c[0..3].
    static PointF pointAt(const PointFVector& c, float t);
    static PointF derivativeAt(const PointFVector& c, float t);
};

} // namespace Recognition
} // namespace Vek

#endif
