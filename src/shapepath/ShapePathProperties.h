#ifndef VEK_SHAPEPATH_SHAPEPATHPROPERTIES_H
#define VEK_SHAPEPATH_SHAPEPATHPROPERTIES_H

#include <memory>

#include "geometry/Point.h"
#include "geometry/Rect.h"
#include "shapepath/PathSegment.h"

namespace Vek {
namespace Recognition {

// The shared body of a shape path: its type, drawing commands, rotation and connector end
// kinds, and the bounds cached on first use. Tidied once when made (see
// ShapePathPropertiesFactory), then only read.
class ShapePathProperties {
public:
    ShapePathProperties(int type, const PathSegmentVector& segments, float angle);
    ShapePathProperties(int type, const PathSegmentVector& segments, int beginPointType, int endPointType);
    virtual ~ShapePathProperties();

    // Snaps the angle onto the first axis (0, 90, 180, 270, 360) closer than
    // `toleranceDegrees`; 360 is then stored as 0.
    virtual void adjustToAxis(float toleranceDegrees);
    // Merges the x and the y coordinates of the commands that lie closer than `tolerance`
    // (drawing units) to their common middle; only for a typed path of more than two commands.
    virtual void rectifyPoints(float tolerance);
    // The box of every point the commands name (control points and arc boxes included).
    virtual RectF computeBounds() const;

    // Rounds the angle to whole degrees when it is closer than `tolerance` degrees to the
    // nearest; an angle that is not finite or too large for an int is left alone.
    void roundAngle(float tolerance);

    // The path type (ShapePathType), 0 … 43.
    int getType() const { return m_type; }
    const PathSegmentVector& getSegments() const { return m_segments; }
    // Rotation about the centre of the bounds, degrees.
    float getAngle() const { return m_angle; }
    // computeBounds, cached; recomputed while the cache is empty or inverted.
    RectF getBounds() const;
    // Connector end kinds (ConnectorInfo::END_*): 1 for an open arrow head, else 0.
    int getBeginPointType() const { return m_beginPointType; }
    int getEndPointType() const { return m_endPointType; }

protected:
    PathSegmentVector& segments() { return m_segments; }
    void setAngle(float angle) { m_angle = angle; }

private:
    int m_type;
    PathSegmentVector m_segments;
    float m_angle;
    mutable float m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
    int m_beginPointType;
    int m_endPointType;
};

typedef std::shared_ptr<ShapePathProperties> ShapePathPropertiesPtr;

// The points a command names, in the order rectifying reads them: MOVETO and LINETO their
// point; QUADTO (x1, y1) then (x, y); CUBICTO (x2, y2), (x1, y1), (x, y); ARCTO its box's
// top-left and bottom-right. Nothing for CLOSE or an unknown type.
PointFVector pathSegmentPoints(const PathSegment& segment);
// The box of the points of the commands (all four corners of an arc box count); the
// all-zero box when there are none.
RectF pathSegmentsBounds(const PathSegmentVector& segments);

} // namespace Recognition
} // namespace Vek

#endif
