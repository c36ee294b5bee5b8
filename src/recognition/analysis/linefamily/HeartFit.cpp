/*
 * Decides whether an upright stroke has the outline of a heart and returns its bounding box
 * corners, or an empty vector when it does not. fitHeart finds the local x and y extrema along the
 * open stroke, limits how many of each there are and merges ties. The start, the extrema and the
 * end become vertices of a coarse polygon. Close runs of vertices are merged, the ends are joined
 * when near, and straight or short spiky vertices are dropped. The extrema of that closed polygon,
 * after close neighbours are merged and a count of eight is reduced, must then pass readsAsHeart.
 */
#include "recognition/analysis/linefamily/HeartFit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "recognition/algorithms/BasicFunctions.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

namespace {

// Opposite kinds differ by 2, so (kind + 2) % 4 pairs X_MIN with X_MAX and Y_MIN with Y_MAX.
enum ExtremumKind { X_MIN = 0, Y_MIN = 1, X_MAX = 2, Y_MAX = 3 };

struct Extremum {
    PointF position;
    int kind;
    size_t index;
};

typedef std::vector<Extremum> Extrema;

struct Box {
    float left;
    float top;
    float width;
    float height;
};

const float MAX_TIE_OFFSET = 0.2f;
const float MERGE_TIE_OFFSET = 0.05f;
const float RUN_DISTANCE = 0.1f;
const float CLOSING_DISTANCE = 0.15f;
// These are about cos 160° and cos 20°: edges opening wider than 160° make a vertex nearly
// straight, and edges narrower than 20° make it a spike.
const double STRAIGHT_COS = -0.93969;
const double SPIKE_COS = 0.93969;
const float SPIKE_EDGE = 0.0225f;  // squared edge length over the box area
const float LOBE_TOPS_GAP = 0.35f;
const float POINTS_APART = 0.4f;
const float SIDES_UPPER = 0.6f;
const float POINTS_LEFT = 0.2f;
const float POINTS_RIGHT = 0.8f;
const float MIN_HEIGHT_RATIO = 0.7f;

// One side must be strict, so both ends of a plateau count: along 5, 3, 3, 5 both 3s are minima,
// while the middle of 5, 3, 3, 3, 5 is not.
bool isMinimum(float v, float before, float after) { return (v <= before && v < after) || (v < before && v <= after); }

bool isMaximum(float v, float before, float after) { return (v >= before && v > after) || (v > before && v >= after); }

void addExtrema(Extrema& extrema, const PointF& before, const PointF& p, const PointF& after, size_t index)
{
    if (isMinimum(p.x, before.x, after.x))
        extrema.push_back({p, X_MIN, index});
    if (isMinimum(p.y, before.y, after.y))
        extrema.push_back({p, Y_MIN, index});
    if (isMaximum(p.x, before.x, after.x))
        extrema.push_back({p, X_MAX, index});
    if (isMaximum(p.y, before.y, after.y))
        extrema.push_back({p, Y_MAX, index});
}

Extrema openExtrema(const PointFVector& points)
{
    Extrema extrema;
    for (size_t i = 1; i + 1 < points.size(); ++i)
        addExtrema(extrema, points[i - 1], points[i], points[i + 1], i);
    return extrema;
}

Extrema closedExtrema(const PointFVector& polygon)
{
    Extrema extrema;
    const size_t n = polygon.size();
    if (n < 3)
        return extrema;
    for (size_t i = 0; i < n; ++i)
        addExtrema(extrema, polygon[(i + n - 1) % n], polygon[i], polygon[(i + 1) % n], i);
    return extrema;
}

size_t countKind(const Extrema& extrema, int kind)
{
    return static_cast<size_t>(
        std::count_if(extrema.begin(), extrema.end(), [kind](const Extremum& e) { return e.kind == kind; }));
}

// Neighbouring extrema of one kind come from a flat stretch: close ones become one,
// far ones mean the drawing is no heart.
bool mergeTies(Extrema& extrema, const Box& box)
{
    // Walking backward means an erase only shifts entries already visited. The offset is measured
    // across the extremum's own axis: for Y kinds it is the horizontal gap over the box width.
    for (size_t k = extrema.size(); k-- > 1;) {
        Extremum& previous = extrema[k - 1];
        const Extremum& current = extrema[k];
        if (previous.kind != current.kind)
            continue;
        const bool yKind = current.kind == Y_MIN || current.kind == Y_MAX;
        const float offset = yKind ? std::fabs(current.position.x - previous.position.x) / box.width
                                   : std::fabs(current.position.y - previous.position.y) / box.height;
        // A same-kind neighbour more than 20% away refuses the drawing. Under 5% the pair becomes
        // its midpoint, and in between both stay.
        if (offset > MAX_TIE_OFFSET)
            return false;
        if (offset < MERGE_TIE_OFFSET) {
            previous.position = (previous.position + current.position) * 0.5f;
            extrema.erase(extrema.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
    return true;
}

PointF meanOf(const PointFVector& points, size_t from, size_t to)
{
    PointF sum;
    for (size_t k = from; k < to; ++k)
        sum += points[k];
    return sum / static_cast<float>(to - from);
}

// Consecutive vertices closer than distance form a run that is replaced by its mean: with a
// distance of 0.1, points at x 0, 0.05 and 0.5 become 0.025 and 0.5.
PointFVector mergeRuns(const PointFVector& vertices, float distance)
{
    PointFVector merged;
    size_t start = 0;
    for (size_t k = 1; k <= vertices.size(); ++k) {
        if (k < vertices.size() && vertices[k].distanceTo(vertices[k - 1]) < distance)
            continue;
        merged.push_back(meanOf(vertices, start, k));
        start = k;
    }
    return merged;
}

// The first and last vertices stay. An interior vertex goes when its edges are nearly straight, or
// when they fold back with an edge shorter than the spike edge. After an erase, the same index is
// tested again with its new neighbour.
void dropFlatAndSpikes(PointFVector& vertices, float spikeEdge2)
{
    size_t k = 1;
    while (k + 1 < vertices.size()) {
        const PointF u = vertices[k - 1] - vertices[k];
        const PointF v = vertices[k + 1] - vertices[k];
        const double cosine = RecognitionAlgorithms::vectorCos(u, v, -1.0);
        const bool longEdges = u.dot(u) >= spikeEdge2 && v.dot(v) >= spikeEdge2;
        if (cosine < STRAIGHT_COS || (cosine > SPIKE_COS && !longEdges))
            vertices.erase(vertices.begin() + static_cast<std::ptrdiff_t>(k));
        else
            ++k;
    }
}

// Adjacent same-kind extrema closer than distance become their midpoint, including the last with
// the first. The scan restarts after each merge until no pair is left.
void mergeCloseNeighbours(Extrema& extrema, float distance)
{
    bool merged = true;
    while (merged && extrema.size() > 1) {
        merged = false;
        const size_t n = extrema.size();
        for (size_t k = 0; k < n; ++k) {
            Extremum& a = extrema[k];
            const Extremum& b = extrema[(k + 1) % n];
            if (&a == &b || a.kind != b.kind || !(a.position.distanceTo(b.position) < distance))
                continue;
            a.position = (a.position + b.position) * 0.5f;
            extrema.erase(extrema.begin() + static_cast<std::ptrdiff_t>((k + 1) % n));
            merged = true;
            break;
        }
    }
}

bool readsAsHeart(const Extrema& extrema, const Box& box)
{
    if (extrema.size() != 6)
        return false;
    // These are cyclic kind orders starting just after X_MIN, in which the Y_MIN entries are the
    // lobe tops and the Y_MAX entries the two points; BACKWARD is the FORWARD cycle reversed.
    static const int FORWARD[5] = {Y_MIN, Y_MAX, Y_MIN, X_MAX, Y_MAX};
    static const int BACKWARD[5] = {Y_MAX, X_MAX, Y_MIN, Y_MAX, Y_MIN};
    bool found = false;
    for (size_t m = 0; m < 6 && !found; ++m) {
        // m is the position right after an X_MIN extremum, where each pattern is matched from.
        if (extrema[(m + 5) % 6].kind != X_MIN)
            continue;
        for (const int* pattern : {FORWARD, BACKWARD}) {
            bool same = true;
            for (size_t k = 0; k < 5 && same; ++k)
                same = extrema[(m + k) % 6].kind == pattern[k];
            if (!same)
                continue;
            // Positions of the two lobe tops and of the two points in the pattern.
            const bool forward = pattern == FORWARD;
            const PointF top1 = extrema[(m + (forward ? 0 : 2)) % 6].position;
            const PointF top2 = extrema[(m + (forward ? 2 : 4)) % 6].position;
            const PointF low1 = extrema[(m + (forward ? 1 : 0)) % 6].position;
            const PointF low2 = extrema[(m + (forward ? 4 : 3)) % 6].position;
            // The lobe tops may differ in height by at most 35% of the box, and the two points
            // must be more than 40% of the height apart.
            if (std::fabs(top1.y - top2.y) <= LOBE_TOPS_GAP * box.height &&
                std::fabs(low1.y - low2.y) > POINTS_APART * box.height)
                found = true;
        }
    }
    if (!found)
        return false;
    for (const Extremum& e : extrema) {
        // Side extrema must lie in the top 60% of the box, and every Y_MAX must lie between 20%
        // and 80% of its width.
        if ((e.kind == X_MIN || e.kind == X_MAX) && (e.position.y - box.top) / box.height > SIDES_UPPER)
            return false;
        if (e.kind == Y_MAX) {
            const float at = (e.position.x - box.left) / box.width;
            if (at < POINTS_LEFT || at > POINTS_RIGHT)
                return false;
        }
    }
    // The outline may be at most about 1.43 times as wide as it is high.
    return box.height >= MIN_HEIGHT_RATIO * box.width;
}

// Eight extrema: one back-and-forth pair too many; drop the adjacent pair of
// opposite kinds whose removal leaves the heart's pattern.
bool resolveEight(Extrema& extrema, const Box& box)
{
    const size_t n = extrema.size();
    for (size_t k = 0; k < n; ++k) {
        const size_t next = (k + 1) % n;
        // Only an adjacent pair of opposite kinds, a back-and-forth, is tried for removal, and the
        // first pair whose removal reads as a heart is taken.
        if ((extrema[k].kind + 2) % 4 != extrema[next].kind)
            continue;
        Extrema reduced;
        for (size_t i = 0; i < n; ++i) {
            if (i != k && i != next)
                reduced.push_back(extrema[i]);
        }
        if (readsAsHeart(reduced, box)) {
            extrema = reduced;
            return true;
        }
    }
    return false;
}

} // namespace

PointFVector fitHeart(const PointFVector& points)
{
    if (points.size() < 4)
        return PointFVector();
    float left = points.front().x;
    float right = left;
    float top = points.front().y;
    float bottom = top;
    for (const PointF& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return PointFVector();
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const Box box = {left, top, right - left, bottom - top};
    // Zero width or height, or an area that overflows float, refuses.
    if (!(box.width > 0) || !(box.height > 0) || !std::isfinite(box.width * box.height))
        return PointFVector();
    // The geometric mean of the sides: a 100 by 64 box gives 80, so runs merge under 8 and the
    // ends join under 12.
    const float size = std::sqrt(box.width * box.height);

    Extrema extrema = openExtrema(points);
    const size_t xMax = countKind(extrema, X_MAX);
    const size_t yMax = countKind(extrema, Y_MAX);
    const size_t yMin = countKind(extrema, Y_MIN);
    // The raw extrema must include one to seven X_MAX, at most seven X_MIN, one to four Y_MAX and
    // two to five Y_MIN.
    if (xMax < 1 || xMax > 7 || countKind(extrema, X_MIN) > 7 || yMax < 1 || yMax > 4 || yMin < 2 || yMin > 5)
        return PointFVector();
    if (!mergeTies(extrema, box))
        return PointFVector();

    PointFVector vertices;
    vertices.push_back(points.front());
    for (const Extremum& e : extrema)
        vertices.push_back(e.position);
    vertices.push_back(points.back());
    vertices = mergeRuns(vertices, RUN_DISTANCE * size);
    // Ends closer than 0.15 of size become one vertex at their midpoint, which closes the outline.
    if (vertices.size() >= 2 && vertices.front().distanceTo(vertices.back()) < CLOSING_DISTANCE * size) {
        vertices.front() = (vertices.front() + vertices.back()) * 0.5f;
        vertices.pop_back();
    }
    dropFlatAndSpikes(vertices, SPIKE_EDGE * box.width * box.height);
    if (vertices.size() < 2)
        return PointFVector();

    Extrema outline = closedExtrema(vertices);
    if (outline.size() >= 7)
        mergeCloseNeighbours(outline, CLOSING_DISTANCE * size);
    // Eight extrema must reduce to a heart; any count other than six then fails readsAsHeart.
    if (outline.size() == 8 && !resolveEight(outline, box))
        return PointFVector();
    if (!readsAsHeart(outline, box))
        return PointFVector();
    return {PointF(left, top), PointF(right, top), PointF(right, bottom), PointF(left, bottom)};
}

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek
