#include "geometry/ShapePropertiesFactory.h"

#include <atomic>

namespace Vek {
namespace Recognition {

namespace {

// Constant-initialized, so a ShapeInfo made during another unit's static initialization
// sees either nothing or the installed factory, never garbage.
std::atomic<const IShapePropertiesFactory*> g_factory{nullptr};

} // namespace

void setShapePropertiesFactory(const IShapePropertiesFactory* factory) { g_factory.store(factory); }

const IShapePropertiesFactory* shapePropertiesFactory() { return g_factory.load(); }

} // namespace Recognition
} // namespace Vek
