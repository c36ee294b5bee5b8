#include "beautifier/StrokeConnector.h"

#include <cmath>

#include "beautifier/ArrowHead.h"
#include "beautifier/ConnectorChain.h"
#include "beautifier/ConnectorEnds.h"
#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/analysis/sshape/PolygonGeometry.h"

namespace Vek {
namespace Recognition {
namespace Connectors {

using RecognitionAlgorithms::vectorCos;

namespace {

// The arms' crossing lies within this share of their summed length of each arm's near end ...
const float APEX_REACH = 0.2f;
// ... the bisector of the V runs along the end line within 35° ...
const double BISECTOR_ANGLE = 0.6108652;
// ... and the head reaches 1.5 × half the pair's summed length from the end.
const float RADIUS_SHARE = 1.5f * 0.5f;

// Do the two chords form a V at the end; u receives their summed length.
bool formsVAt(const LineF& a, const LineF& b, const LineF& endLine, float& u)
{
    const PointF j = a.getCrossPoint(b);
    if (!j.isValid())
        return false;
    const LineF oa = a.directLineFromPoint(j), ob = b.directLineFromPoint(j);
    u = a.getLength() + b.getLength();
    if (!(j.distanceTo(oa.getStartPoint()) <= APEX_REACH * u) || !(j.distanceTo(ob.getStartPoint()) <= APEX_REACH * u))
        return false;
    if (endLine.getHalfPlaneIndex(oa.getEndPoint()) * endLine.getHalfPlaneIndex(ob.getEndPoint()) != -1)
        return false;
    if (!(j.distanceTo(endLine.getStartPoint()) <= u))
        return false;
    const PointF bisector = SShape::unitVector(oa.getEndPoint() - j) + SShape::unitVector(ob.getEndPoint() - j);
    return std::fabs(vectorCos(bisector, endLine.getEndPoint() - endLine.getStartPoint(), 0.0)) >=
           std::cos(BISECTOR_ANGLE);
}

bool chordWithin(const LineF& chord, const PointF& centre, float radius)
{
    return chord.getStartPoint().distanceTo(centre) <= radius && chord.getEndPoint().distanceTo(centre) <= radius;
}

} // namespace

float headRadius(const ShapePartsInfo& rest, const LineF& endLine)
{
    float radius = 0;
    bool any = false;
    const PrimitiveVector& prims = rest.getPrimitives();
    for (size_t i = 0; i < prims.size(); ++i) {
        for (size_t k = i + 1; k < prims.size(); ++k) {
            float u = 0;
            if (!formsVAt(prims[i].chord, prims[k].chord, endLine, u))
                continue;
            const float r = RADIUS_SHARE * u;
            if (!any || r < radius)
                radius = r;
            any = true;
        }
    }
    return radius;
}

ConnectorInfo findStrokeConnector(const ShapePartsInfo& parts)
{
    const ConnectorChain chain = buildConnectorChain(parts);
    if (!chain.isFound())
        return ConnectorInfo();
    ConnectorInfo info = chain.info;
    const ShapePartsInfo rest = removePrimitives(parts, chain.primitives);
    const LineF endLines[2] = {endLineOf(info, ConnectorEnd::Begin), endLineOf(info, ConnectorEnd::End)};
    const float radii[2] = {headRadius(rest, endLines[0]), headRadius(rest, endLines[1])};
    SizeTVector candidates[2];
    // From the last primitive backwards, each to the head whose end point is nearer first.
    for (size_t k = rest.getPrimitiveCount(); k-- > 0;) {
        const LineF& chord = rest.getPrimitives()[k].chord;
        const PointF middle = chord.getMiddlePoint();
        const size_t nearer = middle.distanceTo(endLines[0].getStartPoint()) <=
                                      middle.distanceTo(endLines[1].getStartPoint())
                                  ? 0
                                  : 1;
        const size_t order[2] = {nearer, 1 - nearer};
        bool placed = false;
        for (size_t e : order) {
            if (!placed && radii[e] > 0 && chordWithin(chord, endLines[e].getStartPoint(), radii[e])) {
                candidates[e].push_back(k);
                placed = true;
            }
        }
        // A primitive no head explains: a scribble, not a connector with heads.
        if (!placed)
            return ConnectorInfo();
    }
    if (!applyArrowHeads(info, selectPrimitives(rest, candidates[0]), selectPrimitives(rest, candidates[1])))
        return ConnectorInfo();
    return info;
}

} // namespace Connectors
} // namespace Recognition
} // namespace Vek
