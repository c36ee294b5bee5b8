#ifndef VEK_BEAUTIFIER_CONNECTORCLASSIFIER_H
#define VEK_BEAUTIFIER_CONNECTORCLASSIFIER_H

#include "beautifier/ConnectorChain.h"
#include "beautifier/ConnectorParts.h"
#include "geometry/ConnectorInfo.h"

namespace Vek {
namespace Recognition {
namespace Connectors {

// Classifies a parts list as one connector: its chain, then the arrow-head test on the
// primitives left at each end (each goes to the end its chord's midpoint is nearer).
// With `retry`, the rest must form further chains, each a small piece near the main
// connector, and is removed; then no primitive is left for the heads. Connector type 0
// when the list holds no connector.
ConnectorInfo classifyConnector(const ShapePartsInfo& parts, bool retry);

// Is the further chain (found among `rest`) a small piece near the main connector: not
// nearly as long as the main one with as long primitives, primitives small against
// `leftoverBox` (the box of all the primitives the main chain left), and close to one of
// the main connector's ends?
bool isSmallPieceNear(const ConnectorChain& further, const ShapePartsInfo& rest, const RectF& leftoverBox,
                      const ConnectorChain& main);

} // namespace Connectors
} // namespace Recognition
} // namespace Vek

#endif
