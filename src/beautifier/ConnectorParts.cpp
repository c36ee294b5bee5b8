#include "beautifier/ConnectorParts.h"

#include <algorithm>
#include <cmath>

#include "geometry/RecognitionContext.h"
#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/algorithms/RawStroke.h"
#include "recognition/preprocessing/PartsJoining.h"

namespace Vek {
namespace Recognition {
namespace Connectors {

using namespace RecognitionAlgorithms;

namespace {

// The first nine segmentation parameters of a connector stroke, in their order; the
// lengths are fractions of an inch. The last three keep their defaults.
const float CORNER_ANGLE = 1.7453293f;        // 100°: only clear turns are corners
const float CORNER_GROUP_INCH = 0.0175f;
const float MIN_SAMPLE_SPACING = 0.01f;
const float RESAMPLE_STEP_INCH = 0.04f;
const float DIRECTION_JUMP = 0.65f;
const float LINE_MERGE_COS = 0.3f;
const float ARC_MERGE_COS = 0.7f;
const float MIN_PRIMITIVE_INCH = 0.05f;
const float COMPARABLE_RATIO = 0.1f;
// End hooks up to 0.09 inch, and at most 0.2 of the length between the outer corners.
const float END_HOOK_INCH = 0.09f;
const float END_HOOK_RATIO = 0.2f;

// Two consecutive segments are one stroke drawn twice when their directions agree
// within about 11° (either way) ...
const double DUPLICATE_COS = 0.982;
// ... and their midpoints lie within 1/2.45 of their mean length.
const double DUPLICATE_LENGTH_RATIO = 2.45;

bool isDuplicatePair(const Primitive& a, const Primitive& b)
{
    const LineF& la = a.fittedLine;
    const LineF& lb = b.fittedLine;
    if (!(std::fabs(vectorCos(la.getEndPoint() - la.getStartPoint(), lb.getEndPoint() - lb.getStartPoint(), 0.0)) >
          DUPLICATE_COS))
        return false;
    const double meanLength = (double(la.getLength()) + lb.getLength()) / 2;
    const double midDistance = la.getMiddlePoint().distanceTo(lb.getMiddlePoint());
    // Compared by multiplication: segments with one midpoint have no finite ratio.
    return meanLength > DUPLICATE_LENGTH_RATIO * midDistance;
}

} // namespace

SegmentationOptions connectorSegmentationOptions(float ppi)
{
    const float p = thresholdPPI(ppi);
    SegmentationOptions o;
    o.ppi = p;
    const float firstNine[9] = {CORNER_ANGLE,   CORNER_GROUP_INCH * p, MIN_SAMPLE_SPACING,
                                RESAMPLE_STEP_INCH * p, DIRECTION_JUMP, LINE_MERGE_COS,
                                ARC_MERGE_COS,  MIN_PRIMITIVE_INCH * p, COMPARABLE_RATIO};
    for (size_t i = 0; i < 9; ++i)
        o.params.set(i, firstNine[i]);
    // The hook limit min(0.09 inch, 0.2 × length) with ratio 0.2 comes to the same cut
    // as the limit 0.09 inch with that ratio.
    o.endHook.limit = END_HOOK_INCH * p;
    o.endHook.ratio = END_HOOK_RATIO;
    // Only the steps of the connector's segmentation run: no jitter smoothing.
    o.smoothJitter = false;
    o.allowArcs = true;
    return o;
}

ShapePartsInfoVector segmentConnectorStrokes(const VectorPointFVectors& strokes, float ppi)
{
    const SegmentationOptions options = connectorSegmentationOptions(ppi);
    ShapePartsInfoVector parts;
    for (size_t i = 0; i < strokes.size(); ++i) {
        if (strokes[i].size() < 2)
            continue;
        const RawStroke raw(strokes[i], i);
        const SegmentationResult s = segment(raw.getPoints(), options);
        if (s.primitives.empty())
            continue;
        parts.push_back(ShapePartsInfo(s.primitives, s.points, i, false));
    }
    return parts;
}

bool removeDuplicateSegments(ShapePartsInfo& parts)
{
    bool removed = false;
    size_t i = 0;
    while (parts.getPrimitiveCount() >= 2 && i < parts.getPrimitiveCount()) {
        const size_t n = parts.getPrimitiveCount();
        const size_t j = (i + 1) % n;
        const Primitive& a = parts.getPrimitives()[i];
        const Primitive& b = parts.getPrimitives()[j];
        if (!a.hasLine() || !b.hasLine() || !isDuplicatePair(a, b)) {
            ++i;
            continue;
        }
        const float la = a.fittedLine.getLength(), lb = b.fittedLine.getLength();
        // The shorter goes; on equal lengths the later one.
        const size_t victim = la < lb ? i : j;
        parts.removePrimitive(victim);
        removed = true;
        // The pair at i is compared again with its new neighbour; a removal before i
        // (the wrap to the first) shifts it down.
        if (victim < i)
            --i;
    }
    return removed;
}

ShapePartsInfoVector joinConnectorParts(const ShapePartsInfoVector& parts, float ppi)
{
    if (parts.empty())
        return parts;
    RectF box = parts.front().getBounds();
    for (const ShapePartsInfo& p : parts)
        box = box.mergeBounds(p.getBounds());
    const RecognitionContext context(thresholdPPI(ppi));
    return Preprocessing::joinParts(parts, Preprocessing::JoinSettings::make(context, box, true));
}

ShapePartsInfo concatenateParts(const ShapePartsInfoVector& parts)
{
    PrimitiveVector primitives;
    PointFVector points;
    SizeTVector strokes;
    for (const ShapePartsInfo& p : parts) {
        const size_t offset = points.size();
        points.insert(points.end(), p.getPoints().begin(), p.getPoints().end());
        for (const Primitive& q : p.getPrimitives())
            primitives.push_back(q.shifted(offset));
        strokes.insert(strokes.end(), p.getStrokeIndexes().begin(), p.getStrokeIndexes().end());
    }
    return ShapePartsInfo(primitives, points, strokes, false);
}

ShapePartsInfo selectPrimitives(const ShapePartsInfo& parts, const SizeTVector& indexes)
{
    PrimitiveVector chosen;
    for (size_t i : indexes) {
        if (i < parts.getPrimitiveCount())
            chosen.push_back(parts.getPrimitives()[i]);
    }
    return ShapePartsInfo(chosen, parts.getPoints(), parts.getStrokeIndexes(), false);
}

ShapePartsInfo removePrimitives(const ShapePartsInfo& parts, const SizeTVector& indexes)
{
    PrimitiveVector kept;
    for (size_t i = 0; i < parts.getPrimitiveCount(); ++i) {
        if (std::find(indexes.begin(), indexes.end(), i) == indexes.end())
            kept.push_back(parts.getPrimitives()[i]);
    }
    return ShapePartsInfo(kept, parts.getPoints(), parts.getStrokeIndexes(), false);
}

PointFVector coveredPoints(const ShapePartsInfo& parts, size_t primitive, bool reversed)
{
    if (primitive >= parts.getPrimitiveCount())
        return PointFVector();
    const Primitive& p = parts.getPrimitives()[primitive];
    PointFVector run = cyclicRun(parts.getPoints(), p.first, p.last);
    if (reversed)
        std::reverse(run.begin(), run.end());
    return run;
}

RectF coveredBounds(const ShapePartsInfo& parts)
{
    PointFVector all;
    for (size_t i = 0; i < parts.getPrimitiveCount(); ++i) {
        const PointFVector run = coveredPoints(parts, i);
        all.insert(all.end(), run.begin(), run.end());
    }
    return boundsOf(all);
}

} // namespace Connectors
} // namespace Recognition
} // namespace Vek
