/*
 * Turns each scene object's outline into strokes, one per outline primitive, each carrying the
 * object's style. Arcs and valid curves are sampled at 128 evenly spaced parameters, and usable
 * segments at five points. Anything else, and any piece with a non-finite point, yields an empty
 * stroke, so stroke and primitive indexes match. Reading the outline may build it, since
 * getOutline fills an empty cache.
 */
#include "beautifier/SceneConverter.h"

#include <cmath>

#include "beautifier/Midpoint.h"

namespace Vek {
namespace Beautifier {

namespace {

// Points of the stroke of an arc or a curve.
const int CURVED_STROKE_POINTS = 128;

// Start and end are real points and apart.
bool isUsable(const LineF& line)
{
    // A point equal to the infinite point marks a missing end; a segment whose ends coincide is
    // rejected too.
    const PointF missing = PointF::infinitePoint();
    const PointF& start = line.getStartPoint();
    const PointF& end = line.getEndPoint();
    return !start.compare(missing) && !end.compare(missing) && !start.compare(end);
}

PointFVector strokePoints(const OutlinePrimitive& primitive)
{
    PointFVector points;
    if (primitive.isArc() && primitive.getArc().isSet()) {
        points.reserve(CURVED_STROKE_POINTS);
        // Dividing by 127 puts the first sample at parameter 0 and the last at exactly 1, so both
        // arc ends are included.
        for (int i = 0; i < CURVED_STROKE_POINTS; ++i)
            points.push_back(primitive.getArc().pointAt(double(i) / (CURVED_STROKE_POINTS - 1)));
    } else if (primitive.isLine() && isUsable(primitive.getLine())) {
        const PointF& start = primitive.getLine().getStartPoint();
        const PointF& end = primitive.getLine().getEndPoint();
        const PointF m = midpoint(start, end);
        // The quarter points are midpoints of midpoints: for (0,0)-(8,0) this gives x = 0, 2, 4,
        // 6, 8.
        points = {start, midpoint(start, m), m, midpoint(m, end), end};
    } else if (primitive.isCurve() && primitive.getCurve().isValid()) {
        points.reserve(CURVED_STROKE_POINTS);
        for (int i = 0; i < CURVED_STROKE_POINTS; ++i)
            points.push_back(primitive.curvePoint(float(i) / (CURVED_STROKE_POINTS - 1)));
    }
    // A host renderer cannot draw NaN or infinity, and one such point would spoil the
    // whole stroke: the piece is left without points instead.
    for (const PointF& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return PointFVector();
    }
    return points;
}

SceneStrokeVector strokesOf(SceneObjectImpl& object)
{
    const OutlinePrimitiveVector& outline = object.getOutline();
    const SceneStrokeStyle style = object.getStrokeStyle();
    SceneStrokeVector strokes;
    // Every primitive gets a stroke, even an empty one, which keeps strokes aligned with outline
    // pieces.
    strokes.reserve(outline.size());
    for (const OutlinePrimitive& primitive : outline)
        strokes.emplace_back(strokePoints(primitive), style);
    return strokes;
}

} // namespace

SceneStrokeVector SceneConverter::convert2Strokes(const Scene& scene, size_t index)
{
    const SceneObjectImplPtrVector& objects = scene.getObjects();
    // An out-of-range index gives an empty result rather than an error.
    if (index >= objects.size())
        return SceneStrokeVector();
    return strokesOf(*objects[index]);
}

VectorSceneStrokeVector SceneConverter::convert2Strokes(const Scene& scene)
{
    VectorSceneStrokeVector result;
    result.reserve(scene.getChildCount());
    for (const SceneObjectImplPtr& object : scene.getObjects())
        result.push_back(strokesOf(*object));
    return result;
}

} // namespace Beautifier
} // namespace Vek
