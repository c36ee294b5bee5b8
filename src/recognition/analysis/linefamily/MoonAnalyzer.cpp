/*
 * Recognizes a crescent drawn as two arcs between two tips. The ends of the longest convex-hull
 * edge become the tips. One arc is fitted over the points from one tip to the other and a second
 * over the rest; if either fit fails, both come instead from groups of primitives split by which
 * side of the tips their middles lie. The two arcs must be alike and meet end to end, and then
 * ideal arcs through the tips and each fitted arc's middle are reported. arcSweep gives an arc's
 * signed sweep from its three points.
 */
#include "recognition/analysis/linefamily/MoonAnalyzer.h"

#include <algorithm>
#include <cmath>

#include "geometry/Constants.h"
#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/algorithms/ConvexHull.h"
#include "recognition/algorithms/LineArcTests.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

using RecognitionAlgorithms::Primitive;
using RecognitionAlgorithms::PrimitiveVector;

namespace {

// Drawings whose primitive, arc or point counts fall outside these bounds are not tried.
const size_t MIN_PRIMITIVES = 2;
const size_t MAX_PRIMITIVES = 9;
const size_t MIN_ARCS = 1;
const size_t MAX_ARCS = 5;
const size_t MIN_POINTS = 4;

const float MAX_SWEEP = 5.7595863f;  // 330°
// The least distance of an arc's middle from its chord, as a fraction of the chord's length.
const float MIN_BULGE = 0.08f;
// The bulges must lie within 35° of perpendicular to their chords and within 35° of parallel to
// each other.
const double TILT_SIN = std::sin(0.61086524);  // 35°
const double TILT_COS = std::cos(0.61086524);
const int ARC_SAMPLES = 360;
// The shorter arc must be at least a quarter as long as the longer.
const float MIN_LENGTH_RATIO = 0.25f;
// A pairing of ends may be up to 15% longer than the crossed pairing and still count as the nearer
// one.
const float PAIRING_SLACK = 1.15f;
// The larger end gap may be at most 0.4 of the mean arc length.
const float MAX_END_GAP = 0.4f;

double normalizedAngle(double a)
{
    // fmod keeps the sign, so negative angles are moved up into [0, 2π); for example, −π/2 becomes
    // 3π/2.
    a = std::fmod(a, TWO_PI);
    return a < 0 ? a + TWO_PI : a;
}

// Middle index of a primitive's (cyclic) range over n points.
size_t middleIndex(const Primitive& primitive, size_t n)
{
    if (primitive.first <= primitive.last)
        return (primitive.first + primitive.last) / 2;
    // For a wrapped range, first 8 and last 2 over 10 points gives (8 + 4 / 2) % 10 = 0.
    return (primitive.first + (primitive.last + n - primitive.first) / 2) % n;
}

// One arc over the primitives of a group, taken in cyclic order from the first
// member whose predecessor is not a member.
CircularArc groupArc(const PointFVector& points, const PrimitiveVector& primitives, const std::vector<bool>& member)
{
    const size_t count = primitives.size();
    size_t start = count;
    for (size_t k = 0; k < count; ++k) {
        // When every primitive or none is a member, no start is found and the arc is invalid.
        if (member[k] && !member[(k + count - 1) % count]) {
            start = k;
            break;
        }
    }
    if (start == count)
        return RecognitionAlgorithms::invalidArc();
    size_t end = start;
    // end becomes the last member in cyclic order, so non-members lying between members fall
    // inside the range.
    for (size_t step = 0; step < count; ++step) {
        const size_t k = (start + step) % count;
        if (member[k])
            end = k;
    }
    const size_t first = primitives[start].first;
    // The range wraps when first exceeds last, the same form as the fit from j to i in analyze.
    const size_t last = primitives[end].last;
    if (first >= points.size() || last >= points.size())
        return RecognitionAlgorithms::invalidArc();
    return RecognitionAlgorithms::acceptArc(points, first, last, RecognitionAlgorithms::ArcFitSettings::standard());
}

float bulgeOf(const CircularArc& arc)
{
    const LineF chord(arc.start, arc.end);
    const float length = chord.getLength();
    // A zero-length or NaN chord gives no bulge.
    if (!(length > 0))
        return 0;
    // For example, a half circle of radius r has its middle r off a chord of 2r, which gives 0.5.
    return std::sqrt(chord.squareDistanceToLine(arc.middle)) / length;
}

// Direction from the chord's midpoint to the arc's point farthest from the chord;
// a zero vector when the arc has none.
PointF bulgeDirection(const CircularArc& arc)
{
    const LineF chord(arc.start, arc.end);
    const double sweep = arcSweep(arc);
    const double start = std::atan2(arc.start.y - arc.centre.y, arc.start.x - arc.centre.x);
    PointF farthest = arc.start;
    float best = 0;
    for (int k = 0; k < ARC_SAMPLES; ++k) {
        // k runs up to ARC_SAMPLES − 1, so the samples reach the end point, and the signed sweep
        // makes them follow the arc's own direction.
        const double a = start + sweep * double(k) / double(ARC_SAMPLES - 1);
        const PointF p(arc.centre.x + arc.radius * static_cast<float>(std::cos(a)),
                       arc.centre.y + arc.radius * static_cast<float>(std::sin(a)));
        const float d = chord.squareDistanceToLine(p);
        if (d > best) {
            best = d;
            farthest = p;
        }
    }
    return farthest - chord.getMiddlePoint();
}

bool arcsAlike(const CircularArc& first, const CircularArc& second)
{
    if (std::fabs(arcSweep(first)) > MAX_SWEEP || std::fabs(arcSweep(second)) > MAX_SWEEP)
        return false;
    if (std::min(bulgeOf(first), bulgeOf(second)) < MIN_BULGE)
        return false;
    const PointF u = bulgeDirection(first);
    const PointF v = bulgeDirection(second);
    const PointF chordU = first.end - first.start;
    const PointF chordV = second.end - second.start;
    if (std::fabs(RecognitionAlgorithms::vectorCos(u, chordU, 1.0)) > TILT_SIN ||
        std::fabs(RecognitionAlgorithms::vectorCos(v, chordV, 1.0)) > TILT_SIN)
        return false;
    if (std::fabs(RecognitionAlgorithms::vectorCos(u, v, 0.0)) < TILT_COS)
        return false;
    // The middles must lie on the same side of their centres, so both arcs curve the same way.
    if ((first.middle - first.centre).dot(second.middle - second.centre) < 0)
        return false;
    const float l1 = first.length();
    const float l2 = second.length();
    return std::min(l1, l2) >= MIN_LENGTH_RATIO * std::max(l1, l2);
}

bool endsPaired(const CircularArc& first, const CircularArc& second)
{
    const float w = first.start.distanceTo(second.start);
    const float a = first.end.distanceTo(second.end);
    const float b = first.start.distanceTo(second.end);
    const float c = first.end.distanceTo(second.start);
    // w pairs start with start and a pairs end with end; b and c are the crossed gaps.
    const bool sameWay = w < PAIRING_SLACK * b && a < PAIRING_SLACK * c;
    const bool oppositeWay = c < PAIRING_SLACK * a && b < PAIRING_SLACK * w;
    // If both readings hold, or neither does, the pairing is unclear.
    if (sameWay == oppositeWay)
        return false;
    const float meanLength = (first.length() + second.length()) / 2;
    // For each pairing the smaller of the two alternatives is taken, then the larger of those. For
    // example, with a mean length of 100, gaps of 30 and 35 pass because 35 ≤ 40.
    return std::max(std::min(b, w), std::min(c, a)) <= MAX_END_GAP * meanLength;
}

} // namespace

float arcSweep(const CircularArc& arc)
{
    if (!arc.hasCentre())
        return 0;
    const double a0 = std::atan2(arc.start.y - arc.centre.y, arc.start.x - arc.centre.x);
    const double am = std::atan2(arc.middle.y - arc.centre.y, arc.middle.x - arc.centre.x);
    const double a1 = std::atan2(arc.end.y - arc.centre.y, arc.end.x - arc.centre.x);
    // This is the counter-clockwise angle from start to end. If the middle lies inside it, the arc
    // runs that way; otherwise it runs the other way round and the sweep is negative. For example,
    // start 0, end π/2 and middle 3π/2 give −3π/2.
    const double forward = normalizedAngle(a1 - a0);
    if (normalizedAngle(am - a0) <= forward)
        return static_cast<float>(forward);
    return static_cast<float>(forward - TWO_PI);
}

MoonAnalyzer::MoonAnalyzer() : AnalyzerBase(true) {}

float MoonAnalyzer::minRelevance(ShapeType) const { return 0.2f; }

RecognitionItemPtr MoonAnalyzer::analyze(const ShapePartsInfo& parts, const RecognitionContext&)
{
    const PrimitiveVector& primitives = parts.getPrimitives();
    const PointFVector& points = parts.getPoints();
    const size_t arcs = parts.getArcCount();
    if (primitives.size() < MIN_PRIMITIVES || primitives.size() > MAX_PRIMITIVES || arcs < MIN_ARCS ||
        arcs > MAX_ARCS || points.size() < MIN_POINTS)
        return RecognitionItemPtr();

    // The two ends of the longest convex-hull edge serve as the crescent's tips.
    const std::pair<size_t, size_t> edge = RecognitionAlgorithms::longestHullEdge(points);
    const size_t i = std::min(edge.first, edge.second);
    const size_t j = std::max(edge.first, edge.second);
    if (i == j || j >= points.size())
        return RecognitionItemPtr();

    const RecognitionAlgorithms::ArcFitSettings settings = RecognitionAlgorithms::ArcFitSettings::standard();
    // One arc covers the points from i to j and the other those from j round to i.
    CircularArc first = RecognitionAlgorithms::acceptArc(points, i, j, settings);
    // Without the first arc both come from the groups below, so the second is not fitted
    // (it stays a copy of the first, without a centre, until then).
    CircularArc second = first.hasCentre() ? RecognitionAlgorithms::acceptArc(points, j, i, settings) : first;
    if (!first.hasCentre() || !second.hasCentre()) {
        std::vector<bool> inFirst(primitives.size());
        std::vector<bool> inSecond(primitives.size());
        for (size_t k = 0; k < primitives.size(); ++k) {
            const size_t m = middleIndex(primitives[k], points.size());
            // A primitive whose middle index lies strictly between the tips joins the first group;
            // every other primitive joins the second.
            inFirst[k] = i < m && m < j;
            inSecond[k] = !inFirst[k];
        }
        first = groupArc(points, primitives, inFirst);
        second = groupArc(points, primitives, inSecond);
    }
    if (!first.hasCentre() || !second.hasCentre())
        return RecognitionItemPtr();
    if (!arcsAlike(first, second) || !endsPaired(first, second))
        return RecognitionItemPtr();

    const PointF tipA = points[i];
    const PointF tipB = points[j];
    // The ideal arcs run exactly through both tips and each fitted arc's middle.
    const CircularArc idealFirst(tipA, first.middle, tipB);
    const CircularArc idealSecond(tipA, second.middle, tipB);
    if (!idealFirst.hasCentre() || !idealSecond.hasCentre())
        return RecognitionItemPtr();
    // The points are reported as tip, first apex, other tip, second apex, then the two centres.
    return wrapResult(parts, Moon,
                      PointFVector{tipA, idealFirst.apex, tipB, idealSecond.apex, idealFirst.centre,
                                   idealSecond.centre});
}

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek
