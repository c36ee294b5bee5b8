#include "recognition/properties/ShapePropertiesInstaller.h"

#include "geometry/ShapePropertiesFactory.h"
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

void installShapeProperties()
{
    // Never destroyed: ShapeInfos made during the process's exit still need it.
    static const RegistryPropertiesFactory* const factory = new RegistryPropertiesFactory;
    setShapePropertiesFactory(factory);
}

} // namespace Recognition
} // namespace Vek

// The build names this symbol as undefined for every program linking the layer, so the
// linker always keeps this unit and its initializer runs at start-up.
extern "C" {
extern const int vek_shape_properties_hook;
const int vek_shape_properties_hook = (Vek::Recognition::installShapeProperties(), 1);
}
