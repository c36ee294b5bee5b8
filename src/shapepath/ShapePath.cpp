/*
 * Wraps a shared properties object in a value-like handle. The constructors choose the properties:
 * the type's factory for shapes, and ConnectorPathProperties for connectors. Every getter falls
 * back to a fixed default when the handle is empty.
 */
#include "shapepath/ShapePath.h"

#include <memory>

#include "shapepath/PathPropertiesKinds.h"
#include "shapepath/ShapePathPropertiesFactory.h"
#include "shapepath/ShapePathType.h"

namespace Vek {
namespace Recognition {

ShapePath::ShapePath() = default;

// The factory may return an empty pointer, which leaves this path without properties.
ShapePath::ShapePath(int type, const PathSegmentVector& segments, float angleDegrees)
    : m_properties(makeShapePathProperties(type, segments, angleDegrees))
{
}

ShapePath::ShapePath(int type, const PathSegmentVector& segments, int beginPointType, int endPointType)
    : m_properties(std::make_shared<ConnectorPathProperties>(type, segments, beginPointType, endPointType))
{
}

int ShapePath::getType() const { return m_properties ? m_properties->getType() : PATH_UNKNOWN; }

std::string ShapePath::getTypeString() const { return shapePathTypeName(getType()); }

PathSegmentVector ShapePath::getPathSegments() const
{
    return m_properties ? m_properties->getSegments() : PathSegmentVector();
}

RectF ShapePath::getBounds() const { return m_properties ? m_properties->getBounds() : RectF(); }

float ShapePath::getAngleOfShape() const { return m_properties ? m_properties->getAngle() : 0.0f; }

int ShapePath::getBeginPointType() const { return m_properties ? m_properties->getBeginPointType() : 0; }

int ShapePath::getEndPointType() const { return m_properties ? m_properties->getEndPointType() : 0; }

bool ShapePath::compare(const ShapePath& other) const
{
    if (!m_properties || !other.m_properties)
        return false;
    const ShapePathProperties& a = *m_properties;
    const ShapePathProperties& b = *other.m_properties;
    // Checking the counts first keeps the loop below from indexing past the shorter vector.
    if (a.getType() != b.getType() || a.getSegments().size() != b.getSegments().size())
        return false;
    for (size_t i = 0; i < a.getSegments().size(); ++i) {
        if (!a.getSegments()[i].compare(b.getSegments()[i]))
            return false;
    }
    // Angles are compared with ==, so paths whose angle is NaN never compare equal, even though
    // their commands compare bitwise.
    return a.getAngle() == b.getAngle() && a.getBeginPointType() == b.getBeginPointType() &&
           a.getEndPointType() == b.getEndPointType();
}

// Only the handles are exchanged. Other copies keep sharing the properties they already pointed
// to.
void ShapePath::swap(ShapePath& other) { m_properties.swap(other.m_properties); }

} // namespace Recognition
} // namespace Vek
