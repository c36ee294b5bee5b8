/*
 * Creates the properties object for a path type, choosing a subclass for the types that have one
 * and the base class for the other known types. It then tidies the object in a fixed order.
 */
#include "shapepath/ShapePathPropertiesFactory.h"

#include "shapepath/PathPropertiesKinds.h"
#include "shapepath/ShapePathType.h"

namespace Vek {
namespace Recognition {

namespace {

ShapePathPropertiesPtr makeOfClass(int type, const PathSegmentVector& segments, float angle)
{
    switch (type) {
    case PATH_LINE:
    case PATH_ARROW:
    case PATH_DOUBLE_ARROW:
        return std::make_shared<ArrowPathProperties>(type, segments, angle);
    case PATH_MOON:
        return std::make_shared<MoonPathProperties>(type, segments, angle);
    case PATH_RECT_CALLOUT:
        return std::make_shared<RectCalloutPathProperties>(type, segments, angle);
    case PATH_OVAL_CALLOUT:
        return std::make_shared<OvalCalloutPathProperties>(type, segments, angle);
    case PATH_WAVE:
        return std::make_shared<WavePathProperties>(type, segments, angle);
    case PATH_FLOWCHART_DOCUMENT:
        return std::make_shared<FlowchartDocumentPathProperties>(type, segments, angle);
    case PATH_FLOWCHART_STORED_DATA:
        return std::make_shared<FlowchartStoredDataPathProperties>(type, segments, angle);
    default:
        break;
    }
    // The rest up to the terminator share the base; connectors and beyond have no entry.
    if (type >= PATH_UNKNOWN && type <= PATH_FLOWCHART_TERMINATOR)
        return std::make_shared<ShapePathProperties>(type, segments, angle);
    return ShapePathPropertiesPtr();
}

} // namespace

ShapePathPropertiesPtr makeShapePathProperties(int type, const PathSegmentVector& segments, float angleDegrees)
{
    ShapePathPropertiesPtr properties = makeOfClass(type, segments, angleDegrees);
    if (!properties)
        return properties;
    // The axis snap runs before rounding. An angle of 89.9 is snapped to 90 first, so roundAngle
    // finds a whole angle and leaves it alone. An angle of 106.9 is more than 15 degrees from
    // every axis, so it skips the snap and is rounded to 107.
    properties->adjustToAxis(PATH_AXIS_TOLERANCE_DEGREES);
    properties->rectifyPoints(PATH_RECTIFY_TOLERANCE);
    properties->roundAngle(PATH_ANGLE_ROUNDING_TOLERANCE);
    return properties;
}

} // namespace Recognition
} // namespace Vek
