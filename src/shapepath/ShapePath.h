#ifndef VEK_SHAPEPATH_SHAPEPATH_H
#define VEK_SHAPEPATH_SHAPEPATH_H

#include <string>
#include <vector>

#include "geometry/Rect.h"
#include "shapepath/PathSegment.h"
#include "shapepath/ShapePathProperties.h"

namespace Vek {
namespace Recognition {

// A recognized figure as vector drawing commands. A handle: copies share the properties.
// A path without properties is of type 0 "Unknown" with no commands.
class ShapePath {
public:
    // No properties.
    ShapePath();
    // Through the type's factory, tidied; no properties for a type without an entry
    // (connectors, values beyond 40).
    ShapePath(int type, const PathSegmentVector& segments, float angleDegrees);
    // Always connector properties, untidied, angle 0.
    ShapePath(int type, const PathSegmentVector& segments, int beginPointType, int endPointType);
    ShapePath(const ShapePath& other) = default;
    ShapePath& operator=(const ShapePath& other) = default;

    // The path type (ShapePathType), 0 without properties.
    int getType() const;
    // The type's name; "Unknown" without properties, "" for a type outside 0 … 43.
    std::string getTypeString() const;
    // A copy of the commands; empty without properties.
    PathSegmentVector getPathSegments() const;
    // Box of the commands' points in drawing units, computed once; all zero without properties.
    RectF getBounds() const;
    // Rotation about the bounds' centre, degrees; 0 without properties.
    float getAngleOfShape() const;
    // Connector end kinds (ConnectorInfo::END_*); 0 for other paths and without properties.
    int getBeginPointType() const;
    int getEndPointType() const;

    // Same type, commands (bit for bit), angle and end kinds; false when either has no properties.
    bool compare(const ShapePath& other) const;
    void swap(ShapePath& other);

    // The shared body, for the library's own stages (empty without properties).
    const ShapePathPropertiesPtr& getProperties() const { return m_properties; }

private:
    ShapePathPropertiesPtr m_properties;
};

typedef std::vector<ShapePath> ShapePathVector;

} // namespace Recognition
} // namespace Vek

#endif
