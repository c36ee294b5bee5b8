#ifndef VEK_BEAUTIFIER_ARROWHEADSEPARATION_H
#define VEK_BEAUTIFIER_ARROWHEADSEPARATION_H

#include "beautifier/ConnectorEnds.h"
#include "geometry/ConnectorInfo.h"

namespace Vek {
namespace Recognition {
namespace Connectors {

// A connector read as a V that may be an arrow head drawn as its own stroke.
struct VShape {
    PointF arm0;  // end of the first arm
    PointF apex;
    PointF arm1;  // end of the second arm
    bool fromCurve = false;  // made from a curved connector
};

// Length that scales a head at this end of the connector: its end segment (end point to
// neighbouring bend point, or to the other end point without bend points); for a curved
// connector the distance between its begin and end points. In input units.
float referenceLength(const ConnectorInfo& info, ConnectorEnd end);

// A connector without heads that is an elbow with exactly one bend point (its bend is the
// apex), or curved with a single extremum of its offset from its chord (the curve's point
// there is the apex). False otherwise; the connector itself is never changed.
bool asVShape(const ConnectorInfo& info, VShape& v);

// Does the V make a head at this end of connector j: arms short against the end's
// reference length, pointing outwards along the end, not lying along j's line, and j's
// end point within the V's enlarged triangle?
bool vFitsEnd(const VShape& v, const ConnectorInfo& j, ConnectorEnd end);

// Heads drawn as their own strokes join the connectors they belong to: V strokes (repeated
// until nothing changes; every change removes a result), then pairs of arm strokes at
// plain ends. The results that gave away their strokes are removed.
void separateArrowHeads(ConnectorRecognitionResultVector& results);

} // namespace Connectors
} // namespace Recognition
} // namespace Vek

#endif
