#include "geometry/ShapePropertiesFactory.h"

#include <atomic>

// The properties layer defines this when it is linked in (the build makes sure it is
// whenever a program links that layer); a weak reference leaves it null otherwise. Asked
// on every use rather than installed by an initializer, so a ShapeInfo made during any
// unit's static initialization already has its properties.
extern "C" const Vek::Recognition::IShapePropertiesFactory* vek_shape_properties_factory() __attribute__((weak));

namespace Vek {
namespace Recognition {

namespace {

// Constant-initialized: usable from any static initializer.
std::atomic<const IShapePropertiesFactory*> g_override{nullptr};

} // namespace

void setShapePropertiesFactory(const IShapePropertiesFactory* factory) { g_override.store(factory); }

const IShapePropertiesFactory* shapePropertiesFactory()
{
    if (const IShapePropertiesFactory* factory = g_override.load())
        return factory;
    return vek_shape_properties_factory ? vek_shape_properties_factory() : nullptr;
}

} // namespace Recognition
} // namespace Vek
