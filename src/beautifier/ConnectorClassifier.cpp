#include "beautifier/ConnectorClassifier.h"

#include "beautifier/ArrowHead.h"
#include "beautifier/ConnectorEnds.h"

namespace Vek {
namespace Recognition {
namespace Connectors {

namespace {

// A further chain this long (share of the main one's length) ...
const float FURTHER_LENGTH_SHARE = 0.8f;
// ... with primitives this long (share of the main connector's mean segment) is a
// second connector, not a piece of this one.
const float FURTHER_PRIMITIVE_SHARE = 0.77f;
// Its primitives may reach this share of the leftover's mean box side.
const float FURTHER_BOX_SHARE = 0.56f;
// It lies within this many of its mean primitive lengths of an end of the main one.
const float FURTHER_REACH = 1.6f;

// Removes further chains from `rest` while each is a small piece near the main connector;
// false when one is not, or when primitives remain that form no chain.
bool removeSmallPieces(ShapePartsInfo& rest, const ConnectorChain& main)
{
    const RectF leftoverBox = coveredBounds(rest);
    while (rest.getPrimitiveCount() > 0) {
        const ConnectorChain further = buildConnectorChain(rest);
        if (!further.isFound() || !isSmallPieceNear(further, rest, leftoverBox, main))
            return false;
        rest = removePrimitives(rest, further.primitives);
    }
    return true;
}

} // namespace

bool isSmallPieceNear(const ConnectorChain& further, const ShapePartsInfo& rest, const RectF& leftoverBox,
                      const ConnectorChain& main)
{
    const float mean = further.meanPrimitiveLength();
    const float mainSegment = main.length / float(main.info.getBendPoints().size() + 1);
    if (further.length > FURTHER_LENGTH_SHARE * main.length && mean > FURTHER_PRIMITIVE_SHARE * mainSegment)
        return false;
    if (mean > FURTHER_BOX_SHARE * (leftoverBox.getWidth() + leftoverBox.getHeight()) / 2)
        return false;
    const float reach = FURTHER_REACH * mean;
    return distanceToChain(rest, further, main.info.getBeginPoint()) <= reach ||
           distanceToChain(rest, further, main.info.getEndPoint()) <= reach;
}

ConnectorInfo classifyConnector(const ShapePartsInfo& parts, bool retry)
{
    const ConnectorChain main = buildConnectorChain(parts);
    if (!main.isFound())
        return ConnectorInfo();
    ShapePartsInfo rest = removePrimitives(parts, main.primitives);
    if (retry && !removeSmallPieces(rest, main))
        return ConnectorInfo();
    ConnectorInfo info = main.info;
    SizeTVector atBegin, atEnd;
    for (size_t i = 0; i < rest.getPrimitiveCount(); ++i) {
        const PointF middle = rest.getPrimitives()[i].chord.getMiddlePoint();
        if (middle.distanceTo(info.getBeginPoint()) <= middle.distanceTo(info.getEndPoint()))
            atBegin.push_back(i);
        else
            atEnd.push_back(i);
    }
    if (!applyArrowHeads(info, selectPrimitives(rest, atBegin), selectPrimitives(rest, atEnd)))
        return ConnectorInfo();
    return info;
}

} // namespace Connectors
} // namespace Recognition
} // namespace Vek
