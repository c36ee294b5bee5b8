#ifndef VEK_BEAUTIFIER_SHAPETRANSFORMER_H
#define VEK_BEAUTIFIER_SHAPETRANSFORMER_H

#include <memory>

#include "geometry/Point.h"

namespace Vek {
namespace Beautifier {

// The move that fits one shape to another: a translation, then a turn about the pivot by
// the first angle, a scale about the pivot along x and y, and a turn about the pivot back
// by the second angle (negated). Turning by θ takes (x, y) round towards +y, as
// ShapePropertiesBase::rotatePoints does. An angle within 5·FLT_EPSILON of 0 turns nothing.
class ShapeTransformer {
public:
    // The identity.
    ShapeTransformer();
    ShapeTransformer(const PointF& translation, float scaleX, float scaleY, const PointF& pivot, float firstAngle = 0,
                     float secondAngle = 0);

    // The point moved, computed in double; not finite only when p is not.
    PointF apply(const PointF& p) const;
    // Every point moved in place.
    void apply(PointFVector& points) const;

    // The move added first, in scene units; (0, 0) for the identity.
    const PointF& getTranslation() const { return m_translation; }
    // Factors along x and y after the first turn; 1 for the identity.
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // The point the turns and the scale keep in place, in scene units.
    const PointF& getPivot() const { return m_pivot; }
    // The turn before the scale, in radians; 0 for none.
    float getFirstAngle() const { return m_firstAngle; }
    // The turn after the scale is by minus this angle, in radians; 0 for none.
    float getSecondAngle() const { return m_secondAngle; }

private:
    PointF m_translation;
    float m_scaleX;
    float m_scaleY;
    PointF m_pivot;
    float m_firstAngle;
    float m_secondAngle;
    double m_firstSin, m_firstCos;
    double m_secondSin, m_secondCos;
};

typedef std::shared_ptr<ShapeTransformer> ShapeTransformerPtr;

} // namespace Beautifier
} // namespace Vek

#endif
