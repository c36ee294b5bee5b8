#include "recognition/analysis/callout/OvalCalloutTail.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/Constants.h"
#include "geometry/Line.h"
#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/algorithms/Simplification.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

using RecognitionAlgorithms::ShapePartsInfo;

namespace {

// An oval outline with a tail: a few primitives, some of them arcs, not mostly straight.
const size_t MIN_PRIMITIVES = 3;
const size_t MAX_PRIMITIVES = 10;
const size_t MIN_ARCS = 1;
const size_t MAX_ARCS = 4;
const size_t MIN_POINTS = 2;
const float MAX_LINE_FRACTION = 0.9f;
const float MAX_LINE_SHARE = 0.64f;

// Corners: the outline simplified within 0.03 of its smaller extent, corners closer
// than 0.1 of it merged; an ellipse with a tail keeps at least five.
const float SIMPLIFY_SHARE = 0.03f;
const float MERGE_SHARE = 0.1f;
const size_t MIN_CORNERS = 5;

// Corner angles (radians, inside the outline): below 8° or above 345° they are noise,
// above 195° concave; the tip is at most 110°, and a three-corner tail with a tip above
// 80° is narrow.
const float MIN_CORNER_ANGLE = 0.13962634f;
const float MAX_CORNER_ANGLE = 6.0213857f;
const float MIN_CONCAVE_ANGLE = 3.4033921f;
const float MAX_TIP_ANGLE = 1.9198622f;
const float NARROW_TIP_ANGLE = 1.3962634f;
// The tail spans at most this many corner steps from start to end.
const size_t MAX_TAIL_SPAN = 3;
// An arm bends by at most this squared share of its chord.
const float MAX_ARM_BEND = 0.26f;

// The simplified outline: the indexes of its corners into the points.
struct Outline {
    const PointFVector& points;
    SizeTVector corners;
    bool closed;

    const PointF& at(size_t entry) const { return points[corners[entry]]; }
    // Positions that have a corner angle: every entry of a closed outline; an open one's
    // last entry is its first position's corner (the stroke ends where it began).
    size_t positions() const { return closed ? corners.size() : corners.size() - 1; }
};

struct CornerAngle {
    size_t position;
    float angle;
};

// The kind of figure an oval callout makes.
bool outlineAccepted(const ShapePartsInfo& parts)
{
    const size_t count = parts.getPrimitiveCount();
    const size_t arcs = parts.getArcCount();
    return count >= MIN_PRIMITIVES && count <= MAX_PRIMITIVES && arcs >= MIN_ARCS && arcs <= MAX_ARCS &&
           parts.getPoints().size() >= MIN_POINTS && parts.getLineFraction() <= MAX_LINE_FRACTION &&
           parts.getLineShare() <= MAX_LINE_SHARE;
}

// The simplified corners, moved onto the outline's bends, with corners
// too close to the one before merged into it (the first is kept).
SizeTVector cornerIndexes(const PointFVector& points, float extent)
{
    SizeTVector k = RecognitionAlgorithms::simplifyIndexes(points, SIMPLIFY_SHARE * extent);
    k = RecognitionAlgorithms::moveBreakpoints(points, k);
    if (k.size() < MIN_CORNERS)
        return SizeTVector();
    const float close = MERGE_SHARE * extent;
    size_t i = 0;
    while (i + 1 < k.size()) {
        if (points[k[i]].distanceTo(points[k[i + 1]]) < close)
            k.erase(k.begin() + static_cast<std::ptrdiff_t>(std::max<size_t>(i, 1)));
        else
            ++i;
    }
    return k;
}

// The entries around position q: previous, current, next.
void neighbours(const Outline& o, size_t q, size_t& previous, size_t& current, size_t& next)
{
    const size_t m = o.corners.size();
    if (o.closed) {
        previous = (q + m - 1) % m;
        current = q;
        next = (q + 1) % m;
    } else if (q == 0) {
        // The open outline's ends meet here: its last entry is the corner.
        previous = m - 2;
        current = m - 1;
        next = 1;
    } else {
        previous = q - 1;
        current = q;
        next = q + 1;
    }
}

// The outline runs counter-clockwise (towards +angle) when its leftmost corner
// turns that way. An open outline's ends count as one corner, as for the angles.
bool counterClockwise(const Outline& o)
{
    size_t previous = 0;
    size_t current = 0;
    size_t next = 0;
    for (size_t q = 0; q < o.positions(); ++q) {
        size_t p = 0;
        size_t c = 0;
        size_t n = 0;
        neighbours(o, q, p, c, n);
        if (q == 0 || o.at(c).x < o.at(current).x) {
            previous = p;
            current = c;
            next = n;
        }
    }
    const PointF p = o.at(previous);
    return (o.at(current) - p).cross(o.at(next) - p) > 0;
}

// The inside angle at every position that is no noise, in position order.
std::vector<CornerAngle> cornerAngles(const Outline& o)
{
    const bool ccw = counterClockwise(o);
    std::vector<CornerAngle> angles;
    for (size_t q = 0; q < o.positions(); ++q) {
        size_t previous = 0;
        size_t current = 0;
        size_t next = 0;
        neighbours(o, q, previous, current, next);
        const PointF c = o.at(current);
        float v = RecognitionAlgorithms::angleBetweenVectors(o.at(previous) - c, o.at(next) - c);
        if (ccw)
            v = TWO_PI_F - v;
        if (v < MIN_CORNER_ANGLE || v > MAX_CORNER_ANGLE)
            continue;
        angles.push_back(CornerAngle{q, v});
    }
    return angles;
}

size_t forward(size_t from, size_t to, size_t m) { return (to + m - from) % m; }

// The farthest concave positions within a quarter of the outline before (a) and
// after (b) the tip, its neighbours when there are none.
void widenAroundTip(const std::vector<CornerAngle>& angles, size_t t, size_t m, size_t& a, size_t& b)
{
    a = (t + m - 1) % m;
    b = (t + 1) % m;
    const size_t quarter = m / 4;
    for (const CornerAngle& c : angles) {
        if (!(c.angle > MIN_CONCAVE_ANGLE))
            continue;
        const size_t after = forward(t, c.position, m);
        const size_t before = forward(c.position, t, m);
        if (after > quarter && before > quarter)
            continue;
        if (after < before) {
            if (forward(t, b, m) < after)
                b = c.position;
        } else if (forward(a, t, m) < before) {
            a = c.position;
        }
    }
}

// The points first … last (cyclic) stay within MAX_ARM_BEND of their chord.
bool armStraight(const PointFVector& points, size_t first, size_t last)
{
    const LineF chord(points[first], points[last]);
    const float chord2 = chord.getSquareLength();
    if (!(chord2 > 0))
        return false;
    const size_t far = chord.getFarthestPointIndex(points, first, last);
    return chord.squareDistanceToLine(points[far]) <= MAX_ARM_BEND * chord2;
}

} // namespace

bool findOvalCalloutTail(const ShapePartsInfo& parts, OvalCalloutTail& tail)
{
    if (!outlineAccepted(parts))
        return false;
    const PointFVector& points = parts.getPoints();
    const RectF bounds = parts.getBounds();
    const float extent = std::min(bounds.getWidth(), bounds.getHeight());

    Outline o{points, cornerIndexes(points, extent), points.front().compare(points.back())};
    // A closed outline's last corner is its first.
    if (o.closed && !o.corners.empty())
        o.corners.pop_back();
    if (o.corners.size() < MIN_CORNERS)
        return false;

    // The sharpest corner is the tip; an outline without a concave corner has no
    // place where a tail joins it.
    const std::vector<CornerAngle> angles = cornerAngles(o);
    if (angles.empty())
        return false;
    const CornerAngle tip = *std::min_element(angles.begin(), angles.end(), [](const CornerAngle& x, const CornerAngle& y) {
        return x.angle < y.angle;
    });
    const bool anyConcave = std::any_of(angles.begin(), angles.end(),
                                        [](const CornerAngle& c) { return c.angle > MIN_CONCAVE_ANGLE; });
    if (tip.angle > MAX_TIP_ANGLE || !anyConcave)
        return false;

    // An open outline starting at the tip counts its meeting ends once.
    const size_t t = tip.position;
    const size_t m = o.corners.size() - (!o.closed && t == 0 ? 1 : 0);
    size_t a = 0;
    size_t b = 0;
    widenAroundTip(angles, t, m, a, b);
    size_t span = std::min(forward(a, b, m), forward(b, a, m));
    if (b < a && !o.closed && span > 0)
        --span;
    if (span > MAX_TAIL_SPAN)
        return false;

    // An open outline's position 0 closes at its last point.
    const size_t ia = o.corners[a];
    const size_t it = o.corners[t];
    const size_t ib = o.corners[b];
    const size_t ibEnd = !o.closed && ib == 0 ? points.size() - 1 : ib;
    if (!armStraight(points, ia, it) || !armStraight(points, it, ibEnd))
        return false;

    tail.first = ia;
    tail.tip = it;
    tail.last = ib;
    tail.narrow = span == MAX_TAIL_SPAN && tip.angle > NARROW_TIP_ANGLE;
    return true;
}

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek
