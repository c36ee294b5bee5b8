#include "recognition/properties/PropertiesRegistry.h"

#include <memory>
#include <utility>

#include "recognition/properties/PolylineProperties.h"

namespace Vek {
namespace Recognition {

namespace {

typedef std::pair<size_t, size_t> IndexPair;

template <class Properties>
PropertiesRegistry::Entry entryWithEdge(const IndexPair& edge, std::function<PointFVector(const RectF&)> layout = {})
{
    PropertiesRegistry::Entry e;
    e.fromPoints = [edge](ShapeType t, const PointFVector& p) -> ShapePropertiesPtr {
        return std::make_shared<Properties>(t, p, edge);
    };
    e.fromPointsAndAngle = [](ShapeType t, const PointFVector& p, float a) -> ShapePropertiesPtr {
        return std::make_shared<Properties>(t, p, a);
    };
    e.rectToPoints = std::move(layout);
    return e;
}

template <class Properties>
PropertiesRegistry::Entry entryWithoutEdge(std::function<PointFVector(const RectF&)> layout = {})
{
    PropertiesRegistry::Entry e;
    e.fromPoints = [](ShapeType t, const PointFVector& p) -> ShapePropertiesPtr {
        return std::make_shared<Properties>(t, p);
    };
    e.fromPointsAndAngle = [](ShapeType t, const PointFVector& p, float a) -> ShapePropertiesPtr {
        return std::make_shared<Properties>(t, p, a);
    };
    e.rectToPoints = std::move(layout);
    return e;
}

PointFVector lineLayout(const RectF& r) { return {PointF(r.left, r.top), PointF(r.right, r.bottom)}; }

} // namespace

PropertiesRegistry::PropertiesRegistry()
{
    m_entries[Unknown] = entryWithoutEdge<PolylineProperties>();
    m_entries[Line] = entryWithEdge<PolylineProperties>(IndexPair(0, 1), lineLayout);
    m_entries[Polyline] = entryWithEdge<PolylineProperties>(IndexPair(0, 1));
}

const PropertiesRegistry& PropertiesRegistry::instance()
{
    static const PropertiesRegistry kRegistry;
    return kRegistry;
}

const PropertiesRegistry::Entry* PropertiesRegistry::find(ShapeType type) const
{
    const auto it = m_entries.find(type);
    return it == m_entries.end() ? nullptr : &it->second;
}

ShapePropertiesPtr makeProperties(ShapeType type, const PointFVector& points)
{
    const PropertiesRegistry::Entry* e = PropertiesRegistry::instance().find(type);
    return e && e->fromPoints ? e->fromPoints(type, points) : ShapePropertiesPtr();
}

ShapePropertiesPtr makePropertiesWithAngle(ShapeType type, const PointFVector& points, float angle)
{
    const PropertiesRegistry::Entry* e = PropertiesRegistry::instance().find(type);
    return e && e->fromPointsAndAngle ? e->fromPointsAndAngle(type, points, angle) : ShapePropertiesPtr();
}

ShapePropertiesPtr makePropertiesFromRect(ShapeType type, const RectF& rect)
{
    const PropertiesRegistry::Entry* e = PropertiesRegistry::instance().find(type);
    if (!e || !e->fromPoints || !e->rectToPoints)
        return ShapePropertiesPtr();
    return e->fromPoints(type, e->rectToPoints(rect));
}

} // namespace Recognition
} // namespace Vek
