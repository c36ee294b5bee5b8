/*
 * Adapts the properties registry's three make functions to IShapePropertiesFactory and exposes one
 * instance through an extern "C" function, so it can be looked up under an unmangled name. Each
 * method forwards its arguments unchanged, so a null result for an unregistered type passes
 * straight through.
 */
#include "recognition/properties/RegistryPropertiesFactory.h"

#include "recognition/properties/PropertiesRegistry.h"

namespace Vek {
namespace Recognition {

namespace {

class RegistryPropertiesFactory : public IShapePropertiesFactory {
public:
    ShapePropertiesPtr make(ShapeType type, const PointFVector& points) const override
    {
        return makeProperties(type, points);
    }
    ShapePropertiesPtr makeWithAngle(ShapeType type, const PointFVector& points, float angle) const override
    {
        return makePropertiesWithAngle(type, points, angle);
    }
    ShapePropertiesPtr makeFromRect(ShapeType type, const RectF& rect) const override
    {
        return makePropertiesFromRect(type, rect);
    }
};

} // namespace

} // namespace Recognition
} // namespace Vek

// The static pointer is set on the first call and the same object is returned on every later call.
const Vek::Recognition::IShapePropertiesFactory* vek_shape_properties_factory()
{
    // Never destroyed: ShapeInfos made during the process's exit still need it.
    static const Vek::Recognition::IShapePropertiesFactory* const factory =
        new Vek::Recognition::RegistryPropertiesFactory;
    return factory;
}
