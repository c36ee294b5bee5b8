/*
 * Turns a recognized connector record into outline primitives for drawing. connectorVertices lists
 * begin, bends and end, and connectorOutline builds the body from them: a cubic curve, a single
 * segment, or one side per vertex pair via appendSides. It then appends an arrow head at each end,
 * aimed along the direction to that end's neighbouring vertex.
 */
#include "beautifier/ConnectorOutline.h"

#include <cmath>

#include "beautifier/PolylineOutline.h"

namespace Vek {
namespace Beautifier {

using Recognition::ConnectorInfo;

PointFVector connectorVertices(const ConnectorInfo& connector)
{
    const PointFVector bends = connector.getBendPoints();
    PointFVector vertices;
    vertices.reserve(bends.size() + 2);
    vertices.push_back(connector.getBeginPoint());
    vertices.insert(vertices.end(), bends.begin(), bends.end());
    vertices.push_back(connector.getEndPoint());
    return vertices;
}

size_t connectorMiddlePointCount(const ConnectorInfo& connector)
{
    // Curved connectors have no per-segment midpoints; the others have one per pair of consecutive
    // vertices.
    if (connector.getConnectorType() == ConnectorInfo::CONNECTOR_CURVED)
        return 0;
    return connector.getBendPoints().size() + 1;
}

void appendArrowHead(const PointF& tip, const PointF& neighbour, int endType, OutlinePrimitiveVector& outline)
{
    if (endType != ConnectorInfo::END_OPEN_ARROW && endType != ConnectorInfo::END_CLOSED_ARROW)
        return;
    if (tip.compare(neighbour))
        return;
    // w is the unit vector from tip towards neighbour, worked in double; a zero or non-finite
    // length leaves it at (1, 0). For example, tip (0,0) and neighbour (100,0) give w (1,0), back
    // (25,0), a (25,−12.5) and b (25,12.5).
    const double dx = double(neighbour.x) - tip.x, dy = double(neighbour.y) - tip.y;
    const double length = std::hypot(dx, dy);
    double wx = 1, wy = 0;
    if (length > 0 && std::isfinite(length)) {
        wx = dx / length;
        wy = dy / length;
    }
    // w⊥ = (w.y, −w.x)
    const double backX = tip.x + ARROW_HEAD_LENGTH * wx, backY = tip.y + ARROW_HEAD_LENGTH * wy;
    const PointF a(float(backX + ARROW_HEAD_HALF_WIDTH * wy), float(backY - ARROW_HEAD_HALF_WIDTH * wx));
    const PointF b(float(backX - ARROW_HEAD_HALF_WIDTH * wy), float(backY + ARROW_HEAD_HALF_WIDTH * wx));
    // Open heads are two strokes meeting at the tip; closed heads add the base A–B to close the
    // triangle.
    if (endType == ConnectorInfo::END_OPEN_ARROW) {
        outline.emplace_back(LineF(a, tip));
        outline.emplace_back(LineF(tip, b));
    } else {
        outline.emplace_back(LineF(a, b));
        outline.emplace_back(LineF(b, tip));
        outline.emplace_back(LineF(tip, a));
    }
}

OutlinePrimitiveVector connectorOutline(const ConnectorInfo& connector)
{
    const PointFVector vertices = connectorVertices(connector);
    const PointF& begin = vertices.front();
    const PointF& end = vertices.back();
    const bool hasBends = vertices.size() > 2;

    OutlinePrimitiveVector outline;
    // The control points are the first and last bend points; with a single bend point, both
    // controls are that point.
    if (connector.getConnectorType() == ConnectorInfo::CONNECTOR_CURVED && hasBends)
        outline.emplace_back(RecognitionAlgorithms::CubicBezier(begin, vertices[1], vertices[vertices.size() - 2], end));
    else if (connector.getConnectorType() == ConnectorInfo::CONNECTOR_CURVED)
        outline.emplace_back(LineF(begin, end));
    else
        appendSides(vertices, false, outline);

    // Each head aims at the adjacent vertex, so it lines up with the last body segment, or with
    // the curve's end tangent, which points towards its control point.
    appendArrowHead(begin, hasBends ? vertices[1] : end, connector.getBeginPointType(), outline);
    appendArrowHead(end, hasBends ? vertices[vertices.size() - 2] : begin, connector.getEndPointType(), outline);
    return outline;
}

} // namespace Beautifier
} // namespace Vek
