#include "recognition/analysis/callout/RectCalloutAnalyzer.h"

#include <cmath>

#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/analysis/complex/ComplexRectCalloutAnalyzer.h"
#include "recognition/analysis/sshape/RectangleAdjustment.h"
#include "recognition/analysis/sshape/VertexFinding.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

namespace {

const size_t BOX_CORNERS = 4;
const size_t TAIL_POINTS = 3;
// A box and a tail with both base ends: the corners one window spans.
const size_t WINDOW = 7;
// The fewest corners: a box and a tail sharing a base end with it.
const size_t MIN_CORNERS = 6;

// Corner search over the stroke: chords meet exactly (no gap), a primitive may bend by
// 0.2 of its length and all of them together by 0.3.
const float VERTEX_GAP = 0.0f;
const float VERTEX_SINGLE_LIMIT = 0.2f;
const float VERTEX_TOTAL_LIMIT = 0.3f;

// |cos| of a box corner: up to about 18.5° off a right angle.
const double MAX_CORNER_COS = 0.318;
// A tail's base end must lie within this share of the side R3R0 of its box corner.
const float MAX_BASE_OFFSET = 0.3f;
// Opposite sides of the box differ by less than this ratio.
const float MIN_SIDE_RATIO = 0.6f;
// At most this share of the outline may lie outside the box-and-tail window.
const float MAX_OUTSIDE_SHARE = 0.33f;
// The tail's arms (squared) must be within a tenth of each other.
const float ARM_RATIO = 0.1f;

bool rightAngled(const PointF& before, const PointF& corner, const PointF& after)
{
    return std::fabs(RecognitionAlgorithms::vectorCos(before - corner, after - corner, 1.0)) <= MAX_CORNER_COS;
}

bool nearCorner(const PointF& p, const PointF& corner, float side)
{
    return !p.isValid() || p.distanceTo(corner) <= MAX_BASE_OFFSET * side;
}

bool balanced(float a, float b) { return a > MIN_SIDE_RATIO * b && b > MIN_SIDE_RATIO * a; }

PointFVector slice(const PointFVector& v, size_t first, size_t count)
{
    return PointFVector(v.begin() + static_cast<std::ptrdiff_t>(first),
                        v.begin() + static_cast<std::ptrdiff_t>(first + count));
}

// Length of the open chain of corners outside the edges first … first + 5 is at most
// MAX_OUTSIDE_SHARE of the whole chain.
bool windowHoldsTheOutline(const PointFVector& v, size_t first)
{
    double total = 0;
    double outside = 0;
    for (size_t j = 0; j + 1 < v.size(); ++j) {
        const double length = v[j].distanceTo(v[j + 1]);
        total += length;
        if (j < first || j >= first + WINDOW - 1)
            outside += length;
    }
    return outside <= MAX_OUTSIDE_SHARE * total;
}

bool splitSix(const PointFVector& v, PointFVector& box, PointFVector& tail)
{
    const PointF none = PointF::infinitePoint();
    if (RectCalloutAnalyzer::isCalloutBox(slice(v, 0, BOX_CORNERS), none, v[4])) {
        box = slice(v, 0, BOX_CORNERS);
        tail = {v[4], v[5], v[0]};
        return true;
    }
    if (RectCalloutAnalyzer::isCalloutBox(slice(v, 2, BOX_CORNERS), v[1], none)) {
        box = slice(v, 2, BOX_CORNERS);
        tail = {v[5], v[0], v[1]};
        return true;
    }
    return false;
}

// The first window of seven corners holding the box and the tail; NO_INDEX when none.
size_t splitWindow(const PointFVector& v, PointFVector& box, PointFVector& tail)
{
    const PointF none = PointF::infinitePoint();
    for (size_t i = 0; i + WINDOW <= v.size(); ++i) {
        if (RectCalloutAnalyzer::isCalloutBox(slice(v, i, BOX_CORNERS), none, v[i + 4])) {
            box = slice(v, i, BOX_CORNERS);
            // The tail is the three corners after the box, the window the length rule
            // measures; the corners beyond belong to the outline outside it.
            tail = slice(v, i + 4, TAIL_POINTS);
            return i;
        }
        if (RectCalloutAnalyzer::isCalloutBox(slice(v, i + 3, BOX_CORNERS), v[i + 2], none)) {
            box = slice(v, i + 3, BOX_CORNERS);
            tail = slice(v, i, TAIL_POINTS);
            return i;
        }
    }
    return RecognitionAlgorithms::NO_INDEX;
}

bool armsComparable(const PointFVector& tail)
{
    return RecognitionAlgorithms::comparableLengths(tail[0].squareDistance(tail[1]), tail[1].squareDistance(tail[2]),
                                                    ARM_RATIO);
}

} // namespace

RectCalloutAnalyzer::RectCalloutAnalyzer() : AnalyzerBase(false) {}

RectCalloutAnalyzer::~RectCalloutAnalyzer() = default;

bool RectCalloutAnalyzer::isCalloutBox(const PointFVector& r, const PointF& a, const PointF& b)
{
    if (r.size() < BOX_CORNERS)
        return false;
    if (!rightAngled(r[0], r[1], r[2]) || !rightAngled(r[1], r[2], r[3]) || !rightAngled(r[2], r[3], r[0]) ||
        !rightAngled(r[3], r[0], r[1]))
        return false;
    const float e = r[3].distanceTo(r[0]);
    if (!nearCorner(a, r[3], e) || !nearCorner(b, r[0], e))
        return false;
    return balanced(r[0].distanceTo(r[1]), r[2].distanceTo(r[3])) && balanced(r[1].distanceTo(r[2]), e);
}

bool RectCalloutAnalyzer::splitBoxAndTail(const PointFVector& corners, PointFVector& box, PointFVector& tail)
{
    const size_t n = corners.size();
    if (n < MIN_CORNERS)
        return false;
    if (n == MIN_CORNERS)
        return splitSix(corners, box, tail);
    const size_t first = splitWindow(corners, box, tail);
    if (first == RecognitionAlgorithms::NO_INDEX)
        return false;
    return n == WINDOW || windowHoldsTheOutline(corners, first);
}

RecognitionItemPtr RectCalloutAnalyzer::analyze(const ShapePartsInfo& parts, const RecognitionContext& context)
{
    const PointFVector corners = SShape::findVertices(parts.getPrimitives(), parts.isClosed(), VERTEX_GAP,
                                                      VERTEX_SINGLE_LIMIT, VERTEX_TOTAL_LIMIT);
    PointFVector box;
    PointFVector tail;
    if (!splitBoxAndTail(corners, box, tail) || !armsComparable(tail))
        return RecognitionItemPtr();
    box = SShape::adjustRectangleVertexes(box);

    ShapeAnalysis::ComplexRectCalloutAnalyzer callout;
    // The density as the caller gave it: 0 stays 0 and sets no floor on the tail's length.
    callout.setPPI(context.getPPI());
    const ShapeInfoVector shapes =
        callout.analyze(ShapeInfoVector{ShapeInfo(Rect, box, 1.0f), ShapeInfo(Angle, tail, 1.0f)});
    if (shapes.empty())
        return RecognitionItemPtr();
    return wrapResult(parts, RectCallout, shapes.front().getRecognizedPoints());
}

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek
