#include "beautifier/ShapeStandardize.h"

#include <cmath>

#include "beautifier/SceneObjectShapeImpl.h"
#include "recognition/analysis/sshape/RectangleAdjustment.h"

namespace Vek {
namespace Beautifier {

using namespace Recognition;

namespace {

// The inner bars of a predefined process sit an eighth of the box in from each side.
const float BAR_INSET = 1.0f / 8.0f;
// Offsets of a document's wavy side from the straight side, as fractions of the
// distance between the two: the crest and the trough of the standard wave.
const float DOCUMENT_CREST = 1.1859013f;
const float DOCUMENT_TROUGH = 0.85871506f;

const size_t CUBE_FACE_POINTS = 4;
const size_t PREDEFINED_PROCESS_POINTS = 8;
const size_t WAVE_POINTS = 8;
const size_t DOCUMENT_POINTS = 6;

PointF mean(const PointF& a, const PointF& b) { return (a + b) * 0.5f; }

// a + (b − a)·f.
PointF along(const PointF& a, const PointF& b, float f) { return a + (b - a) * f; }

// |(b − a) × (p − a)|: the distance from p to the line ab times |b − a|, so that two
// points compare without a division (a line of no length puts both at 0).
float scaledDistanceToLine(const PointF& p, const PointF& a, const PointF& b)
{
    return std::fabs((b - a).cross(p - a));
}

} // namespace

bool standardizeCube(PointFVector& points)
{
    if (points.size() < CUBE_FACE_POINTS)
        return false;
    points = SShape::adjustRectangleVertexes(points);
    return true;
}

bool standardizePredefinedProcess(PointFVector& p)
{
    if (p.size() < PREDEFINED_PROCESS_POINTS)
        return false;
    p[4] = along(p[1], p[2], BAR_INSET);
    p[5] = along(p[0], p[3], BAR_INSET);
    p[6] = along(p[1], p[2], 1 - BAR_INSET);
    p[7] = along(p[0], p[3], 1 - BAR_INSET);
    return true;
}

bool standardizeWave(PointFVector& p)
{
    if (p.size() < WAVE_POINTS)
        return false;
    const PointF m1 = mean(p[0], p[3]);
    const PointF m2 = mean(p[4], p[7]);
    const PointF d = (p[1] - p[5] - p[2] + p[6]) * 0.25f;
    p[1] = m1 + d;
    p[2] = m1 - d;
    p[5] = m2 - d;
    p[6] = m2 + d;
    return true;
}

bool standardizeDocument(PointFVector& p)
{
    if (p.size() < DOCUMENT_POINTS)
        return false;
    const PointF t = mean(p[4], p[5]);
    const PointF d = mean(p[0], p[3]) - t;
    if (scaledDistanceToLine(p[1], p[4], p[5]) > scaledDistanceToLine(p[2], p[4], p[5])) {
        p[1] = t + d * DOCUMENT_CREST;
        p[2] = t + d * DOCUMENT_TROUGH;
        p[0] = p[5] + d;
        p[3] = p[4] + d * DOCUMENT_TROUGH;
    } else {
        p[1] = t + d * DOCUMENT_TROUGH;
        p[2] = t + d * DOCUMENT_CREST;
        p[0] = p[5] + d * DOCUMENT_TROUGH;
        p[3] = p[4] + d;
    }
    return true;
}

bool standardizeShapePoints(ShapeType type, PointFVector& points)
{
    switch (type) {
    case Cube:
        return standardizeCube(points);
    case FlowchartPredefinedProcess:
        return standardizePredefinedProcess(points);
    case Wave:
        return standardizeWave(points);
    case FlowchartDocument:
        return standardizeDocument(points);
    default:
        return false;
    }
}

ShapeStandardize::ShapeStandardize() = default;

ShapeStandardize::~ShapeStandardize() = default;

void ShapeStandardize::visit(SceneObjectShapeImpl& object)
{
    ShapeInfo& shape = object.getMutableData();
    const PointFVector before = shape.getRecognizedPoints();
    PointFVector points = before;
    if (!standardizeShapePoints(shape.getShapeType(), points) || points == before)
        return;
    ShapeInfo rebuilt(shape.getShapeType(), points, shape.getRelevance());
    rebuilt.setTrace(shape.getTrace());
    // A type without properties would come back without points: the points then go into
    // the properties the shape was given by hand.
    if (rebuilt.getProperties())
        shape = rebuilt;
    else
        shape.setRecognizedPoints(points);
    object.invalidateOutline();
}

void ShapeStandardize::visit(SceneObjectPolylineImpl&) {}

void ShapeStandardize::visit(SceneObjectPolygonImpl&) {}

void ShapeStandardize::visit(SceneObjectConnectorImpl&) {}

} // namespace Beautifier
} // namespace Vek
