/*
 * Turns the primitives of a batch of figures into straight segments. Straight primitives
 * contribute their chords directly. Curved ones are set aside and handled only after the longest
 * straight chord is known: each curved primitive is either refused (which aborts the whole batch)
 * or cut in two at a point chosen by the split mode.
 */
#include "recognition/analysis/arrows/SegmentGathering.h"

#include <algorithm>
#include <cmath>

#include "recognition/algorithms/BasicFunctions.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

using RecognitionAlgorithms::Primitive;
using RecognitionAlgorithms::ShapePartsInfo;

namespace {

// Points into `figures`, so it is valid only during one gatherSegments call.
struct CurvedPrimitive {
    const Primitive* primitive;
    const PointFVector* points;
};

// The point a curved primitive is cut at.
PointF splitPoint(const Primitive& primitive, const PointFVector& points, SplitMode mode)
{
    if (mode == SplitMode::ArcMiddle) {
        if (primitive.hasArc())
            return primitive.arc.getMiddlePoint();
        // Without an arc, the middle covered point stands for the arc's middle.
        const PointFVector run = RecognitionAlgorithms::cyclicRun(points, primitive.first, primitive.last);
        return run.empty() ? primitive.chord.getMiddlePoint() : run[run.size() / 2];
    }
    // In FarthestPoint mode, indices outside the point list fall back to the chord's middle.
    if (primitive.first >= points.size() || primitive.last >= points.size())
        return primitive.chord.getMiddlePoint();
    return points[primitive.chord.getFarthestPointIndex(points, primitive.first, primitive.last)];
}

// A loop-like arc: sweeps past maxArcSweep and is long against the straight segments.
bool refusesBatch(const Primitive& primitive, float longest, const CompositeArrowsParameters& p)
{
    return primitive.hasArc() && std::fabs(primitive.getSweep()) > p.maxArcSweep &&
           primitive.getCurveLength() > longest / p.arcLengthDivisor;
}

} // namespace

bool isUsableSegment(const LineF& segment)
{
    return segment.getStartPoint().isValid() && segment.getEndPoint().isValid() && segment.isValid() &&
           segment.getLength() > 0 && std::isfinite(segment.getLength());
}

bool gatherSegments(const std::vector<ShapePartsInfo>& figures, SplitMode mode, const CompositeArrowsParameters& p,
                    GatheredSegments& gathered)
{
    // Cleared first, so whatever the caller passed in never survives, and a false return leaves
    // both lists empty.
    gathered = GatheredSegments();
    std::vector<CurvedPrimitive> curved;
    for (const ShapePartsInfo& figure : figures) {
        for (const Primitive& primitive : figure.getPrimitives()) {
            if (!isUsableSegment(primitive.chord))
                continue;
            if (primitive.isNearlyStraight(p.straightDeviation))
                gathered.segments.push_back(primitive.chord);
            else
                curved.push_back(CurvedPrimitive{&primitive, &figure.getPoints()});
        }
    }

    // Measured over straight chords only, before any halves are added; it stays 0 when no
    // primitive is straight.
    float longest = 0;
    for (const LineF& s : gathered.segments)
        longest = std::max(longest, s.getLength());

    for (const CurvedPrimitive& c : curved) {
        if (refusesBatch(*c.primitive, longest, p)) {
            gathered = GatheredSegments();
            return false;
        }
        const PointF cut = splitPoint(*c.primitive, *c.points, mode);
        LinesFVector halves;
        for (const LineF& half : {LineF(c.primitive->chord.getStartPoint(), cut),
                                  LineF(cut, c.primitive->chord.getEndPoint())}) {
            // A cut landing on a chord end gives a zero-length half, which is dropped here.
            if (isUsableSegment(half))
                halves.push_back(half);
        }
        // Halves go to the front of both lists, so each later curved primitive's halves come
        // before those of earlier ones.
        gathered.segments.insert(gathered.segments.begin(), halves.begin(), halves.end());
        gathered.splits.insert(gathered.splits.begin(), halves.begin(), halves.end());
    }
    return !gathered.segments.empty();
}

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek
