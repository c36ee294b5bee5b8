#ifndef VEK_BEAUTIFIER_AXISSTRAIGHTENING_H
#define VEK_BEAUTIFIER_AXISSTRAIGHTENING_H

#include "geometry/Point.h"

namespace Vek {
namespace Beautifier {

// Which ends of a point list are lengthened while it is straightened: an end fixed to
// something (a linked connector end) is extended so that straightening keeps it in place.
struct EndExtension {
    bool first = false;
    bool last = false;
};

// Snaps the nearly horizontal and nearly vertical edges of a point list onto the axes.
// Edges are cyclic (the edge from the last point back to the first counts too). An edge
// within `tolerance` radians of an axis has its two points moved to their mean
// coordinate when that turns neither neighbouring edge by more than the tolerance; the
// two neighbours are then left alone for the rest of the pass. Horizontal edges first,
// then vertical ones, each in order of how close they are to their axis. Points that
// are not finite take no part. Returns false (and changes nothing) for fewer than two
// points.
bool straightenToAxes(PointFVector& points, float tolerance, EndExtension extension = EndExtension());

} // namespace Beautifier
} // namespace Vek

#endif
