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

// Installs the factory every ShapeInfo uses from now on; the object must outlive the process's
// last ShapeInfo (the properties layer installs a static one). Null uninstalls.
void setShapePropertiesFactory(const IShapePropertiesFactory* factory);

// The installed factory; null when none is (a ShapeInfo then carries no properties).
const IShapePropertiesFactory* shapePropertiesFactory();

} // namespace Recognition
} // namespace Vek

#endif
