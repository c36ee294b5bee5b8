/*
 * Turns a stroke's points into straight and elliptic-arc primitives. buildPrimitives unwraps each
 * segment's direction, cuts the directions into runs at sharp jumps, labels how each direction
 * turns against its recent mean and groups those labels. Each fitted group becomes a section,
 * which is cut again at the given corners and handed to fitSection; fitSection splits at the
 * farthest point until a line or an arc is accepted. mergePass then grows neighbours into larger
 * fits and drops short ones, and splitHiddenCorners splits long lines at a deep midway point.
 */
#include "recognition/algorithms/PrimitiveBuilder.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "geometry/Constants.h"
#include "geometry/Rect.h"
#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/algorithms/LineArcTests.h"

namespace Vek {
namespace RecognitionAlgorithms {

namespace {

// Marks a run's first direction and the directions after the last run; groupRuns starts a new
// group at every BOUNDARY run.
const int BOUNDARY = -2;

// length counts directions. A closed group, started by a boundary, absorbs runs until one longer
// than SHORT_RUN gives it a label.
struct Group {
    size_t length;
    int label;
    bool open;
};

// Needs at least two points, which buildPrimitives checks. When two consecutive angles differ by
// more than π the offset moves by 2π, so previous 0.1 and theta 6.2 give an offset of −2π and u ≈
// −0.08.
std::vector<double> unwrappedDirections(const PointFVector& points)
{
    const size_t m = points.size() - 1;
    std::vector<double> u(m);
    double offset = 0;
    double previous = 0;
    for (size_t j = 0; j < m; ++j) {
        const double theta = tangentAngle(points[j], points[j + 1]);
        if (j > 0) {
            if (previous <= PI && theta > previous + PI)
                offset -= TWO_PI;
            else if (previous > PI && theta < previous - PI)
                offset += TWO_PI;
        }
        u[j] = theta + offset;
        // previous keeps the raw angle, so the π test compares raw angles while the offset
        // accumulates.
        previous = theta;
    }
    return u;
}

// A run of directions between two jumps must be longer than this to stand alone.
const size_t MIN_RUN = 3;
// A direction within this much (radians) of its neighbourhood's mean turns neither way.
const double FLAT_TOLERANCE = 0.15;
// Label runs this short (or shorter) are absorbed by the group they interrupt.
const size_t SHORT_RUN = 2;
// The neighbourhood mean is taken over this many directions before the current one.
const size_t TREND_WINDOW = 4;

// Where the direction jumps by more than `directionJump`, at most one jump in any
// MIN_RUN + 1 directions (but always near the start); the end closes the last run.
SizeTVector directionBreaks(const std::vector<double>& u, float directionJump)
{
    const size_t m = u.size();
    SizeTVector breaks(1, 0);
    for (size_t j = 1; j < m; ++j) {
        // Jumps within the first MIN_RUN directions always count, so several early breaks can sit
        // side by side. Example: with m = 20 and jumps at 2, 4 and 9, 2 counts, 4 lies within
        // three of 2 and is skipped, 9 counts, and 20 closes the list as {0, 2, 9, 20}.
        if (std::fabs(u[j] - u[j - 1]) > directionJump && (j <= MIN_RUN || j > breaks.back() + MIN_RUN))
            breaks.push_back(j);
    }
    // When the last break lies within MIN_RUN of the end, m is not appended and those last
    // directions stay outside every run.
    if (m > breaks.back() + MIN_RUN)
        breaks.push_back(m);
    return breaks;
}

// The directions averaged over five neighbours inside each run (ends of runs kept).
std::vector<double> smoothWithinRuns(const std::vector<double>& u, const SizeTVector& breaks)
{
    std::vector<double> smooth(u);
    for (size_t k = 0; k + 1 < breaks.size(); ++k) {
        const size_t s = breaks[k], e = breaks[k + 1];
        // Runs shorter than five directions are left as they are, and averaging reads the raw u,
        // so smoothed values never feed each other.
        for (size_t i = s + 2; i + 2 < e; ++i)
            smooth[i] = (u[i - 2] + u[i - 1] + u[i] + u[i + 1] + u[i + 2]) / 5;
    }
    return smooth;
}

// Per direction: 1 or -1 when it turns away from its recent mean, 0 when flat,
// BOUNDARY at a run's first direction and after the last run.
std::vector<int> turnLabels(const std::vector<double>& smooth, const SizeTVector& breaks)
{
    std::vector<int> labels(smooth.size(), BOUNDARY);
    for (size_t k = 0; k + 1 < breaks.size(); ++k) {
        const size_t s = breaks[k], e = breaks[k + 1];
        for (size_t i = s + 1; i < e; ++i) {
            // From a run's fifth direction on, the mean covers the four directions before it.
            // Earlier directions use the run's first four, or fewer in a shorter run, which can
            // include the direction itself: with s = 0, i = 2 averages smooth[0…3].
            const size_t from = i >= s + TREND_WINDOW ? i - TREND_WINDOW : s;
            const size_t to = std::min(from + TREND_WINDOW, e);
            double a = 0;
            for (size_t t = from; t < to; ++t)
                a += smooth[t];
            a /= double(to - from);
            if (std::fabs(smooth[i] - a) < FLAT_TOLERANCE)
                labels[i] = 0;
            else
                labels[i] = smooth[i] > a ? 1 : -1;
        }
    }
    return labels;
}

// Consecutive equal labels as (length, label) runs.
std::vector<std::pair<size_t, int>> labelRuns(const std::vector<int>& labels)
{
    std::vector<std::pair<size_t, int>> runs;
    for (int label : labels) {
        if (!runs.empty() && runs.back().second == label)
            ++runs.back().first;
        else
            runs.emplace_back(1, label);
    }
    return runs;
}

// Runs merged into groups: short interruptions are absorbed, boundaries stay apart.
std::vector<Group> groupRuns(const std::vector<std::pair<size_t, int>>& runs)
{
    std::vector<Group> groups;
    for (size_t r = 0; r < runs.size(); ++r) {
        const size_t len = runs[r].first;
        const int label = runs[r].second;
        if (groups.empty()) {
            groups.push_back(Group{len, label, true});
            continue;
        }
        Group& cur = groups.back();
        // A boundary group grown past MIN_RUN by absorbed runs becomes a flat section before the
        // new boundary starts a closed group.
        if (label == BOUNDARY) {
            if (cur.label == BOUNDARY && cur.length > MIN_RUN)
                cur.label = 0;
            groups.push_back(Group{len, BOUNDARY, false});
        } else if (label == cur.label) {
            cur.length += len;
            cur.open = true;
        } else if (cur.open) {
            // An open group swallows a different run of up to SHORT_RUN unless the group is
            // labelled BOUNDARY. A group longer than MIN_RUN lets the run start its own group, and
            // a shorter one absorbs the run and takes its label. Because direction 0 is always
            // BOUNDARY, a leading group of at most MIN_RUN directions takes on the first real
            // label this way.
            if (len <= SHORT_RUN && cur.label != BOUNDARY) {
                cur.length += len;
            } else if (cur.length > MIN_RUN) {
                groups.push_back(Group{len, label, true});
            } else {
                cur.length += len;
                cur.label = label;
            }
        } else {
            // A closed group absorbs every run, and a run longer than SHORT_RUN gives the group
            // its label and opens it.
            cur.length += len;
            if (len > SHORT_RUN) {
                cur.label = label;
                cur.open = true;
            }
        }
    }
    return groups;
}

std::vector<Group> labelGroups(const std::vector<double>& u, float directionJump)
{
    const SizeTVector breaks = directionBreaks(u, directionJump);
    const std::vector<double> smooth = smoothWithinRuns(u, breaks);
    return groupRuns(labelRuns(turnLabels(smooth, breaks)));
}

PointF jointDirection(const Primitive& p, bool atEnd)
{
    if (p.hasLine())
        return p.fittedLine.getEndPoint() - p.fittedLine.getStartPoint();
    // At an arc's end the direction runs middle→end, and at its start start→middle.
    if (p.hasArc())
        return atEnd ? p.arc.getEndPoint() - p.arc.getMiddlePoint() : p.arc.getMiddlePoint() - p.arc.getStartPoint();
    return p.chord.getEndPoint() - p.chord.getStartPoint();
}

bool shouldTryMerge(const Primitive& r, const Primitive& s, const PointFVector& points, const SegmentationParams& p)
{
    // Compares r's outgoing direction with s's incoming one. A line beside an arc whose stroke
    // length is not comparable must pass arcMergeCos instead of lineMergeCos. Two arcs whose
    // sweeps have the same sign, with 0 counting as negative, are tried whatever the angle.
    const double cosine = vectorCos(jointDirection(r, true), jointDirection(s, false), -1.0);
    if (r.hasLine() || s.hasLine()) {
        float limit = p.lineMergeCos;
        if (!(r.hasLine() && s.hasLine()) &&
            !comparableLengths(r.getStrokeLength(points), s.getStrokeLength(points), p.comparableRatio))
            limit = p.arcMergeCos;
        return cosine >= limit;
    }
    const bool sameBend = (r.getSweep() > 0) == (s.getSweep() > 0);
    return sameBend || cosine >= p.arcMergeCos;
}

// One pass over the list, compacting it as it goes: `current` is the primitive being grown,
// the ones before it are settled in primitives[0 .. kept). Merging two neighbours, or
// dropping a short one, moves nothing else (erasing in place made a long noisy stroke
// quadratic).
bool mergeOnce(PrimitiveVector& primitives, const PointFVector& points, const PrimitiveBuilderState& state,
               bool arcsAllowed, std::set<size_t>& final)
{
    // Needs a non-empty list, which mergePass checks. kept stays below next, so writing
    // primitives[kept] never overwrites s before it is read.
    const SegmentationParams& p = state.params;
    bool merged = false;
    size_t kept = 0;
    Primitive current = primitives[0];
    for (size_t next = 1; next < primitives.size(); ++next) {
        const Primitive& s = primitives[next];
        // Pairs whose two starts were both settled earlier are not refitted.
        if (final.count(current.first) && final.count(s.first)) {
            primitives[kept++] = current;
            current = s;
            continue;
        }
        Primitive candidate;
        // The candidate spans current.first to s.last and, once accepted, keeps growing; its first
        // equals current's, so a settled start stays settled.
        if (shouldTryMerge(current, s, points, p) &&
            fitSingleSection(points, current.first, s.last, state, arcsAllowed, candidate)) {
            current = candidate;
            merged = true;
            continue;
        }
        // A primitive that cannot grow is kept only when it is long enough, and its start is then
        // recorded in final. A short one is dropped, and its points belong to no primitive.
        if (current.getStrokeLength(points) >= p.minPrimitiveLength) {
            final.insert(current.first);
            primitives[kept++] = current;
        }
        current = s;
    }
    // The last primitive is stored unchecked, and mergePass tests its length.
    primitives[kept++] = current;
    primitives.resize(kept);
    return merged;
}

void mergePass(PrimitiveVector& primitives, const PointFVector& points, const PrimitiveBuilderState& state,
               bool arcsAllowed)
{
    const SegmentationParams& p = state.params;
    std::set<size_t> final;
    bool merged = true;
    while (merged) {
        merged = !primitives.empty() && mergeOnce(primitives, points, state, arcsAllowed, final);
        // Only the trailing primitive is checked here, because mergeOnce never length-tests it;
        // passes repeat until one merges nothing, and final carries over between passes.
        if (!primitives.empty() && primitives.back().getStrokeLength(points) < p.minPrimitiveLength)
            primitives.pop_back();
    }
}

void splitHiddenCorners(PrimitiveVector& primitives, const PointFVector& points, const PrimitiveBuilderState& state)
{
    const SegmentationParams& p = state.params;
    const RectF bounds = boundsOf(points);
    // minChord scales with the mean of the bounding width and height, and shorter lines, as well
    // as all arcs, are kept as they are.
    const float minChord = p.hiddenCornerChordFactor * (bounds.getWidth() + bounds.getHeight()) / 2;
    PrimitiveVector result;
    result.reserve(primitives.size());
    for (const Primitive& prim : primitives) {
        if (!prim.hasLine() || !prim.chord.isValid() || prim.chord.getLength() < minChord) {
            result.push_back(prim);
            continue;
        }
        const size_t w = prim.chord.getFarthestPointIndex(points, prim.first, prim.last);
        const float chordLength = prim.chord.getLength();
        bool split = false;
        if (w != prim.first && w != prim.last) {
            const float depth = std::sqrt(prim.chord.squareDistanceToLine(points[w]));
            const float a = points[prim.first].distanceTo(points[w]);
            const float b = points[w].distanceTo(points[prim.last]);
            // The farthest point must lie at least hiddenCornerDepth × chord length off the chord,
            // and its distances to the two ends must be comparable; with a factor of 0.1, a chord
            // 50 long needs a point 5 away.
            if (depth >= p.hiddenCornerDepth * chordLength && comparableLengths(a, b, p.hiddenCornerHalvesRatio)) {
                const LineF l1 = acceptLine(points, prim.first, w, state.lineSettings);
                const LineF l2 = acceptLine(points, w, prim.last, state.lineSettings);
                // Both halves must be accepted as lines, and they share point w; otherwise the
                // original line stays.
                if (l1.isValid() && l2.isValid()) {
                    result.push_back(Primitive::makeLine(prim.first, w, points, l1));
                    result.push_back(Primitive::makeLine(w, prim.last, points, l2));
                    split = true;
                }
            }
        }
        if (!split)
            result.push_back(prim);
    }
    primitives.swap(result);
}

} // namespace

bool fitSingleSection(const PointFVector& points, size_t first, size_t last, const PrimitiveBuilderState& state,
                      bool arcsAllowed, Primitive& out)
{
    // A line is preferred. An arc is tried only when arcs are allowed and no line is accepted, and
    // out is left untouched on failure.
    const LineF line = acceptLine(points, first, last, state.lineSettings);
    if (line.isValid()) {
        out = Primitive::makeLine(first, last, points, line);
        return true;
    }
    if (arcsAllowed) {
        const EllipticArcData arc = fitEllipticArc(points, first, last, state.arcSettings);
        if (arc.isValid()) {
            out = Primitive::makeArc(first, last, points, arc);
            return true;
        }
    }
    return false;
}

void fitSection(const PointFVector& points, size_t first, size_t last, const PrimitiveBuilderState& state,
                bool arcsAllowed, PrimitiveVector& out)
{
    const size_t n = points.size();
    if (cyclicCount(first, last, n) == 0)
        return;
    // The explicit stack stands in for recursion.
    std::vector<std::pair<size_t, size_t>> stack;
    stack.emplace_back(first, last);
    while (!stack.empty()) {
        const std::pair<size_t, size_t> range = stack.back();
        stack.pop_back();
        Primitive fitted;
        if (fitSingleSection(points, range.first, range.second, state, arcsAllowed, fitted)) {
            out.push_back(fitted);
            continue;
        }
        // A range of two points or fewer that no fit accepts is dropped, and its points stay
        // uncovered.
        if (cyclicCount(range.first, range.second, n) <= 2)
            continue;
        const PointF& a = points[range.first];
        const PointF& b = points[range.second];
        size_t split;
        if (LineF(a, b).isValid()) {
            split = LineF(a, b).getFarthestPointIndex(points, range.first, range.second);
        } else {
            // No chord: the point farthest from the start.
            split = range.first;
            float best = 0;
            const size_t count = cyclicCount(range.first, range.second, n);
            for (size_t k = 0; k < count; ++k) {
                const size_t i = (range.first + k) % n;
                const float d = a.squareDistance(points[i]);
                if (d > best) {
                    best = d;
                    split = i;
                }
            }
        }
        // A split at either end would not shrink the range, so the range is given up.
        if (split == range.first || split == range.second)
            continue;
        // Left half first: it is popped first.
        stack.emplace_back(split, range.second);
        stack.emplace_back(range.first, split);
    }
}

PrimitiveVector buildPrimitives(const PointFVector& points, const SizeTVector& corners,
                                const PrimitiveBuilderState& state, bool arcsAllowed)
{
    PrimitiveVector primitives;
    if (points.size() < 2)
        return primitives;
    const std::vector<double> u = unwrappedDirections(points);
    const std::vector<Group> groups = labelGroups(u, state.params.directionJump);

    // start and end index directions; a group of directions start … end − 1 covers points start …
    // end.
    size_t start = 0;
    for (size_t g = 0; g < groups.size(); ++g) {
        const Group& group = groups[g];
        const size_t end = start + group.length;
        // BOUNDARY groups and groups of one direction are skipped unless they come last, so the
        // points strictly inside them lie between primitives.
        if ((group.label != BOUNDARY && group.length > 1) || g + 1 == groups.size()) {
            size_t pieceStart = start;
            // Corners are read in list order, and each one splits only where it falls strictly
            // inside the section after the previous cut, so an unsorted list loses corners.
            // Neighbouring pieces share the corner point.
            for (size_t c : corners) {
                if (c > pieceStart && c < end) {
                    fitSection(points, pieceStart, c, state, arcsAllowed, primitives);
                    pieceStart = c;
                }
            }
            fitSection(points, pieceStart, end, state, arcsAllowed, primitives);
        }
        start = end;
    }
    // Merging runs before hidden-corner splitting, so the split lines are not merged back.
    mergePass(primitives, points, state, arcsAllowed);
    splitHiddenCorners(primitives, points, state);
    return primitives;
}

} // namespace RecognitionAlgorithms
} // namespace Vek
