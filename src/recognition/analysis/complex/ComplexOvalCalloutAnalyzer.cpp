#include "recognition/analysis/complex/ComplexOvalCalloutAnalyzer.h"

#include <cmath>

#include "geometry/Constants.h"
#include "geometry/Line.h"
#include "recognition/analysis/complex/CalloutComponents.h"
#include "recognition/analysis/complex/CalloutTail.h"
#include "recognition/analysis/complex/OvalCalloutGeometry.h"

namespace Vek {
namespace Recognition {
namespace ShapeAnalysis {

namespace {

// The base ends must lie inside the ellipse grown by half.
const float BASE_REACH_SCALE = 1.5f;
// The base may span at most half a turn seen from the centre.
const float MAX_BASE_SWEEP = PI_F;
// Width of the base and height of the tip over it, in major half-axes.
const float MAX_TAIL_TO_MAJOR = 1.5f;
// The base's midpoint may lie at most this much farther off the ellipse (in squared
// conic value) than the tip: the tail must point away from the outline, not along it.
const float MAX_BASE_TO_TIP_VALUE = 12.7f;

bool isOvalBodyType(ShapeType type) { return type == Circle || type == Ellipse; }

ShapeTypeVector ovalBodyTypes() { return {Circle, Ellipse}; }

CombinationKeySet bodyTimesTailKeys()
{
    CombinationKeySet keys;
    for (ShapeType body : ovalBodyTypes()) {
        for (ShapeType tail : calloutTailTypes())
            keys.insert(combinationKey(ShapeTypeVector{body, tail}));
    }
    return keys;
}

ShapeTypeSet bodyAndTailTypes()
{
    ShapeTypeSet types(calloutTailTypes().begin(), calloutTailTypes().end());
    types.insert(Circle);
    types.insert(Ellipse);
    return types;
}

// Built when the library loads, never changed afterwards.
const CombinationKeySet OVAL_CALLOUT_COMBINATIONS = bodyTimesTailKeys();
const ShapeTypeSet OVAL_CALLOUT_NEEDED_TYPES = bodyAndTailTypes();

struct OvalCallout {
    PointFVector corners;
    BodyEllipse ellipse;
    PointFVector tail;

    bool valid() const { return !tail.empty(); }
};

OvalCallout ovalCalloutOf(const ShapeInfoVector& components)
{
    OvalCallout callout;
    const CalloutComponents parts = calloutComponents(components, isOvalBodyType);
    if (!parts.valid())
        return callout;
    callout.corners = parts.body->getRecognizedPoints();
    if (!bodyEllipse(callout.corners, callout.ellipse))
        return callout;
    callout.tail = calloutTail(*parts.tail, callout.ellipse.centre);
    return callout;
}

bool tipOutsideBaseInside(const OvalCallout& c)
{
    const RecognitionAlgorithms::Conic& e = c.ellipse.conic;
    const RecognitionAlgorithms::Conic grown = e.scaled(BASE_REACH_SCALE);
    return !e.contains(c.tail[1]) && grown.contains(c.tail[0]) && grown.contains(c.tail[2]);
}

bool baseFacesOutward(const OvalCallout& c) { return tailSweep(c.ellipse.centre, c.tail) <= MAX_BASE_SWEEP; }

bool tailSmallEnough(const OvalCallout& c)
{
    const float limit = MAX_TAIL_TO_MAJOR * c.ellipse.major.distanceTo(PointF());
    if (!(c.tail[0].distanceTo(c.tail[2]) <= limit))
        return false;
    if (c.tail[0].compare(c.tail[2]))
        return true;
    const LineF base(c.tail[0], c.tail[2]);
    return std::sqrt(base.squareDistanceToLine(c.tail[1])) <= limit;
}

bool tipStandsOut(const OvalCallout& c)
{
    const RecognitionAlgorithms::Conic& e = c.ellipse.conic;
    const PointF baseMiddle = (c.tail[0] + c.tail[2]) * 0.5f;
    return e.squaredValue(baseMiddle) <= MAX_BASE_TO_TIP_VALUE * e.squaredValue(c.tail[1]);
}

} // namespace

ComplexOvalCalloutAnalyzer::ComplexOvalCalloutAnalyzer() = default;

ComplexOvalCalloutAnalyzer::~ComplexOvalCalloutAnalyzer() = default;

const CombinationKeySet& ComplexOvalCalloutAnalyzer::combinations() const { return OVAL_CALLOUT_COMBINATIONS; }

const ShapeTypeSet& ComplexOvalCalloutAnalyzer::neededTypes() const { return OVAL_CALLOUT_NEEDED_TYPES; }

bool ComplexOvalCalloutAnalyzer::fits(const ShapeInfoVector& components)
{
    const OvalCallout c = ovalCalloutOf(components);
    if (!c.valid())
        return false;
    return tipOutsideBaseInside(c) && baseFacesOutward(c) && tailSmallEnough(c) && tipStandsOut(c);
}

ShapeInfo ComplexOvalCalloutAnalyzer::makeShape(const ShapeInfoVector& components)
{
    const OvalCallout c = ovalCalloutOf(components);
    if (!c.valid())
        return ShapeInfo();
    const PointFVector points = ovalCalloutPoints(c.corners, c.tail[1]);
    if (points.empty())
        return ShapeInfo();
    return ShapeInfo(OvalCallout_Fusion, points, 1.0f);
}

} // namespace ShapeAnalysis
} // namespace Recognition
} // namespace Vek
