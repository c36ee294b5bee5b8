#include "recognition/analysis/complex/ComplexRectCalloutAnalyzer.h"

#include <algorithm>

#include "geometry/Line.h"
#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/algorithms/PolygonContains.h"
#include "recognition/analysis/complex/CalloutBody.h"
#include "recognition/analysis/complex/CalloutComponents.h"
#include "recognition/analysis/complex/CalloutTail.h"

namespace Vek {
namespace Recognition {
namespace ShapeAnalysis {

using RecognitionAlgorithms::NO_INDEX;

namespace {

const size_t BODY_CORNERS = 4;

// A tail shorter than this (inches) is a bump in the outline, not a pointer.
const float MIN_TAIL_INCHES = 0.118f;
// The base ends must lie in the body grown by this share of each diagonal at each end.
const float BASE_REACH = 0.24f;
// The base may span at most this angle (radians, about 198°) seen from the body's centre.
const float MAX_BASE_SWEEP = 3.45f;
// The base must be narrower than this share of the side the tail leaves through ...
const float MAX_BASE_TO_SIDE = 0.8f;
// ... and the tail shorter than this many times that side.
const float MAX_TAIL_TO_SIDE = 2.0f;

// Base points of the ideal tail, as weights of the closing side's ends.
const float FAR_THIRD = 0.6667f;
const float NEAR_THIRD = 0.3333f;

ShapeTypeSet bodyAndTailTypes()
{
    ShapeTypeSet types(rectCalloutBodyTypes().begin(), rectCalloutBodyTypes().end());
    types.insert(calloutTailTypes().begin(), calloutTailTypes().end());
    return types;
}

CombinationKeySet bodyTimesTailKeys()
{
    CombinationKeySet keys;
    for (ShapeType body : rectCalloutBodyTypes()) {
        for (ShapeType tail : calloutTailTypes())
            keys.insert(combinationKey(ShapeTypeVector{body, tail}));
    }
    return keys;
}

// Built when the library loads, never changed afterwards.
const CombinationKeySet RECT_CALLOUT_COMBINATIONS = bodyTimesTailKeys();
const ShapeTypeSet RECT_CALLOUT_NEEDED_TYPES = bodyAndTailTypes();

PointF midpoint(const PointF& a, const PointF& b) { return (a + b) * 0.5f; }

// The body and its tail, ready for the tests; empty members when the components are
// not one body and one tail.
struct RectCallout {
    PointFVector body;
    PointFVector tail;
    PointF centre;

    bool valid() const { return body.size() == BODY_CORNERS && !tail.empty(); }
};

RectCallout rectCalloutOf(const ShapeInfoVector& components)
{
    RectCallout callout;
    const CalloutComponents parts = calloutComponents(components, isRectCalloutBodyType);
    if (!parts.valid())
        return callout;
    callout.body = rectCalloutBody(*parts.body);
    if (callout.body.size() != BODY_CORNERS)
        return callout;
    callout.centre = midpoint(callout.body[0], callout.body[2]);
    callout.tail = calloutTail(*parts.tail, callout.centre);
    return callout;
}

// The first side Bi → B(i+1) the segment from the centre to the tip crosses.
size_t crossedSide(const RectCallout& c)
{
    const LineF toTip(c.centre, c.tail[1]);
    for (size_t i = 0; i < BODY_CORNERS; ++i) {
        if (toTip.hasIntersection(LineF(c.body[i], c.body[(i + 1) % BODY_CORNERS])))
            return i;
    }
    return NO_INDEX;
}

// The body grown along its diagonals by BASE_REACH at each end.
PointFVector grownBody(const PointFVector& b)
{
    const PointF d02 = b[2] - b[0];
    const PointF d13 = b[3] - b[1];
    return {b[0] - d02 * BASE_REACH, b[1] - d13 * BASE_REACH, b[2] + d02 * BASE_REACH, b[3] + d13 * BASE_REACH};
}

float tailLength(const PointFVector& tail) { return tail[1].distanceTo(midpoint(tail[0], tail[2])); }

bool longEnough(const PointFVector& tail, float ppi) { return tailLength(tail) >= MIN_TAIL_INCHES * ppi; }

bool tipOutside(const RectCallout& c) { return !RecognitionAlgorithms::polygonContains(c.body, c.tail[1]); }

bool baseNearBody(const RectCallout& c)
{
    const PointFVector grown = grownBody(c.body);
    return RecognitionAlgorithms::polygonContains(grown, c.tail[0]) &&
           RecognitionAlgorithms::polygonContains(grown, c.tail[2]);
}

bool baseFacesOutward(const RectCallout& c) { return tailSweep(c.centre, c.tail) <= MAX_BASE_SWEEP; }

bool fitsCrossedSide(const RectCallout& c)
{
    const size_t side = crossedSide(c);
    if (side == NO_INDEX)
        return false;
    const float s = c.body[side].distanceTo(c.body[(side + 1) % BODY_CORNERS]);
    const float w = c.tail[0].distanceTo(c.tail[2]);
    return w < MAX_BASE_TO_SIDE * s && tailLength(c.tail) < MAX_TAIL_TO_SIDE * s;
}

} // namespace

ComplexRectCalloutAnalyzer::ComplexRectCalloutAnalyzer() = default;

ComplexRectCalloutAnalyzer::~ComplexRectCalloutAnalyzer() = default;

const CombinationKeySet& ComplexRectCalloutAnalyzer::combinations() const { return RECT_CALLOUT_COMBINATIONS; }

const ShapeTypeSet& ComplexRectCalloutAnalyzer::neededTypes() const { return RECT_CALLOUT_NEEDED_TYPES; }

bool ComplexRectCalloutAnalyzer::fits(const ShapeInfoVector& components)
{
    const RectCallout c = rectCalloutOf(components);
    if (!c.valid())
        return false;
    return longEnough(c.tail, ppi) && tipOutside(c) && baseNearBody(c) && baseFacesOutward(c) && fitsCrossedSide(c);
}

ShapeInfo ComplexRectCalloutAnalyzer::makeShape(const ShapeInfoVector& components)
{
    const RectCallout c = rectCalloutOf(components);
    if (!c.valid())
        return ShapeInfo();
    const size_t side = crossedSide(c);
    if (side == NO_INDEX)
        return ShapeInfo();
    PointFVector points(c.body);
    // B(side + 1) first: the crossed side becomes the closing one, B3 → B0.
    std::rotate(points.begin(), points.begin() + static_cast<std::ptrdiff_t>((side + 1) % BODY_CORNERS),
                points.end());
    const PointF b0 = points[0];
    const PointF b3 = points[3];
    points.push_back(b0 * NEAR_THIRD + b3 * FAR_THIRD);
    points.push_back(c.tail[1]);
    points.push_back(b0 * FAR_THIRD + b3 * NEAR_THIRD);
    return ShapeInfo(RectCallout_Fusion, points, 1.0f);
}

} // namespace ShapeAnalysis
} // namespace Recognition
} // namespace Vek
