#ifndef VEK_RECOGNITION_PROPERTIES_PROPERTIESREGISTRY_H
#define VEK_RECOGNITION_PROPERTIES_PROPERTIESREGISTRY_H

#include <functional>
#include <map>

#include "geometry/Point.h"
#include "geometry/Rect.h"
#include "geometry/ShapePropertiesBase.h"
#include "geometry/ShapeType.h"

namespace Vek {
namespace Recognition {

// Process-wide table that makes the properties object of a shape type.
class PropertiesRegistry {
public:
    struct Entry {
        std::function<ShapePropertiesPtr(ShapeType, const PointFVector&)> fromPoints;
        std::function<ShapePropertiesPtr(ShapeType, const PointFVector&, float)> fromPointsAndAngle;
        std::function<PointFVector(const RectF&)> rectToPoints;  // may be empty
    };

    static const PropertiesRegistry& instance();

    // Null when the type has no entry.
    const Entry* find(ShapeType type) const;
    size_t size() const { return m_entries.size(); }

private:
    PropertiesRegistry();
    std::map<ShapeType, Entry> m_entries;
};

ShapePropertiesPtr makeProperties(ShapeType type, const PointFVector& points);
ShapePropertiesPtr makePropertiesWithAngle(ShapeType type, const PointFVector& points, float angle);
ShapePropertiesPtr makePropertiesFromRect(ShapeType type, const RectF& rect);

} // namespace Recognition
} // namespace Vek

#endif
