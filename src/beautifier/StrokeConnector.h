#ifndef VEK_BEAUTIFIER_STROKECONNECTOR_H
#define VEK_BEAUTIFIER_STROKECONNECTOR_H

#include "beautifier/ConnectorParts.h"
#include "geometry/ConnectorInfo.h"
#include "geometry/Line.h"

namespace Vek {
namespace Recognition {
namespace Connectors {

// The head radius of one end: how far from the end's point a head drawn at it reaches.
// Pairs of primitives (chords) that form a V at that end set it: 0.75 × the sum of the
// pair's chord lengths, the smallest over the pairs; 0 when no pair does.
float headRadius(const ShapePartsInfo& rest, const LineF& endLine);

// A connector in the parts list of one stroke, with heads found around its ends: its
// chain, then the primitives left within each end's head radius go to that end's
// arrow-head test. Connector type 0 when there is no chain, a head test fails or
// primitives are left that no head explains.
ConnectorInfo findStrokeConnector(const ShapePartsInfo& parts);

} // namespace Connectors
} // namespace Recognition
} // namespace Vek

#endif
