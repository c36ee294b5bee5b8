#ifndef VEK_BEAUTIFIER_CONNECTORCHAIN_H
#define VEK_BEAUTIFIER_CONNECTORCHAIN_H

#include <vector>

#include "beautifier/ConnectorParts.h"
#include "geometry/ConnectorInfo.h"

namespace Vek {
namespace Recognition {
namespace Connectors {

// The connector one parts list holds at its core: the primitives it runs through and
// the connector they make.
struct ConnectorChain {
    // Connector type 0 when the list holds no connector; otherwise 1 straight, 2 elbow
    // (bend points at the corners) or 3 curved (bend points are the two inner control
    // points of one cubic Bézier curve).
    ConnectorInfo info;
    // The chain's primitives (indexes into the list) from begin to end.
    SizeTVector primitives;
    // reversed[k]: primitives[k] runs from its chord end to its chord start.
    std::vector<bool> reversed;
    // Sum of the primitives' lengths (arc length of arcs, chord length of segments), in
    // input units; 0 without a chain.
    float length = 0;

    bool isFound() const { return info.getConnectorType() != ConnectorInfo::CONNECTOR_NONE; }
    // length / number of primitives; 0 without a chain.
    float meanPrimitiveLength() const;
};

// Grows a chain from the longest primitive through the primitives that continue it at
// either end, turns the corners into bend points, and decides straight, elbow or
// curved. No chain (type 0) when the longest primitive is shorter than 0.1 units, or
// when an arc of a straight or elbow chain bulges too far from its chord.
ConnectorChain buildConnectorChain(const ShapePartsInfo& parts);

// Is the bend point only a wobble at the connector's end `tip`: closer to it than 0.1 of
// its distance to the corner `other` on its other side, and straight or folded there
// (absolute cosine of the angle at the bend above 0.9)?
bool isFlatEndBend(const PointF& bend, const PointF& tip, const PointF& other);

// The points the chain covers, from begin to end (a point shared by two neighbouring
// primitives once).
PointFVector chainPoints(const ShapePartsInfo& parts, const ConnectorChain& chain);

// Distance from p to the nearest chord of the chain's primitives (FLT_MAX without any).
float distanceToChain(const ShapePartsInfo& parts, const ConnectorChain& chain, const PointF& p);

} // namespace Connectors
} // namespace Recognition
} // namespace Vek

#endif
