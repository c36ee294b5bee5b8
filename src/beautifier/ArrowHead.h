#ifndef VEK_BEAUTIFIER_ARROWHEAD_H
#define VEK_BEAUTIFIER_ARROWHEAD_H

#include "beautifier/ConnectorParts.h"
#include "geometry/ConnectorInfo.h"
#include "geometry/Line.h"
#include "geometry/Point.h"

namespace Vek {
namespace Recognition {
namespace Connectors {

// What an arrow-head test decided for one connector end.
struct HeadTestResult {
    // False when the candidates make no head the end can take (the connector is dropped).
    bool passed = false;
    // 0 plain end, 1 open head (a V or a hooked arc), 2 closed head (a triangle, or a
    // base across the connector closed by an arc).
    int pointType = 0;
    // The end's point after the test: the head's tip, or the end's point unchanged for a
    // plain end or a failed test.
    PointF point;
};

// The arrow-head test of one end. The end line runs from the end's point `tip` to its
// neighbour along the connector; the candidates are the primitives found at that end.
// No candidates: a plain end that passes. One: a hooked arc. Two: the two-segment test.
// Three to five: the three-segment test after dropping the shortest chords. More: fails.
HeadTestResult testArrowHead(const ShapePartsInfo& candidates, const LineF& endLine);

// A V of the two chords whose apex opens back along the end line and lies near it;
// `reference` scales the distance allowed. Open head (1) at the apex.
HeadTestResult testVHead(const LineF& chord0, const LineF& chord1, double reference, const LineF& endLine);

// Two primitives: two lines form a V near the end's point; a line across the end closed
// by an arc is a closed head (2); otherwise the V test decides.
HeadTestResult testTwoSegmentHead(const Primitive& p0, const Primitive& p1, double reference, const LineF& endLine);

// Three primitives (in the order given) of the parts set: a closed triangle with its base
// across the end, else a V with one arm drawn twice.
HeadTestResult testThreeSegmentHead(const ShapePartsInfo& segments, const LineF& endLine);

// Runs the arrow-head test on the begin and then on the end (whose end line sees the
// begin's new point when the connector has no bend points) and writes each end's point
// type and point. False, with the record partly written, when a test fails.
bool applyArrowHeads(ConnectorInfo& info, const ShapePartsInfo& beginCandidates, const ShapePartsInfo& endCandidates);

} // namespace Connectors
} // namespace Recognition
} // namespace Vek

#endif
