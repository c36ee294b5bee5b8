#ifndef VEK_GEOMETRY_SHAPEPROPERTIESFACTORY_H
#define VEK_GEOMETRY_SHAPEPROPERTIESFACTORY_H

#include "geometry/Point.h"
#include "geometry/Rect.h"
#include "geometry/ShapePropertiesBase.h"
#include "geometry/ShapeType.h"

namespace Vek {
namespace Recognition {

// Makes the properties record behind a ShapeInfo. The geometry layer knows only this
// interface; the properties layer, which knows every shape family, provides it.
class IShapePropertiesFactory {
public:
    virtual ~IShapePropertiesFactory() = default;
    // Each returns null for a type without properties.
    virtual ShapePropertiesPtr make(ShapeType type, const PointFVector& points) const = 0;
    virtual ShapePropertiesPtr makeWithAngle(ShapeType type, const PointFVector& points, float angle) const = 0;
    virtual ShapePropertiesPtr makeFromRect(ShapeType type, const RectF& rect) const = 0;
};

// Makes every ShapeInfo use `factory` from now on instead of the properties layer's (for
// tests); the object must outlive its use. Null returns to the properties layer's.
void setShapePropertiesFactory(const IShapePropertiesFactory* factory);

// The factory a ShapeInfo uses: the one set above, else the properties layer's when the
// program links that layer, else null (a ShapeInfo then carries no properties).
const IShapePropertiesFactory* shapePropertiesFactory();

} // namespace Recognition
} // namespace Vek

#endif
