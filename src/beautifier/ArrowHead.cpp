#include "beautifier/ArrowHead.h"

#include <algorithm>
#include <cmath>

#include "beautifier/ConnectorEnds.h"
#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/algorithms/Residuals.h"

namespace Vek {
namespace Recognition {
namespace Connectors {

using RecognitionAlgorithms::distanceToLineThrough;
using RecognitionAlgorithms::vectorCos;

namespace {

// More candidates than this at one end are a scribble, not a head.
const size_t MAX_HEAD_CANDIDATES = 5;
// A hooked arc's middle and its chord's crossing with the end line lie within this
// fraction of its length from the end's point.
const double HOOK_REACH = 0.49;
// A V's arms open back along the end line: cosine above this.
const double V_OPENING_COS = 0.61;
// The apex lies within this fraction of the reference from the end line ...
const double V_APEX_OFFSET = 0.5;
// ... and not so far along it that the end line is under this fraction of its distance.
const double V_END_LINE_SHARE = 0.1;
// Two lines' crossing lies within 0.5 × 1.6 of the reference from the end's point.
const double TWO_LINE_REACH = 0.5 * 1.6;
// Perpendicularity tolerances of the closed-head tests: the base across the end (28°),
// the straight part of an arc standing in for a base (11°).
const double BASE_ANGLE = 0.48869219;
const double ARC_BASE_ANGLE = 0.19198622;
// A closed head's tip lies less than this many bulge lengths from the end line's end.
const double TIP_REACH_RATIO = 2.62;
// The bulge of a closed head points along the end line: |cosine| above this.
const double BULGE_COS = 0.78;
// Triangle head: base longer than this share of the reference ...
const double TRIANGLE_BASE_SHARE = 0.1667;
// ... its middle within this share of the reference from the end's point ...
const double TRIANGLE_BASE_REACH = 0.5;
// ... the arms' perimeter within 30% of the reference ...
const double TRIANGLE_PERIMETER_TOLERANCE = 0.3;
// ... and of the lines' triangle between these ratios ...
const double TRIANGLE_PERIMETER_MIN = 0.67;
const double TRIANGLE_PERIMETER_MAX = 1.38;
// ... with arm ends comparably far from the end's point.
const double TRIANGLE_ARM_BALANCE = 0.14;
// Doubled arm: a segment this close to across the end is no arm (10°) ...
const double ARM_ACROSS_ANGLE = 0.17453292;
// ... and two segments parallel within 40° are one arm drawn twice.
const double DOUBLED_ARM_ANGLE = 0.69813168;

HeadTestResult fail(const LineF& endLine)
{
    HeadTestResult r;
    r.passed = false;
    r.pointType = ConnectorInfo::END_PLAIN;
    r.point = endLine.getStartPoint();
    return r;
}

HeadTestResult pass(int pointType, const PointF& point)
{
    HeadTestResult r;
    r.passed = true;
    r.pointType = pointType;
    r.point = point;
    return r;
}

PointF directionOf(const LineF& l) { return l.getEndPoint() - l.getStartPoint(); }

// The finite crossing of two lines, or false.
bool crossing(const LineF& a, const LineF& b, PointF& x)
{
    x = a.getCrossPoint(b);
    return x.isValid();
}

// The chord's end farther from p.
PointF farEnd(const LineF& chord, const PointF& p) { return chord.directLineFromPoint(p).getEndPoint(); }

// Side of q against the end line (+1, −1, 0).
int side(const LineF& endLine, const PointF& q) { return endLine.getHalfPlaneIndex(q); }
bool onOppositeSides(const LineF& endLine, const PointF& a, const PointF& b)
{
    return side(endLine, a) * side(endLine, b) == -1;
}

bool perpendicularWithin(const PointF& u, const PointF& v, double angle)
{
    return std::fabs(vectorCos(u, v, 1.0)) <= std::sin(angle);
}
bool parallelWithin(const PointF& u, const PointF& v, double angle)
{
    return std::fabs(vectorCos(u, v, 0.0)) >= std::cos(angle);
}

// Distance from p to the nearer end of the end line.
double distanceToNearerEnd(const LineF& endLine, const PointF& p)
{
    return std::min(p.distanceTo(endLine.getStartPoint()), p.distanceTo(endLine.getEndPoint()));
}

// The apex is not so far along the end line that the line looks short from it.
bool endLineLongEnough(const LineF& endLine, const PointF& apex)
{
    return double(endLine.getLength()) > V_END_LINE_SHARE * distanceToNearerEnd(endLine, apex);
}

// The arms from apex to their far ends open back along the end line.
bool opensAlongEndLine(const LineF& endLine, const PointF& apex, const PointF& far0, const PointF& far1)
{
    return vectorCos(directionOf(endLine), (far0 + far1) * 0.5f - apex, 0.0) > V_OPENING_COS;
}

HeadTestResult hookedArc(const Primitive& p, const LineF& endLine)
{
    const PointF& t = endLine.getStartPoint();
    PointF x;
    if (!p.hasArc() || !crossing(p.chord, endLine, x))
        return fail(endLine);
    const double reach = HOOK_REACH * p.arc.getLength();
    const PointF& middle = p.arc.getMiddlePoint();
    if (double(middle.distanceTo(t)) < reach && double(x.distanceTo(t)) < reach &&
        onOppositeSides(endLine, p.arc.getStartPoint(), p.arc.getEndPoint()))
        return pass(ConnectorInfo::END_OPEN_ARROW, middle);
    return fail(endLine);
}

// The end of the end line nearer to p.
PointF nearerEndOf(const LineF& endLine, const PointF& p)
{
    return p.distanceTo(endLine.getStartPoint()) <= p.distanceTo(endLine.getEndPoint()) ? endLine.getStartPoint()
                                                                                        : endLine.getEndPoint();
}

// A tip lies close to the end compared with its height over the base, and that height
// points along the end line.
bool tipAlongEndLine(const LineF& endLine, const PointF& tip, const PointF& nearEnd, const PointF& baseMiddle)
{
    return double(tip.distanceTo(nearEnd)) < TIP_REACH_RATIO * tip.distanceTo(baseMiddle) &&
           std::fabs(vectorCos(directionOf(endLine), tip - baseMiddle, 0.0)) > BULGE_COS;
}

// A line across the end closed by an arc: the arc bulging along the end line (a), or
// one half of the arc standing across it as the base (b).
bool closedArcHead(const Primitive& line, const Primitive& arcPrimitive, const LineF& endLine, PointF& tip)
{
    const RecognitionAlgorithms::EllipticArcData& arc = arcPrimitive.arc;
    const PointF nearEnd = nearerEndOf(endLine, line.fittedLine.getMiddlePoint());
    const PointF arcChordMiddle = (arc.getStartPoint() + arc.getEndPoint()) * 0.5f;
    if (onOppositeSides(endLine, arc.getStartPoint(), arc.getEndPoint()) &&
        perpendicularWithin(directionOf(line.fittedLine), directionOf(endLine), BASE_ANGLE) &&
        tipAlongEndLine(endLine, arc.getMiddlePoint(), nearEnd, arcChordMiddle)) {
        tip = arc.getMiddlePoint();
        return true;
    }
    LineF base;
    PointF far;
    if (perpendicularWithin(arc.getMiddlePoint() - arc.getStartPoint(), directionOf(endLine), ARC_BASE_ANGLE)) {
        base = LineF(arc.getStartPoint(), arc.getMiddlePoint());
        far = arc.getEndPoint();
    } else if (perpendicularWithin(arc.getEndPoint() - arc.getMiddlePoint(), directionOf(endLine), ARC_BASE_ANGLE)) {
        base = LineF(arc.getMiddlePoint(), arc.getEndPoint());
        far = arc.getStartPoint();
    } else {
        return false;
    }
    if (onOppositeSides(endLine, base.getStartPoint(), base.getEndPoint()) &&
        tipAlongEndLine(endLine, far, nearEnd, base.getMiddlePoint())) {
        tip = far;
        return true;
    }
    return false;
}

HeadTestResult closedTriangle(const LineF chords[3], double reference, const LineF& endLine)
{
    const PointF& t = endLine.getStartPoint();
    for (size_t i = 0; i < 3; ++i) {
        const LineF& b = chords[i];
        const LineF& j = chords[(i + 1) % 3];
        const LineF& k = chords[(i + 2) % 3];
        if (!perpendicularWithin(directionOf(b), directionOf(endLine), BASE_ANGLE) ||
            !(double(b.getLength()) > TRIANGLE_BASE_SHARE * reference) ||
            !(double(b.getMiddlePoint().distanceTo(t)) < TRIANGLE_BASE_REACH * reference))
            continue;
        PointF x, y, z;
        if (!crossing(b, j, x) || !crossing(k, j, y) || !crossing(k, b, z))
            continue;
        const PointF fk = farEnd(k, y), fj = farEnd(j, y);
        if (!opensAlongEndLine(endLine, y, fk, fj))
            continue;
        const double arms = double(y.distanceTo(fk)) + fk.distanceTo(fj) + fj.distanceTo(y);
        const double lines = double(x.distanceTo(y)) + y.distanceTo(z) + z.distanceTo(x);
        // Ratios compared by multiplication: a degenerate reference or triangle fails.
        if (!(std::fabs(arms - reference) < TRIANGLE_PERIMETER_TOLERANCE * reference) ||
            !(TRIANGLE_PERIMETER_MIN * lines < arms && arms < TRIANGLE_PERIMETER_MAX * lines))
            continue;
        if (!onOppositeSides(endLine, fk, fj) || !endLineLongEnough(endLine, y))
            continue;
        const double dk = fk.distanceTo(t), dj = fj.distanceTo(t);
        if (!(std::min(dk, dj) > TRIANGLE_ARM_BALANCE * std::max(dk, dj)))
            continue;
        return pass(ConnectorInfo::END_CLOSED_ARROW, y);
    }
    return fail(endLine);
}

HeadTestResult doubledArm(const ShapePartsInfo& segments, double reference, const LineF& endLine)
{
    const PrimitiveVector& s = segments.getPrimitives();
    for (size_t i = 0; i < 3; ++i) {
        if (perpendicularWithin(directionOf(s[i].chord), directionOf(endLine), ARM_ACROSS_ANGLE))
            continue;
        for (size_t step = 1; step <= 2; ++step) {
            const size_t m = (i + step) % 3;
            if (!parallelWithin(directionOf(s[i].chord), directionOf(s[m].chord), DOUBLED_ARM_ANGLE))
                continue;
            const float li = segments.getPrimitiveLength(i), lm = segments.getPrimitiveLength(m);
            const size_t removed = lm < li ? m : i;
            const size_t kept[2] = {removed == 0 ? size_t(1) : size_t(0), removed == 2 ? size_t(1) : size_t(2)};
            const HeadTestResult r =
                testTwoSegmentHead(s[kept[0]], s[kept[1]], reference - segments.getPrimitiveLength(removed), endLine);
            if (r.passed)
                return r;
        }
    }
    return fail(endLine);
}

// Index of the primitive with the shortest chord (the first of equals).
size_t shortestChord(const ShapePartsInfo& parts)
{
    size_t best = 0;
    for (size_t i = 1; i < parts.getPrimitiveCount(); ++i) {
        if (parts.getPrimitives()[i].chord.getLength() < parts.getPrimitives()[best].chord.getLength())
            best = i;
    }
    return best;
}

} // namespace

HeadTestResult testVHead(const LineF& chord0, const LineF& chord1, double reference, const LineF& endLine)
{
    PointF x;
    if (!chord0.isValid() || !chord1.isValid() || !crossing(chord0, chord1, x))
        return fail(endLine);
    const PointF f0 = farEnd(chord0, x), f1 = farEnd(chord1, x);
    if (!opensAlongEndLine(endLine, x, f0, f1))
        return fail(endLine);
    if (!(distanceToLineThrough(x, endLine.getStartPoint(), endLine.getEndPoint()) < V_APEX_OFFSET * reference))
        return fail(endLine);
    if (!endLineLongEnough(endLine, x))
        return fail(endLine);
    return pass(ConnectorInfo::END_OPEN_ARROW, x);
}

HeadTestResult testTwoSegmentHead(const Primitive& p0, const Primitive& p1, double reference, const LineF& endLine)
{
    if (p0.hasLine() && p1.hasLine()) {
        PointF x;
        if (!crossing(p0.chord, p1.chord, x) ||
            !(double(x.distanceTo(endLine.getStartPoint())) <= TWO_LINE_REACH * reference) ||
            !onOppositeSides(endLine, farEnd(p0.chord, x), farEnd(p1.chord, x)))
            return fail(endLine);
        return testVHead(p0.chord, p1.chord, reference, endLine);
    }
    if (p0.hasLine() != p1.hasLine()) {
        const Primitive& line = p0.hasLine() ? p0 : p1;
        const Primitive& other = p0.hasLine() ? p1 : p0;
        PointF tip;
        if (other.hasArc() && closedArcHead(line, other, endLine, tip))
            return pass(ConnectorInfo::END_CLOSED_ARROW, tip);
    }
    return testVHead(p0.chord, p1.chord, reference, endLine);
}

HeadTestResult testThreeSegmentHead(const ShapePartsInfo& segments, const LineF& endLine)
{
    if (segments.getPrimitiveCount() != 3)
        return fail(endLine);
    const double reference = segments.getTotalLength();
    const PrimitiveVector& s = segments.getPrimitives();
    const LineF chords[3] = {s[0].chord, s[1].chord, s[2].chord};
    const HeadTestResult triangle = closedTriangle(chords, reference, endLine);
    if (triangle.passed)
        return triangle;
    return doubledArm(segments, reference, endLine);
}

HeadTestResult testArrowHead(const ShapePartsInfo& candidates, const LineF& endLine)
{
    const size_t n = candidates.getPrimitiveCount();
    if (n == 0)
        return pass(ConnectorInfo::END_PLAIN, endLine.getStartPoint());
    if (n == 1)
        return hookedArc(candidates.getPrimitives()[0], endLine);
    if (n == 2)
        return testTwoSegmentHead(candidates.getPrimitives()[0], candidates.getPrimitives()[1],
                                  candidates.getTotalLength(), endLine);
    if (n > MAX_HEAD_CANDIDATES)
        return fail(endLine);
    // Four or five: the shortest chords are specks beside a three-segment head.
    ShapePartsInfo three(candidates);
    while (three.getPrimitiveCount() > 3)
        three.removePrimitive(shortestChord(three));
    return testThreeSegmentHead(three, endLine);
}

bool applyArrowHeads(ConnectorInfo& info, const ShapePartsInfo& beginCandidates, const ShapePartsInfo& endCandidates)
{
    for (ConnectorEnd end : BOTH_ENDS) {
        const HeadTestResult r =
            testArrowHead(end == ConnectorEnd::Begin ? beginCandidates : endCandidates, endLineOf(info, end));
        if (!r.passed)
            return false;
        setEnd(info, end, r.pointType, r.point);
    }
    return true;
}

} // namespace Connectors
} // namespace Recognition
} // namespace Vek
