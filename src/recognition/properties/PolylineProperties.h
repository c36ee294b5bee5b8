#ifndef VEK_RECOGNITION_PROPERTIES_POLYLINEPROPERTIES_H
#define VEK_RECOGNITION_PROPERTIES_POLYLINEPROPERTIES_H

#include "geometry/ShapePropertiesBase.h"

namespace Vek {
namespace Recognition {

// An open polyline of any length (lines, angles, ticks, brackets, raw points).
class PolylineProperties : public ShapePropertiesBase {
public:
    using ShapePropertiesBase::ShapePropertiesBase;
    ~PolylineProperties() override;

    ShapePropertiesPtr clone() const override;
    bool isClosedShape() const override;
    bool isComplexShape() const override;
    // Drawn length; 0 when the points are not finite.
    float getLength() const override;
    // Box of the finite points (the base box, but a NaN point cannot spoil it).
    VectorPointFVectors generatePoints(int count) const override;

    // `count` points spread along the polyline by arc length, keeping the vertices
    // that receive a step; nothing for fewer than 2 points or zero length.
    // Counts above MAX_SAMPLE_COUNT are treated as MAX_SAMPLE_COUNT.
    static VectorPointFVectors resample(const PointFVector& points, int count);
    static float polylineLength(const PointFVector& points);
};

} // namespace Recognition
} // namespace Vek

#endif
